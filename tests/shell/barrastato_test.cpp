#include "shell/barrastato.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Whether the panel shows `testo` whole: a label with a frame sets its text in by half an "x".
bool Intero(const QLabel& pannello, const QString& testo)
{
    const int spazio = pannello.contentsRect().width() - pannello.fontMetrics().horizontalAdvance(u'x') / 2;
    return pannello.fontMetrics().horizontalAdvance(testo) <= spazio;
}

}  // namespace

// Every hint of the main window (its menus, their items, the toolbar buttons) reads whole in the
// first panel of a main window 1024 pixels wide, in every interface language; a short text gives
// the other panels their widths back.
TEST(BarraStato, EveryHintReadsWholeOnAMainWindow1024PixelsWide)
{
    for (const char* lingua : {"qrlintit.txt", "qrlinten.txt", "qrlintes.txt", "qrlintfr.txt", "qrlintro.txt"}) {
        SCOPED_TRACE(lingua);
        QFile::remove(FileImpostazioni());
        CartellaProgramma cartella;
        std::filesystem::create_directories(cartella.path() / "lang");
        std::filesystem::copy_file(std::filesystem::path(QUOREL_INSTALL_DIR) / "lang" / lingua,
                                   cartella.path() / "lang" / lingua);
        cartella.ScriviTraduzione("Prova");
        MessaggiRegistrati messaggi;
        const platform::ScopedMessageSink sink(messaggi);
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        TfPrincipale finestra(ambiente);
        ASSERT_TRUE(finestra.AvvioRiuscito());
        finestra.show();
        finestra.setWindowState(Qt::WindowNoState);
        finestra.resize(1024, 700);
        QApplication::processEvents();
        ASSERT_GE(finestra.statusBar()->width(), 1000);

        QSet<QString> suggerimenti;
        for (const QAction* azione : finestra.findChildren<QAction*>())
            suggerimenti << azione->statusTip();
        for (const QWidget* controllo : finestra.findChildren<QWidget*>())
            suggerimenti << controllo->statusTip();
        suggerimenti.remove({});
        ASSERT_GT(suggerimenti.size(), 80);
        QLabel* primo = finestra.PannelloStato(0);
        for (const QString& suggerimento : suggerimenti) {
            QStatusTipEvent evento(suggerimento);
            QApplication::sendEvent(&finestra, &evento);
            ASSERT_EQ(primo->text(), suggerimento);
            EXPECT_TRUE(Intero(*primo, suggerimento)) << suggerimento.toStdString();
        }

        QStatusTipEvent breve("Gv 3:16");
        QApplication::sendEvent(&finestra, &breve);
        ASSERT_EQ(primo->text(), "Gv 3:16");
        QApplication::processEvents();
        const std::array<int, 4> larghezze = TBarraStato::LarghezzePannelli(finestra.statusBar()->width());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(finestra.PannelloStato(i)->width(), larghezze[static_cast<size_t>(i)]) << i;
        finestra.close();
    }
    QFile::remove(FileImpostazioni());
}
