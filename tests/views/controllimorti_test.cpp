// No dead controls: in the main window and in every window its commands open, each visible,
// enabled button and action has something that answers it.
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "tests/support/connessioni.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/nomeoggetto.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

using testsupport::Connessioni;

// Controls meant to do nothing themselves, with the reason.
const std::set<std::string> kSenzaGestore = {};

bool Collegata(const QAction& azione)
{
    // A toolbar's place for a widget is no command: the widget is looked at itself.
    if (qobject_cast<const QWidgetAction*>(&azione))
        return true;
    if (azione.isSeparator() || azione.menu() || Connessioni::Connesso(azione, &QAction::triggered) ||
        Connessioni::Connesso(azione, &QAction::toggled))
        return true;
    const QActionGroup* gruppo = azione.actionGroup();
    return gruppo && (Connessioni::Connesso(*gruppo, &QActionGroup::triggered));
}

bool Collegato(const QAbstractButton& pulsante)
{
    // Check boxes and radio buttons hold a choice that is read when it is needed.
    if (qobject_cast<const QCheckBox*>(&pulsante) || qobject_cast<const QRadioButton*>(&pulsante))
        return true;
    if (const auto* strumento = qobject_cast<const QToolButton*>(&pulsante)) {
        if (strumento->defaultAction())
            return Collegata(*strumento->defaultAction());
        if (strumento->menu() && strumento->popupMode() == QToolButton::InstantPopup)
            return true;
    }
    if (const auto* premere = qobject_cast<const QPushButton*>(&pulsante); premere && premere->menu())
        return true;
    return Connessioni::Connesso(pulsante, &QAbstractButton::clicked) ||
        Connessioni::Connesso(pulsante, &QAbstractButton::pressed) ||
        Connessioni::Connesso(pulsante, &QAbstractButton::released) ||
        Connessioni::Connesso(pulsante, &QAbstractButton::toggled);
}

// The window a control stands in: its MDI child, or its top-level window.
const QWidget& FinestraDi(const QWidget& controllo)
{
    for (const QWidget* w = &controllo; w; w = w->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(w->parentWidget()) || w->isWindow())
            return *w;
    return controllo;
}

// The dead controls of the windows on screen, as "window/control"; `viste` gathers the windows
// looked at.
void Raccogli(std::set<std::string>& morti, std::set<std::string>& viste)
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible() || qobject_cast<QMenu*>(finestra))
            continue;
        auto annota = [&](const QObject& controllo, const QWidget& dove) {
            const std::string voce =
                (testsupport::nomeOggetto(FinestraDi(dove)) + "/" + testsupport::nomeOggetto(controllo)).toStdString();
            if (!kSenzaGestore.contains(voce))
                morti.insert(voce);
        };
        for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>()) {
            if (!pulsante->isVisibleTo(finestra))
                continue;
            viste.insert(testsupport::nomeOggetto(FinestraDi(*pulsante)).toStdString());
            if (pulsante->isEnabled() && !Collegato(*pulsante))
                annota(*pulsante, *pulsante);
        }
        QList<QWidget*> portatori = finestra->findChildren<QWidget*>();
        portatori.append(finestra);
        for (QWidget* portatore : portatori)
            for (QAction* azione : portatore->actions())
                if (azione->isVisible() && azione->isEnabled() && !Collegata(*azione))
                    annota(*azione, *finestra);
    }
}

TEST(ControlliMorti, EveryWindowACommandOpensAnswersEachOfItsControls)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    RegistroComandi& comandi = p.Contesto().Comandi();
    std::set<std::string> morti;
    std::set<std::string> viste;
    Raccogli(morti, viste);
    const char* const apertura[] = {"ToolsSearch1",
                                    "ToolsShow1",
                                    "ToolsCreate1",
                                    "ToolsOrder1",
                                    "ToolsSynoptics1",
                                    "ToolsMeasures1",
                                    "ToolsCollezioni1",
                                    "ViewBookmarks1",
                                    "StrumentiScriptGestioneItem",
                                    "FileNew1",
                                    "HelpAboutItem",
                                    "ToolsInfo1",
                                    "FileImportaQuorelTesto",
                                    "ViewOptions1"};
    for (const char* comando : apertura) {
        SCOPED_TRACE(comando);
        // A modal window is looked at from inside its own loop, then closed.
        QTimer::singleShot(50, [&morti, &viste] {
            Raccogli(morti, viste);
            if (QWidget* modale = QApplication::activeModalWidget())
                modale->close();
        });
        EXPECT_TRUE(comandi.Esegui(comando));
        Aspetta([] { return false; }, 100);
        Raccogli(morti, viste);
        if (QWidget* modale = QApplication::activeModalWidget())
            modale->close();
    }
    // Every kind of window was looked at, the modal ones too.
    for (const char* finestra : {"fPrincipale", "Ricercare", "Mostrare", "Creare", "Ordinare", "fCollezioni",
                                 "fSegnalibri", "fScript", "fOpzioni", "fFinInput", "fImportaQuorel"})
        EXPECT_TRUE(viste.contains(finestra)) << finestra;
    std::string elenco;
    for (const std::string& voce : morti)
        elenco += voce + "\n";
    EXPECT_TRUE(morti.empty()) << elenco;
}

