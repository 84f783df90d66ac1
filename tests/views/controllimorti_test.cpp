// No dead controls: in the main window and in every window its commands open, each visible,
// enabled button and action has something that answers it.
#include "app/contesto.h"
#include "shell/principale.h"
#include "tests/support/connessioni.h"
#include "tests/views/programmaprova.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testsupport::Connessioni;

// Controls meant to do nothing themselves, with the reason.
const std::set<std::string> kSenzaGestore = {
};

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

QString Nome(const QObject& oggetto)
{
    return oggetto.objectName().isEmpty() ? QString(oggetto.metaObject()->className()) : oggetto.objectName();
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
            const std::string voce = (Nome(FinestraDi(dove)) + "/" + Nome(controllo)).toStdString();
            if (!kSenzaGestore.contains(voce))
                morti.insert(voce);
        };
        for (QAbstractButton* pulsante : finestra->findChildren<QAbstractButton*>()) {
            if (!pulsante->isVisibleTo(finestra))
                continue;
            viste.insert(Nome(FinestraDi(*pulsante)).toStdString());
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
    const char* const apertura[] = {"ToolsSearch1",     "ToolsShow1",      "ToolsCreate1",   "ToolsOrder1",
                                    "ToolsSynoptics1",  "ToolsMeasures1",  "ToolsCollezioni1", "ViewBookmarks1",
                                    "StrumentiScriptGestioneItem", "FileNew1", "HelpAboutItem", "ToolsInfo1",
                                    "FileImportaQuorelTesto", "ViewOptions1"};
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

}  // namespace
