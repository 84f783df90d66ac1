// Alt and a letter reach one control only when no other control shown with it has that letter:
// every window a command opens and the dialogs those open, each page of their tabs and of the
// options, and every pop-up menu, in every interface language. The menu bar's titles count with
// every window that shares the main window's keys: Qt offers Alt and a letter to the menu bar and
// to the active workspace window's control by turns, and the control, told it is not alone, only
// takes the focus.
#include "app/contesto.h"
#include "app/finstandard.h"
#include "app/progresso.h"
#include "editor/editor.h"
#include "editor/paragrafo.h"
#include "noteviews/sceglierenota.h"
#include "platform/ui/settings.h"
#include "shell/principale.h"
#include "tests/support/eliminafinestre.h"
#include "tests/support/nomeoggetto.h"
#include "tests/views/filelingua.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"
#include "widgets/sceglierif.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace {

// The access key of a text: the letter after its single '&', lower-cased; none without one.
QChar Tasto(const QString& testo)
{
    for (qsizetype i = testo.indexOf('&'); i >= 0 && i + 1 < testo.size(); i = testo.indexOf('&', i + 2))
        if (testo[i + 1] != '&')
            return testo[i + 1].toLower();
    return {};
}

class Controllo {
public:
    explicit Controllo(const char* lingua) : lingua_(lingua) { }

    // Every window on screen not looked at yet: the workspace's children, then the other windows.
    void Tutte(TfPrincipale& principale)
    {
        barra_ = principale.findChild<QMenuBar*>();
        for (QMdiSubWindow* sotto : principale.Contesto().Area()->subWindowList())
            if (sotto->isVisible() && sotto->widget())
                Finestra(*sotto->widget());
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (finestra->isVisible() && !qobject_cast<QMenu*>(finestra) && finestra->windowType() != Qt::ToolTip &&
                finestra->windowType() != Qt::Popup)
                Finestra(*finestra);
    }

    // The window as it shows, then each page of its tabs and page stacks, then its pop-up menus.
    void Finestra(QWidget& finestra)
    {
        const QString nome = testsupport::nomeOggetto(finestra);
        if (guardate_.contains(nome))
            return;
        guardate_.insert(nome);
        const QStringList titoli = Titoli(finestra);
        Confronta(titoli + Mostrati(finestra), nome);
        for (QTabWidget* schede : finestra.findChildren<QTabWidget*>()) {
            if (!Propria(*schede, finestra))
                continue;
            const int prima = schede->currentIndex();
            for (int i = 0; i < schede->count(); ++i) {
                schede->setCurrentIndex(i);
                Confronta(titoli + Mostrati(finestra), nome + "/" + schede->tabText(i));
            }
            schede->setCurrentIndex(prima);
        }
        for (QStackedWidget* pagine : finestra.findChildren<QStackedWidget*>()) {
            if (!Propria(*pagine, finestra) || qobject_cast<QTabWidget*>(pagine->parentWidget()))
                continue;
            const int prima = pagine->currentIndex();
            for (int i = 0; i < pagine->count(); ++i) {
                pagine->setCurrentIndex(i);
                Confronta(titoli + Mostrati(finestra), nome + "/" + testsupport::nomeOggetto(*pagine->widget(i)));
            }
            pagine->setCurrentIndex(prima);
        }
        for (QMenu* menu : finestra.findChildren<QMenu*>())
            if (menu->parentWidget() && Propria(*menu->parentWidget(), finestra))
                Menu(*menu, nome);
    }

    // The items a pop-up menu shows, filled as it fills them when it opens.
    void Menu(QMenu& menu, const QString& dove)
    {
        menu.popup(QPoint(0, 0));
        QStringList testi;
        for (const QAction* voce : menu.actions())
            if (voce->isVisible() && !voce->isSeparator())
                testi << voce->text().section('\t', 0, 0);
        menu.hide();
        Confronta(testi, dove + "/" + testsupport::nomeOggetto(menu));
    }

    // Looks at what the action opens: a modal window from inside its own loop, then it is closed,
    // however long the action takes to open it.
    void Apri(TfPrincipale& principale, const std::function<void()>& azione)
    {
        QTimer guardia;
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            if (QWidget* modale = QApplication::activeModalWidget()) {
                Tutte(principale);
                modale->close();
            }
        });
        guardia.start(100);
        azione();
        guardia.stop();
        Aspetta([] { return false; }, 150);
        Tutte(principale);
        if (QWidget* modale = QApplication::activeModalWidget())
            modale->close();
    }

    // The pop-up menu the action opens in its own loop.
    void ApriMenu(const std::function<void()>& azione, const QString& dove)
    {
        bool visto = false;
        QTimer::singleShot(100, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                visto = true;
                Voci(*menu, dove);
                menu->close();
            }
        });
        azione();
        Aspetta([&] { return visto; }, 1000);
        EXPECT_TRUE(visto) << dove.toStdString();
    }

    // A menu made for the moment, with its submenus.
    void Voci(QMenu& menu, const QString& dove)
    {
        QStringList testi;
        for (QAction* voce : menu.actions()) {
            if (!voce->isVisible() || voce->isSeparator())
                continue;
            testi << voce->text().section('\t', 0, 0);
            if (voce->menu())
                Voci(*voce->menu(), dove + "/" + voce->text());
        }
        Confronta(testi, dove);
    }

    void Dimentica(const QString& finestra) { guardate_.erase(finestra); }
    const std::set<QString>& Guardate() const { return guardate_; }
    const std::set<std::string>& Doppi() const { return doppi_; }

