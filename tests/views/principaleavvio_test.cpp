// What the main window does once it shows: the deferred start-up work, and the reference picker
// of the navigation bar.
#include "shell/avviodifferito.h"
#include "shell/suggerimentiattivi.h"
#include "tests/views/finestreprova.h"
#include "tests/views/programmaprova.h"

#include "platform/ui/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

ino_t Inode(const QString& file)
{
    struct stat s { };
    return ::stat(file.toLocal8Bit().constData(), &s) == 0 ? s.st_ino : 0;
}

class ContaSuggerimenti : public QWidget {
public:
    int volte = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            ++volte;
        return QWidget::event(e);
    }
};

// The deferred work runs once the window shows: the font list, the tooltip switch and the file
// types, which a second start leaves as they are.
TEST(AvvioDifferito, DopoLaFinestraEUnaVoltaSola)
{
    const QString dati = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString desktop = dati + "/applications/quorel.desktop";
    const QString mime = dati + "/mime/packages/quorel.xml";
    QFile::remove(desktop);
    QFile::remove(mime);
    ProgrammaProva programma;
    platform::Settings().writeBool("Interfaccia", "Suggerimenti", false);
    TfPrincipale& principale = programma.Avvia();
    auto* font = principale.findChild<QComboBox*>("cbFontTipo");
    ASSERT_NE(font, nullptr);
    ASSERT_TRUE(Aspetta([&] { return QFile::exists(desktop) && QFile::exists(mime); }));
    EXPECT_GT(font->count(), 0);
    EXPECT_TRUE(font->itemData(0, Qt::FontRole).isNull());

    ContaSuggerimenti w;
    QHelpEvent suggerimento(QEvent::ToolTip, {1, 1}, {1, 1});
    QApplication::sendEvent(&w, &suggerimento);
    EXPECT_EQ(w.volte, 0);
    MostraSuggerimenti(true);
    QApplication::sendEvent(&w, &suggerimento);
    EXPECT_EQ(w.volte, 1);

    const ino_t primoDesktop = Inode(desktop), primoMime = Inode(mime);
    programma.Chiudi();
    programma.Avvia();
    ASSERT_TRUE(Aspetta([&] { return programma.Principale().findChild<QComboBox*>("cbFontTipo")->count() > 0; }));
    EXPECT_EQ(Inode(desktop), primoDesktop);
    EXPECT_EQ(Inode(mime), primoMime);
}

// The picker button puts the chosen verse into the reference box on OK only; nothing opens until Go.
TEST(AvvioDifferito, SceltaDelRiferimentoDallaBarra)
{
    ProgrammaProva programma;
    TfPrincipale& principale = programma.Avvia();
    QComboBox& riferimento = programma.Riferimento();
    const auto finestre = programma.Finestre().size();
    riferimento.setEditText("typed");
    auto scelta = [](bool ok) {
        Nella("ScegliereRif", [ok](QWidget& w) {
            w.findChild<QListWidget*>("lbLibri")->setCurrentRow(1);
            w.findChild<QLineEdit*>("edCap")->setText("2");
            w.findChild<QLineEdit*>("edVers")->setText("4");
            w.findChild<QPushButton*>(ok ? "bEsegui" : "bChiudi")->click();
        });
    };
    scelta(false);
    principale.Pulsante("tbutNavAutoRif")->click();
    EXPECT_EQ(riferimento.currentText(), "typed");
    scelta(true);
    principale.Pulsante("tbutNavAutoRif")->click();
    EXPECT_TRUE(riferimento.currentText().endsWith(" 2:4")) << riferimento.currentText().toStdString();
    EXPECT_EQ(programma.Finestre().size(), finestre);
}

}  // namespace
