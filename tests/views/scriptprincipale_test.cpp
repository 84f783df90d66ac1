// The main window's scripts: the Tools > Script submenu built from the user's and the installed
// script folders, and a close that waits for a running script to end.
#include "tests/views/programmaprova.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

void Scrivi(const std::filesystem::path& file, const std::string& testo)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << testo;
}

QStringList Voci(QMenu& menu)
{
    emit menu.aboutToShow();
    QStringList voci;
    for (QAction* azione : menu.actions())
        voci.append(azione->isSeparator() ? (azione->isVisible() ? "-" : "") : azione->text());
    return voci;
}

TEST(ScriptPrincipale, TheSubmenuListsTheScriptsOfBothFolders)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    QMenu& menu = *p.Menu("StrumentiScriptItem");
    EXPECT_TRUE(p.Voce("ToolsScript1")->isVisible());
    const QString gestione = p.Voce("StrumentiScriptGestioneItem")->text();
    EXPECT_EQ(menu.actions().first(), p.Voce("StrumentiScriptGestioneItem"));
    EXPECT_EQ(Voci(menu), QStringList({gestione, ""}));

    Scrivi(programma.Cartella() / "utente" / "Script" / "c.js", "");
    Scrivi(programma.Cartella() / "utente" / "Script" / "B.vbs", "");
    Scrivi(programma.Cartella() / "utente" / "Script" / "R&D.VBS", "");
    Scrivi(programma.Cartella() / "utente" / "Script" / "leggimi.txt", "");
    Scrivi(programma.Cartella() / "Script" / "a.js", "");
    // Built again at each opening.
    EXPECT_EQ(Voci(menu), QStringList({gestione, "-", "a", "B", "c", "R&&D"}));
}

// Closing the program while a script waits in a dialog stops the script; the program closes once
// the script has unwound, and what came after the dialog never runs.
TEST(ScriptPrincipale, ClosingWhileAScriptRunsWaitsForItToEnd)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    const auto file = programma.Cartella() / "utente" / "Script" / "attesa.js";
    Scrivi(file, "function Main() { MsgBox('x'); MsgBox('mai'); }");
    bool apertaDuranteLaDomanda = false;
    int domande = 0;
    std::function<void()> rispondi = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, rispondi);
            return;
        }
        ++domande;
        p.close();
        apertaDuranteLaDomanda = p.isVisible();
        box->accept();
    };
    QTimer::singleShot(10, rispondi);
    EXPECT_TRUE(p.EseguiScript(QString::fromStdString(file.string()), TipoScript::JScript));
    EXPECT_TRUE(apertaDuranteLaDomanda);
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(p.isVisible());
}

}  // namespace