private:
    // The menu bar's titles when its keys reach `finestra` too: in the main window itself and in
    // its workspace windows, and in a tool window over it, which keeps the main window's keys on.
    QStringList Titoli(const QWidget& finestra) const
    {
        if (!barra_ || !barra_->isVisible() || !barra_->isEnabled())
            return {};
        const QWidget* w = &finestra;
        if (w->windowType() == Qt::Tool && w->parentWidget())
            w = w->parentWidget();
        if (w->window() != barra_->window())
            return {};
        QStringList titoli;
        for (const QAction* titolo : barra_->actions())
            if (titolo->isVisible())
                titoli << titolo->text();
        return titoli;
    }

    // Whether `w` belongs to `finestra` itself, not to a window inside it.
    static bool Propria(const QWidget& w, const QWidget& finestra)
    {
        for (const QWidget* p = &w; p && p != &finestra; p = p->parentWidget())
            if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p))
                return false;
        return true;
    }

    // The texts that carry an access key among the controls of `finestra` shown now.
    static QStringList Mostrati(QWidget& finestra)
    {
        QStringList testi;
        for (QWidget* w : finestra.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&finestra) || !Propria(*w, finestra))
                continue;
            if (auto* pulsante = qobject_cast<QAbstractButton*>(w))
                testi << pulsante->text();
            else if (auto* etichetta = qobject_cast<QLabel*>(w); etichetta && etichetta->buddy())
                testi << etichetta->text();
            else if (auto* gruppo = qobject_cast<QGroupBox*>(w))
                testi << gruppo->title();
            else if (auto* schede = qobject_cast<QTabBar*>(w))
                for (int i = 0; i < schede->count(); ++i)
                    if (schede->isTabVisible(i))
                        testi << schede->tabText(i);
        }
        return testi;
    }

    void Confronta(const QStringList& testi, const QString& dove)
    {
        QHash<QChar, QString> visti;
        for (const QString& testo : testi) {
            const QChar tasto = Tasto(testo);
            if (tasto.isNull())
                continue;
            if (visti.contains(tasto))
                doppi_.insert(
                    (lingua_ + " " + dove + ": \"" + visti.value(tasto) + "\" and \"" + testo + "\"").toStdString());
            else
                visti.insert(tasto, testo);
        }
    }

    QString lingua_;
    QPointer<QMenuBar> barra_;
    std::set<QString> guardate_;
    std::set<std::string> doppi_;
};