// The main window's own buttons, each with whether it was enabled in any state looked at.
void OsservaPulsanti(const TfPrincipale& p, std::map<std::string, bool>& accesi)
{
    for (const QAbstractButton* pulsante : p.findChildren<QAbstractButton*>()) {
        if (!pulsante->isVisibleTo(&p) || &FinestraDi(*pulsante) != &p)
            continue;
        const std::string nome = testsupport::nomeOggetto(*pulsante).toStdString();
        accesi[nome] = accesi[nome] || pulsante->isEnabled();
    }
}

// A button that stays disabled whatever the user does is as dead as one that nothing answers: the
// main window is looked at with one translation and with two, with a browse window and with an
// editor active, with text in the input boxes and with a history to walk.
TEST(ControlliMorti, EveryButtonOfTheMainWindowIsEnabledInSomeState)
{
    std::map<std::string, bool> accesi;
    {
        ProgrammaProva programma;
        TfPrincipale& p = programma.Avvia();
        ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
        OsservaPulsanti(p, accesi);
        for (const char* combo : {"cbNavEspressione", "cbInfo"})
            p.findChild<QComboBox*>(combo)->setEditText("light");
        programma.Riferimento().setEditText("Gen 2:1");
        OsservaPulsanti(p, accesi);
        programma.Digita("Gen 2:1");
        programma.Digita("Gen 3:1");
        OsservaPulsanti(p, accesi);
        p.Pulsante("tbutNavIndietro")->click();
        OsservaPulsanti(p, accesi);
        ASSERT_TRUE(p.Contesto().Comandi().Esegui("FileNew1"));
        QApplication::processEvents();
        OsservaPulsanti(p, accesi);
        auto* editor = qobject_cast<TfEditor*>(p.Contesto().FinestraAttiva());
        ASSERT_NE(editor, nullptr);
        editor->Editor().insertPlainText("Testo scelto");
        editor->Editor().selectAll();
        QApplication::processEvents();
        OsservaPulsanti(p, accesi);
        p.Contesto().Area()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(programma.Finestre().front()->parentWidget()));
        OsservaPulsanti(p, accesi);
    }
    {
        ProgrammaProva programma;
        programma.ConGuida();
        std::ofstream(programma.Cartella() / "lang" / "qrlinten.txt", std::ios::app) << "8830\tA tip.\n";
        testsupport::writeTranslation(programma.Cartella() / "datiSeconda",
                                      {.books = {{testsupport::chapter({"Uno."})}}, .name = "Seconda"});
        // A note collection, the default one, for the buttons that open it.
        for (const char* estensione : {".qni", ".qnc"})
            std::ofstream(programma.Cartella() / (std::string("Appunti") + estensione)) << "";
        {
            platform::Settings registro;
            Scrivi(registro, impostazioni::CollezionePredefinita, "Appunti");
            // No tip at start, whose window would keep the tip button disabled.
            Scrivi(registro, impostazioni::Suggerimento, -1);
            registro.sync();
        }
        TfPrincipale& p = programma.Avvia();
        ASSERT_EQ(p.Contesto().Traduzioni().size(), 2);
        ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
        OsservaPulsanti(p, accesi);
    }
    std::string spenti;
    for (const auto& [nome, acceso] : accesi)
        if (!acceso)
            spenti += nome + "\n";
    EXPECT_TRUE(spenti.empty()) << spenti;
}

}  // namespace
