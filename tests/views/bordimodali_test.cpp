// The modal dialogs as the program opens them: application-modal, with a title, the system menu and
// Close on their border, and neither minimise nor maximise (a minimised modal dialog leaves the
// program unusable behind a window the user no longer sees).
#include "app/contesto.h"
#include "shell/principale.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/views/programmaprova.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Bordi {
    QString nome;
    Qt::WindowFlags flag;
    Qt::WindowModality modalita = Qt::NonModal;
};

// Runs `apri` and reads the modal dialog it shows, then closes it; the dialog may run its own loop.
Bordi BordiDi(const std::function<void()>& apri)
{
    Bordi bordi;
    std::function<void(int)> leggi = [&](int volte) {
        QWidget* dialogo = QApplication::activeModalWidget();
        if (!dialogo) {
            if (volte > 0)
                QTimer::singleShot(0, qApp, [&leggi, volte] { leggi(volte - 1); });
            return;
        }
        bordi = {dialogo->objectName(), dialogo->windowFlags(), dialogo->windowModality()};
        dialogo->close();
    };
    QTimer::singleShot(0, qApp, [&leggi] { leggi(200); });
    apri();
    for (int i = 0; i < 200 && bordi.nome.isEmpty(); ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return bordi;
}

TEST(BordiModali, ModalDialogsHaveNeitherMinimiseNorMaximise)
{
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink pozzo(messaggi);
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    RegistroComandi& comandi = p.Contesto().Comandi();
    ASSERT_TRUE(comandi.Esegui("ToolsSearch1"));
    QWidget* ricerca = p.Contesto().FinestraAttiva();
    ASSERT_NE(ricerca, nullptr);
    auto clic = [](QWidget* finestra, const char* pulsante) {
        return [finestra, pulsante] { finestra->findChild<QAbstractButton*>(pulsante)->click(); };
    };

    const struct {
        const char* atteso;
        std::function<void()> apri;
    } casi[] = {
        {"fOpzioni", [&] { comandi.Esegui("ViewOptions1"); }},
        {"fImportaQuorel", [&] { comandi.Esegui("FileImportaQuorelTesto"); }},
        {"GruppiLibri", clic(ricerca, "butGruppi")},
        {"AutoRicerca", clic(ricerca, "butAutoComp")},
        {"AutoRiferimento", clic(ricerca, "butAutoRif")},
        {"ScegliereRif", clic(&p, "tbutNavAutoRif")},
        {"fParagrafo",
         [&] {
             comandi.Esegui("FileNew1");
             comandi.Esegui("FormatParagraph1");
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.atteso);
        const Bordi bordi = BordiDi(caso.apri);
        EXPECT_EQ(bordi.nome, caso.atteso);
        EXPECT_EQ(bordi.modalita, Qt::ApplicationModal);
        EXPECT_EQ(bordi.flag & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(bordi.flag.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(bordi.flag.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(bordi.flag.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

}  // namespace