TEST(Acceleratori, NoTwoControlsShownTogetherShareTheirAccessKey)
{
    std::set<std::string> doppi;
    for (const char* lingua : kFileLingua) {
        SCOPED_TRACE(lingua);
        ProgrammaProva programma;
        programma.ConGuida();
        programma.ConRadici();
        programma.InLingua(lingua);
        {
            platform::Settings registro;
            // The rarely used items show too: no letter is taken twice when they do.
            registro.writeBool("Interfaccia", "MenuNascosto", false);
            registro.sync();
        }
        programma.ConAppunti();
        TfPrincipale& p = programma.Avvia();
        ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
        ASSERT_EQ(p.LinguaDLL, lingua);
        RegistroComandi& comandi = p.Contesto().Comandi();
        Controllo controllo(lingua);

        controllo.Tutte(p);
        {
            QMenu menu;
            menu.setObjectName("pmTesto");
            programma.Attiva()->PreparaMenu(menu);
            controllo.Voci(menu, "browse window/pmTesto");
        }
        for (const char* comando :
             {"ToolsSearch1", "ToolsShow1", "ToolsCreate1", "ToolsOrder1", "ToolsSynoptics1", "ToolsMeasures1",
              "ToolsCollezioni1", "ViewBookmarks1", "StrumentiScriptGestioneItem", "ToolsInfo1",
              "FileImportaQuorelTesto", "ViewOptions1", "HelpHelp1", "HelpTip1", "HelpAboutItem", "FileNew1"})
            controllo.Apri(p, [&] { EXPECT_TRUE(comandi.Esegui(comando)) << comando; });

        // The editor's pop-up and the dialogs it opens; the main window again, with its format bar.
        auto* editor = qobject_cast<TfEditor*>(p.Contesto().FinestraAttiva());
        ASSERT_NE(editor, nullptr);
        {
            QMenu menu;
            editor->RiempiMenu(menu);
            controllo.Voci(menu, "fEditor/pmEditor");
        }
        for (const char* comando : {"EditFind1", "EditReplace1", "FormatParagraph1", "FilePreview1"})
            controllo.Apri(p, [&] { EXPECT_TRUE(comandi.Esegui(comando)) << comando; });
        testsupport::eliminaFinestre([](const QWidget& finestra) { return finestra.objectName() == "fAnteprima"; });
        controllo.Dimentica("fPrincipale");
        controllo.Tutte(p);

        // The dialogs the search dialog opens, and the search's results.
        QWidget* ricerca = p.findChild<QWidget*>("Ricercare");
        ASSERT_TRUE(ricerca);
        for (const char* pulsante : {"butScegliParole", "butAutoRif", "butGruppi", "butAutoComp"})
            controllo.Apri(p, [&] { ricerca->findChild<QPushButton*>(pulsante)->click(); });
        ricerca->findChild<QComboBox*>("cbFrase")->setEditText("light");
        controllo.Apri(p, [&] { ricerca->findChild<QPushButton*>("bEsegui")->click(); });
        QWidget* mostra = p.findChild<QWidget*>("Mostrare");
        ASSERT_TRUE(mostra);
        controllo.Apri(p, [&] { mostra->findChild<QPushButton*>("butAuto")->click(); });

        // The synoptics' panes have their own pop-up.
        QWidget* sinottici = p.findChild<QWidget*>("Sinottici");
        ASSERT_TRUE(sinottici);
        QAbstractScrollArea* pannello = sinottici->findChild<QAbstractScrollArea*>();
        ASSERT_TRUE(pannello);
        controllo.ApriMenu(
            [&] {
                QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5),
                                         pannello->viewport()->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(pannello->viewport(), &evento);
            },
            "Sinottici/pane");

        // A collection's window, the note picker in the workspace, the reference picker in its three
        // ways, the progress window while it works, and the standard frame.
        controllo.Apri(p, [&] { p.Menu("VisualNotaItem")->actions().value(0)->trigger(); });
        {
            TfVis* collezione = TfVis::DiFinestra(p.Contesto().FinestraAttiva());
            ASSERT_NE(collezione, nullptr);
            QMenu menu;
            collezione->PreparaMenu(menu);
            controllo.Voci(menu, "collection window/pmTesto");
        }
        {
            TfScegliereNota& note = ApriScegliereNota(p.Contesto(), "Appunti");
            controllo.Finestra(note);
            note.close();
        }
        for (int modo : {TfScegliereRif::Versetto, TfScegliereRif::Libri, TfScegliereRif::Brano}) {
            QString scelto;
            TfScegliereRif scelta(p.Contesto(), scelto, modo, -1);
            scelta.show();
            controllo.Dimentica("ScegliereRif");
            controllo.Finestra(scelta);
        }
        if (TfProgresso* progresso = p.Contesto().Progresso()) {
            progresso->Inizia();
            controllo.Finestra(*progresso);
            progresso->Termina();
        }
        {
            TfFinStandard dialogo(nullptr, p.Contesto().Schemi());
            dialogo.show();
            controllo.Finestra(dialogo);
        }

        for (const char* finestra :
             {"fPrincipale",     "Ricercare",    "Mostrare",       "Creare",      "Ordinare",        "Sinottici",
              "ScegliereVocaro", "ScegliereRif", "GruppiLibri",    "AutoRicerca", "AutoRiferimento", "fCollezioni",
              "fSegnalibri",     "fScript",      "fOpzioni",       "fFinInput",   "fImportaQuorel",  "fEditor",
              "fParagrafo",      "fAnteprima",   "fScegliereNota", "fProgresso",  "TfGuida",         "TfInfo",
              "TfSuggerimento",  "dlgTrova",     "dlgSostituisci"})
            EXPECT_TRUE(controllo.Guardate().contains(finestra)) << finestra;
        doppi.insert(controllo.Doppi().begin(), controllo.Doppi().end());
        p.close();
    }
    std::string elenco;
    for (const std::string& voce : doppi)
        elenco += voce + "\n";
    EXPECT_TRUE(doppi.empty()) << doppi.size() << " pairs:\n" << elenco;
}

}  // namespace

// An access letter that no menu title or control takes types nothing in the program's boxes; the
// same key without Alt types.
TEST(Acceleratori, ALetterNothingTakesTypesNothingInTheProgramsBoxes)
{
    ProgrammaProva programma;
    programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    QComboBox& riferimento = programma.Riferimento();
    riferimento.setEditText(QString());
    QTest::sendKeyEvent(QTest::Click, riferimento.lineEdit(), Qt::Key_5, QStringLiteral("5"), Qt::AltModifier);
    EXPECT_EQ(riferimento.currentText().toStdString(), "");
    QTest::sendKeyEvent(QTest::Click, riferimento.lineEdit(), Qt::Key_5, QStringLiteral("5"), Qt::NoModifier);
    EXPECT_EQ(riferimento.currentText().toStdString(), "5");
}
