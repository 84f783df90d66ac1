// Every window's Help button and F1 open the help on the window's own topic, never the contents.
#include "app/contesto.h"
#include "notes/nota.h"
#include "shell/guida.h"
#include "shell/principale.h"
#include "tests/support/eliminafinestre.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The page the help viewer shows, with "#part" for a part of a page; "" when no viewer is open.
// Every viewer goes first, so that a window that opens nothing cannot read the page of another.
std::string PaginaDopo(const std::function<void()>& azione)
{
    testsupport::eliminaFinestre([](const QWidget& w) { return qobject_cast<const TfGuida*>(&w) != nullptr; });
    azione();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* guida = qobject_cast<TfGuida*>(w)) {
            const QUrl pagina = guida->Browser()->source();
            return (pagina.fileName() + (pagina.hasFragment() ? "#" + pagina.fragment() : QString())).toStdString();
        }
    return {};
}

// F1 on the window itself: a control with a topic of its own (the search's expression box) would
// open that one.
void PremiF1(QWidget& finestra)
{
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&finestra, &f1);
}

struct FinestraConGuida {
    const char* finestra;  // what opens it: a command, or a name of this test
    const char* pulsante;  // its Help button; "" for a window without one
    const char* argomento;
};

// What each window opens: its Help button, then F1.
struct Visto {
    std::string pulsante;
    std::string f1;
};

Visto Guarda(QWidget& finestra, const FinestraConGuida& caso)
{
    Visto visto;
    if (*caso.pulsante) {
        auto* pulsante = finestra.findChild<QPushButton*>(caso.pulsante);
        if (!pulsante)
            return {"no button " + std::string(caso.pulsante), {}};
        visto.pulsante = PaginaDopo([pulsante] { pulsante->click(); });
    }
    visto.f1 = PaginaDopo([&finestra] { PremiF1(finestra); });
    return visto;
}

}  // namespace

TEST(GuidaFinestre, EveryWindowsHelpButtonAndF1OpenItsOwnTopic)
{
    ProgrammaProva programma;
    programma.ConGuida();
    const std::filesystem::path utente = programma.Cartella() / "utente";
    std::filesystem::create_directories(utente);
    {
        TNota note(utente);
        ASSERT_TRUE(note.CreaCollezione(utente / "Studio"));
    }
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    RegistroComandi& comandi = p.Contesto().Comandi();

    const FinestraConGuida casi[] = {
        {"browse window", "pulGuida", "sfogliare.html"},
        {"collection window", "pulGuida", "note.html"},
        {"note picker", "bGuida", "note.html#scegliere"},
        {"ToolsSearch1", "bGuida", "ricerca.html"},
        {"ToolsShow1", "bGuida", "versetti.html"},
        {"ToolsCreate1", "bGuida", "chiavi.html"},
        {"ToolsOrder1", "bGuida", "chiavi.html#ordinare"},
        {"ToolsSynoptics1", "bGuida", "sinottici.html"},
        {"ToolsMeasures1", "bGuida", "misure.html"},
        {"ToolsCollezioni1", "bGuida", "note.html#gestione"},
        {"ViewBookmarks1", "bGuida", "segnalibri.html"},
        {"StrumentiScriptGestioneItem", "bGuida", "script.html"},
        {"FileNew1", "", "editor.html"},
        {"FileImportaQuorelTesto", "bGuida", "importa.html"},
        {"ViewOptions1", "bGuida", "opzioni.html#esempio"},
        {"Translation information", "pulInfoVer", "sfogliare.html"},
    };
    for (const FinestraConGuida& caso : casi) {
        SCOPED_TRACE(caso.finestra);
        const std::string nome = caso.finestra;
        Visto visto;
        if (nome == "browse window" || nome == "collection window") {
            if (nome == "collection window")
                p.Menu("VisualNotaItem")->actions().value(0)->trigger();
            TfVis* vis = TfVis::DiFinestra(p.Contesto().FinestraAttiva());
            ASSERT_NE(vis, nullptr);
            visto = Guarda(*vis, caso);
            // The text's popup has the help item too.
            QMenu menu;
            vis->PreparaMenu(menu);
            QAction* guida = menu.findChild<QAction*>("pmGuida");
            ASSERT_NE(guida, nullptr);
            EXPECT_EQ(menu.actions().indexOf(guida), 3) << "after Copy, Print and Jump";
            EXPECT_EQ(PaginaDopo([guida] { guida->trigger(); }), caso.argomento) << "popup";
        } else if (nome == "note picker") {
            p.ApriCollezione("Studio");
            visto = Guarda(*p.Contesto().FinestraAttiva(), caso);
        } else if (nome == "Translation information" || nome == "ViewOptions1" || nome == "FileImportaQuorelTesto") {
            // A modal window: looked at from inside its own loop when the command waits for it,
            // else once the command returned; then closed.
            bool inCorso = true;
            bool guardato = false;
            auto guarda = [&] {
                if (QWidget* modale = QApplication::activeModalWidget()) {
                    visto = Guarda(*modale, caso);
                    guardato = true;
                    modale->close();
                }
            };
            QTimer::singleShot(0, [&] {
                if (inCorso)
                    guarda();
            });
            ASSERT_TRUE(comandi.Esegui(nome == "Translation information" ? "ViewOptions1" : caso.finestra));
            inCorso = false;
            QApplication::processEvents();
            if (!guardato)
                guarda();
            ASSERT_TRUE(guardato);
        } else {
            ASSERT_TRUE(comandi.Esegui(caso.finestra));
            QApplication::processEvents();
            ASSERT_NE(p.Contesto().FinestraAttiva(), nullptr);
            visto = Guarda(*p.Contesto().FinestraAttiva(), caso);
        }
        if (*caso.pulsante) {
            EXPECT_EQ(visto.pulsante, caso.argomento) << "Help button";
        }
        // F1 in the options opens the topic of their page, not of that one button.
        if (nome != "Translation information") {
            EXPECT_EQ(visto.f1, caso.argomento) << "F1";
        }
    }
}
