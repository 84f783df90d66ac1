// The main window's scripts: the Tools > Script submenu built from the user's and the installed
// script folders, and a close that waits for a running script to end.
#include "tests/notes/fixture.h"
#include "tests/views/programmaprova.h"

#include "app/contesto.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/shell/messaggiregistrati.h"
#include "views/viscoll.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

void Scrivi(const std::filesystem::path& file, const std::string& testo)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << testo;
}

// The process the program runs a JScript in: a child of this one; 0 when there is none.
pid_t ProcessoJScript()
{
    for (const auto& voce : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stato(voce.path() / "stat");
        std::string riga;
        std::getline(stato, riga);
        // "pid (name) state ppid ..."
        const auto apre = riga.find('('), chiude = riga.rfind(')');
        if (apre == std::string::npos || chiude == std::string::npos || chiude < apre)
            continue;
        std::istringstream resto(riga.substr(chiude + 1));
        char lettera = 0;
        pid_t padre = 0;
        resto >> lettera >> padre;
        if (padre == ::getpid() && riga.substr(apre + 1, chiude - apre - 1) == "quorel-jscript")
            return static_cast<pid_t>(std::stol(riga));
    }
    return 0;
}

// Runs the JScript `file` in the program; each box the script shows goes to `aScatola` and is then
// accepted. What the run told the user (its errors) comes back.
std::vector<platform::Message> EseguiJScript(TfPrincipale& p, const std::filesystem::path& file,
                                             const std::function<void(QMessageBox&)>& aScatola)
{
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            aScatola(*box);
            box->accept();
        }
    });
    orologio.start(10);
    MessaggiRegistrati messaggi;
    const platform::ScopedMessageSink pozzo(messaggi);
    EXPECT_TRUE(p.EseguiScript(QString::fromStdString(file.string()), TipoScript::JScript));
    return messaggi.messaggi;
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

// The engine of a script ends under it: by a fault of its own, or killed while the script's box
// waits. The user gets the script's error; the program, its windows and a document not saved stay
// as they were, and the next script runs.
TEST(ScriptPrincipale, AnEngineThatEndsLeavesEveryWindowAsItWas)
{
    struct Caso {
        const char* codice;
        bool uccidi;  // killed at the script's first box
    };
    const Caso casi[] = {
        {"function Main() { var p = {}; for (var i = 0; i < 1e6; ++i) p = new Proxy(p, {}); MsgBox(p.x); }", false},
        {"function Main() { MsgBox('x'); MsgBox('mai'); }", true},
    };
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("FileNew1"));
    TfEditor* editor = TfEditor::DiFinestra(p.Contesto().FinestraAttiva());
    ASSERT_NE(editor, nullptr);
    QPointer<TfEditor> documento(editor);
    editor->Editor().insertPlainText("In principio");
    ASSERT_TRUE(editor->Modificato());
    const qsizetype finestre = p.Contesto().Area()->subWindowList().size();
    const auto file = programma.Cartella() / "utente" / "Script" / "fine.js";
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.codice);
        Scrivi(file, caso.codice);
        int scatole = 0;
        const std::vector<platform::Message> messaggi = EseguiJScript(p, file, [&](QMessageBox&) {
            ++scatole;
            if (caso.uccidi) {
                const pid_t processo = ProcessoJScript();
                EXPECT_GT(processo, 0);
                if (processo > 0)
                    ::kill(processo, SIGSEGV);
            }
        });
        EXPECT_EQ(scatole, caso.uccidi ? 1 : 0);
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_EQ(messaggi[0].text, "Microsoft JScript runtime error:\n    Out of stack space\n");
        ASSERT_FALSE(documento.isNull());
        EXPECT_EQ(documento->Editor().toPlainText(), "In principio");
        EXPECT_TRUE(documento->Modificato());
        EXPECT_EQ(p.Contesto().Area()->subWindowList().size(), finestre);
        EXPECT_TRUE(p.isVisible());
    }
    // The next script gets an engine of its own.
    Scrivi(file, "function Main() { MsgBox('dopo'); }");
    int scatole = 0;
    EXPECT_TRUE(EseguiJScript(p, file, [&](QMessageBox& box) { scatole += box.text() == "dopo"; }).empty());
    EXPECT_EQ(scatole, 1);
}

