// The main window's commands and the registry: every menu command is there, and what is enabled
// follows the kind of the active window.
#include "app/contesto.h"
#include "app/menu.h"
#include "platform/ui/richtextview.h"
#include "shell/principale.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using Nomi = std::set<std::string>;

// The commands of the menus, without separators, submenus and the items built at run time from
// data (translations, collections), which carry no name.
void Raccogli(const QMenu& menu, QList<QAction*>& comandi)
{
    for (QAction* azione : menu.actions()) {
        if (azione->menu())
            Raccogli(*azione->menu(), comandi);
        else if (!azione->isSeparator() && !azione->objectName().isEmpty())
            comandi.append(azione);
    }
}

Nomi Abilitati(const RegistroComandi& comandi)
{
    Nomi nomi;
    for (const QString& nome : comandi.Nomi())
        if (comandi.Azione(nome)->isEnabled())
            nomi.insert(nome.toStdString());
    return nomi;
}

TEST(ComandiPrincipale, EveryMenuCommandIsInTheRegistryAndItsStateFollowsTheActiveWindow)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_EQ(programma.Finestre().size(), 1);
    TfVis* vis = programma.Finestre().front();
    ASSERT_TRUE(AspettaMostra(*vis));
    RegistroComandi& comandi = p.Contesto().Comandi();

    QList<QAction*> voci;
    for (QAction* menu : p.findChild<QMenuBar*>("MainMenu20001")->actions())
        Raccogli(*menu->menu(), voci);
    for (const char* popup : {menu::pmSfondo, menu::pmToolbar})
        Raccogli(*p.Menu(popup), voci);
    // With one translation its submenu becomes a command of its own, built at run time.
    voci.removeIf([](const QAction* voce) { return voce->objectName() == "Quorel1"; });
    ASSERT_GT(voci.size(), 70);
    Nomi inMenu;
    for (QAction* voce : voci) {
        EXPECT_EQ(comandi.Azione(voce->objectName()), voce) << voce->objectName().toStdString();
        inMenu.insert(voce->objectName().toStdString());
    }
    // And the other way round: the registry holds no command that no menu shows, but the one
    // whose caption the export submenu borrows.
    Nomi registrati;
    for (const QString& nome : comandi.Nomi())
        registrati.insert(nome.toStdString());
    inMenu.insert("FileExportBible1");
    EXPECT_EQ(registrati, inMenu);

    const Nomi sempre = {"FileExit1",
                         "Esci2",
                         "pmTBPrincipale",
                         "pmTBEdit",
                         "pmTBOrdine",
                         "pmTBInfo",
                         "HelpAboutItem",
                         "ToolsCollega1",
                         "ToolsUpdate1",
                         "StrumentiInternet1",
                         "StrumentiInternet2",
                         "StrumentiInternet3",
                         "StrumentiInternet4",
                         "StrumentiInternet5",
                         "StrumentiInternet6",
                         "FileNew1",
                         "FileOpen1",
                         "ToolsInfo1",
                         "ToolsMeasures1",
                         "ToolsSearch1",
                         "FileImportaQuorelTesto",
                         "FileImportaQuorelOSIS",
                         "HelpDebugLog",
                         "ViewOptions1",
                         "StrumentiScriptGestioneItem",
                         "ToolsCollezioni1",
                         "ViewBookmarks1",
                         "ViewPicture1",
                         "FileImport1",
                         "ToolsShow1",
                         "ToolsCreate1",
                         "ToolsOrder1",
                         "ToolsSynoptics1",
                         "WindowCascade1",
                         "WindowTileHorizontal1",
                         "WindowTileVertical1",
                         "WindowArrange1",
                         "WindowMinimizeAll1"};
    // Copy in a browse window, Delete and the links in an editor wait for a selection; Paste
    // special for something on the clipboard. Find next and Replace next wait for nothing: with
    // no text searched they open their dialogs.
    Nomi sfogliare = sempre;
    sfogliare.insert({"FilePrint1", "EditJump1"});
    Nomi sfogliareSelezione = sfogliare;
    sfogliareSelezione.insert("EditCopy1");
    Nomi editore = sempre;
    editore.insert({"FileClose1",     "FileSave1",        "FileSaveAs1",    "EditUndo1",   "EditCut1",
                    "EditCopy1",      "EditPaste1",       "EditSelectAll1", "EditFind1",   "EditFindNext1",
                    "EditReplace1",   "EditReplaceNext1", "EditInsert1",    "FormatFont1", "FormatParagraph1",
                    "FilePageSetup1", "FilePreview1",     "FilePrint1",     "FileSend1",   "FileExport1",
                    "EditJump1"});
    Nomi editoreSelezione = editore;
    editoreSelezione.insert({"EditDelete1", "EditPasteSpecial1", "FormatHypertextVerse1", "FormatHypertextNote1",
                             "FormatHypertextFile1", "FormatHypertextNone1"});
    QGuiApplication::clipboard()->clear();

    QMdiArea* area = p.Contesto().Area();
    ASSERT_TRUE(comandi.Esegui("FileNew1"));
    QWidget* documento = p.Contesto().FinestraAttiva();
    ASSERT_EQ(TipoDi(documento), TipoFinestra::Documento);
    auto* altra = new QWidget;
    QMdiSubWindow* cornice = area->addSubWindow(altra);
    cornice->show();
    auto* testo = documento->findChild<QTextEdit*>("reEditor");
    const std::function<void()> niente = [] {};
    const std::function<void()> selezionaNelDocumento = [&] {
        testo->setPlainText("In the beginning");
        testo->selectAll();
        ASSERT_TRUE(comandi.Esegui("EditFind1"));
        ASSERT_TRUE(comandi.Esegui("EditReplace1"));
        for (QDialog* dialogo : documento->findChildren<QDialog*>())
            dialogo->hide();
        QGuiApplication::clipboard()->setText("x");
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(documento->parentWidget()));
    };
    const std::function<void()> selezionaNelTesto = [&] { vis->Controllo()->selectAll(); };
    const struct {
        const char* caso;
        QWidget* attiva;
        std::function<void()> prima;
        Nomi attesi;
    } casi[] = {{"browse window", vis, niente, sfogliare},
                {"a window of no kind", altra, niente, sempre},
                {"editor", documento, niente, editore},
                {"editor with a selection and a text to find", documento, selezionaNelDocumento, editoreSelezione},
                {"browse again", vis, niente, sfogliare},
                {"browse with a selection", vis, selezionaNelTesto, sfogliareSelezione}};
    for (const auto& c : casi) {
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(c.attiva->parentWidget()));
        c.prima();
        // The states are asked again as the Edit menu opens.
        emit p.Menu("Modifica1")->aboutToShow();
        EXPECT_EQ(Abilitati(comandi), c.attesi) << c.caso;
        // The link submenu and the toolbar's drop-down open while their items can act.
        EXPECT_EQ(p.Menu("Coll1")->menuAction()->isEnabled(), c.attesi.contains("FormatHypertextVerse1")) << c.caso;
    }
    EXPECT_EQ(p.Pulsante("tbutColl")->menu(), p.Menu(menu::pmCollIper));
    EXPECT_EQ(p.Menu(menu::pmCollIper)->actions(), p.Menu("Coll1")->actions());
    for (QMdiSubWindow* finestra : area->subWindowList())
        finestra->close();
    QApplication::processEvents();
    EXPECT_EQ(Abilitati(comandi), sempre) << "no window";
}

}  // namespace
