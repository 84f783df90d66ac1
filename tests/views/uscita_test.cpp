// Exit closes every open window as the user would: what each keeps is there at the next start, a
// question answered Cancel keeps the program and its windows open.
#include "app/contesto.h"
#include "editor/editor.h"
#include "noteviews/sceglierenota.h"
#include "noteviews/segnalibri.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/richtextview.h"
#include "tests/notes/fixture.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/views/programmaprova.h"
#include "views/creare.h"
#include "views/mostrare.h"
#include "views/ricercare.h"
#include "views/sinotticiform.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

// Records the questions and answers each with `risposta`, after running `durante` (the test's
// doings while the question waits).
class DomandeUscita : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& message) override
    {
        domande.push_back(message);
        if (durante)
            durante();
        return risposta;
    }

    std::vector<platform::Message> domande;
    platform::MessageAnswer risposta = platform::MessageAnswer::No;
    std::function<void()> durante;
};

class Uscita : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(Utente());
        fixture::Write(Utente() / "segnalibri.qsl", "Salmi\xB6Sal 1\r\n");
        fixture::Collection(Utente(), "Appunti", "Titolo\r\n01001001\r\n", fixture::Offsets({0, 6}),
                            std::string("Testo\0Nota\0", 11));
    }

    std::filesystem::path Utente() const { return programma.Cartella() / "utente"; }

    // The window the command opens (or brings to the front), as its class.
    template <typename T>
    T* Apri(const char* comando)
    {
        EXPECT_TRUE(programma.Principale().Contesto().Comandi().Esegui(comando)) << comando;
        return qobject_cast<T*>(programma.Principale().Contesto().FinestraAttiva());
    }
    // The widgets in the MDI area's frames.
    QList<QWidget*> Aperte()
    {
        QList<QWidget*> aperte;
        for (QMdiSubWindow* sotto : programma.Principale().Contesto().Area()->subWindowList())
            if (sotto->isVisible())
                aperte.append(sotto->widget());
        return aperte;
    }
    TfSegnalibri* SegnalibriCambiati()
    {
        auto* segnalibri = Apri<TfSegnalibri>("ViewBookmarks1");
        EXPECT_NE(segnalibri, nullptr);
        QTreeWidget* albero = segnalibri->findChild<QTreeWidget*>("tvSL");
        albero->topLevelItem(0)->setText(0, "Salmo primo");
        return segnalibri;
    }

    DomandeUscita domande;
    platform::ScopedMessageSink pozzo{domande};
    ProgrammaProva programma;
};