// The document a script writes goes while the script's box waits: the script's next write fails
// with the editor's error, the program and its other windows stay.
TEST(ScriptPrincipale, TheDocumentAScriptWritesMayGoWhileItsBoxWaits)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("FileNew1"));
    QPointer<TfEditor> documento(TfEditor::DiFinestra(p.Contesto().FinestraAttiva()));
    ASSERT_FALSE(documento.isNull());
    const qsizetype finestre = p.Contesto().Area()->subWindowList().size();
    const auto file = programma.Cartella() / "utente" / "Script" / "scrive.js";
    Scrivi(file, "function Main() {\n  Editor.Testo = 'uno';\n  MsgBox('x');\n  Editor.Testo = 'due';\n}");
    QString scritto;
    const std::vector<platform::Message> messaggi = EseguiJScript(p, file, [&](QMessageBox&) {
        scritto = documento ? documento->Editor().toPlainText() : QString();
        for (QMdiSubWindow* sotto : p.Contesto().Area()->subWindowList())
            if (TfEditor::DiFinestra(sotto) == documento.data())
                delete sotto;
    });
    EXPECT_EQ(scritto, "uno");
    EXPECT_TRUE(documento.isNull());
    ASSERT_EQ(messaggi.size(), 1u);
    const QString errore = messaggi[0].text;
    EXPECT_TRUE(errore.startsWith("Quorel.Editor:\n")) << errore.toStdString();
    EXPECT_TRUE(errore.contains(TestoInterfaccia(30603))) << errore.toStdString();
    EXPECT_TRUE(errore.contains(": 4\n")) << errore.toStdString();
    EXPECT_EQ(p.Contesto().Area()->subWindowList().size(), finestre - 1);
    EXPECT_TRUE(p.isVisible());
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

// A script's move shows a message box about the window it moves (the verse's note is a key
// without text); while the box waits, the window is closed. The window stays whole until the move
// is over and goes after; the script goes on to its end.
TEST(ScriptPrincipale, AWindowClosedWhileAMessageBoxOfItsMoveWaitsGoesAfterTheMove)
{
    ProgrammaProva programma;
    std::filesystem::create_directories(programma.Cartella() / "utente");
    fixture::Collection(programma.Cartella() / "utente", "Appunti", "01001001\r\n01002001\r\n",
                        fixture::Offsets({0, -1}), "Uno" + fixture::kNul);
    TfPrincipale& p = programma.Avvia();
    const auto file = programma.Cartella() / "utente" / "Script" / "sposta.js";
    Scrivi(file,
           "function Main() { Visualizza.NuovaCollezione('Appunti'); "
           "Visualizza.SpostaTesto(Visualizza.nFinestre, 1, 2, 1); }");
    QPointer<QWidget> chiusa;
    int scatole = 0;
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (++scatole == 1)
            for (QMdiSubWindow* sotto : p.Contesto().Area()->subWindowList())
                if (qobject_cast<TfVisColl*>(sotto->widget())) {
                    chiusa = sotto->widget();
                    sotto->close();
                }
        box->accept();
    });
    orologio.start(10);
    EXPECT_TRUE(p.EseguiScript(QString::fromStdString(file.string()), TipoScript::JScript));
    orologio.stop();
    EXPECT_EQ(scatole, 1) << "one box as the window moves; no script error";
    ASSERT_FALSE(chiusa.isNull());
    for (QMdiSubWindow* sotto : p.Contesto().Area()->subWindowList())
        EXPECT_NE(sotto->widget(), chiusa.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chiusa.isNull());
}

}  // namespace