// For each kind of window: opened with a change, then the program closed and started again.
TEST_F(Uscita, EveryOpenWindowKeepsItsChangeAcrossARestart)
{
    const struct {
        const char* nome;
        std::function<void()> cambia;    // with the program running
        std::function<void()> verifica;  // in the program started again
    } casi[] = {
        {"search",
         [&] {
             auto* ricerca = Apri<TfRicercare>("ToolsSearch1");
             ricerca->findChild<QComboBox*>("cbFrase")->setEditText("light");
             ricerca->findChild<QPushButton*>("bEsegui")->click();
             // The search leaves its results window in front, and the dialog open.
             ASSERT_TRUE(Aperte().contains(ricerca));
         },
         [&] {
             auto* ricerca = Apri<TfRicercare>("ToolsSearch1");
             EXPECT_EQ(ricerca->findChild<QComboBox*>("cbFrase")->itemText(0), "light");
         }},
        {"show verses",
         [&] { Apri<TfMostrare>("ToolsShow1")->findChild<QComboBox*>("cbVersetti")->insertItem(0, "Gen 1:3"); },
         [&] {
             EXPECT_EQ(Apri<TfMostrare>("ToolsShow1")->findChild<QComboBox*>("cbVersetti")->itemText(0), "Gen 1:3");
         }},
        {"create a key",
         [&] { Apri<TfCreare>("ToolsCreate1")->findChild<QComboBox*>("cbVersetti")->insertItem(0, "Gen 2"); },
         [&] { EXPECT_EQ(Apri<TfCreare>("ToolsCreate1")->findChild<QComboBox*>("cbVersetti")->itemText(0), "Gen 2"); }},
        {"synopsis", [&] { Apri<TfSinottici>("ToolsSynoptics1")->VaiA(18); },
         [&] { EXPECT_EQ(Apri<TfSinottici>("ToolsSynoptics1")->Sezione(), 18); }},
        {"note picker",
         [&] {
             programma.Principale().ApriCollezione("Appunti");
             auto* picker = programma.Principale().findChild<TfScegliereNota*>();
             ASSERT_NE(picker, nullptr);
             auto* indice = picker->findChild<QComboBox*>("cbIndice");
             indice->setCurrentIndex(indice->findText("Titolo"));
         },
         [&] { EXPECT_EQ(fixture::Read(Utente() / "Appunti.qno"), "Titolo\r\n"); }},
        {"bookmarks",
         [&] {
             SegnalibriCambiati();
             domande.risposta = platform::MessageAnswer::Yes;
         },
         [&] {
             ASSERT_EQ(domande.domande.size(), 1u);
             EXPECT_EQ(domande.domande[0].icon, platform::MessageIcon::Question);
             EXPECT_EQ(fixture::Read(Utente() / "segnalibri.qsl"), "Salmo primo\xB6Sal 1\r\n");
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        domande.domande.clear();
        domande.risposta = platform::MessageAnswer::No;
        programma.Avvia();
        caso.cambia();
        programma.Chiudi();
        programma.Avvia();
        caso.verifica();
        programma.Chiudi();
    }
}

// A Cancel to the question of the bookmarks or of an editor keeps the program open with every
// window it had; the next exit stores them.
TEST_F(Uscita, CancelToAnyQuestionKeepsTheProgramAndItsWindows)
{
    const struct {
        const char* nome;
        std::function<QWidget*()> cambia;
    } casi[] = {{"bookmarks", [&] { return static_cast<QWidget*>(SegnalibriCambiati()); }},
                {"editor", [&]() -> QWidget* {
                     auto* editor = TfEditor::DiFinestra(Apri<QWidget>("FileNew1"));
                     editor->Editor().insertPlainText("not saved");
                     return editor;
                 }}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TfPrincipale& p = programma.Avvia();
        auto* ricerca = Apri<TfRicercare>("ToolsSearch1");
        ricerca->findChild<QComboBox*>("cbFrase")->insertItem(0, "water");
        // A window with nothing to ask, such as a result, is not closed before the question.
        QWidget* intatto = Apri<QWidget>("FileNew1");
        QWidget* cambiata = caso.cambia();
        const QList<QWidget*> prima = Aperte();
        domande.domande.clear();
        domande.risposta = platform::MessageAnswer::Cancel;
        EXPECT_FALSE(p.close());
        EXPECT_EQ(domande.domande.size(), 1u);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(Aperte(), prima);
        EXPECT_TRUE(Aperte().contains(cambiata));
        EXPECT_TRUE(Aperte().contains(intatto));
        EXPECT_EQ(fixture::Read(Utente() / "segnalibri.qsl"), "Salmi\xB6Sal 1\r\n");

        domande.risposta = platform::MessageAnswer::No;
        programma.Chiudi();
        programma.Avvia();
        EXPECT_EQ(Apri<TfRicercare>("ToolsSearch1")->findChild<QComboBox*>("cbFrase")->itemText(0), "water");
        programma.Chiudi();
    }
}

// A window taken away while a question waits is passed over; the others still close.
TEST_F(Uscita, AWindowDeletedWhileAQuestionWaitsIsPassedOver)
{
    programma.Avvia();
    QPointer<TfSinottici> sinottici = Apri<TfSinottici>("ToolsSynoptics1");
    sinottici->VaiA(18);
    QPointer<QWidget> mostra = Apri<TfMostrare>("ToolsShow1");
    SegnalibriCambiati();
    domande.durante = [&] {
        delete mostra->parentWidget();
        domande.durante = nullptr;
    };
    programma.Chiudi();
    EXPECT_TRUE(mostra.isNull());
    EXPECT_EQ(domande.domande.size(), 1u);
    programma.Avvia();
    EXPECT_EQ(Apri<TfSinottici>("ToolsSynoptics1")->Sezione(), 18);
    programma.Chiudi();
}

}  // namespace
