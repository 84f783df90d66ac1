// The two sample scripts on a small translation, through the runner with the program's own
// objects: the passage lands in an editor window, the same in both languages; the objects'
// failures reach the scripts as errors with the object's ProgID.
#include "automation/script/esecutorescript.h"
#include "automation/script/oggettiprogramma.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "tests/automation/objects/contestooggetti.h"

#include <QMdiSubWindow>

#include <fstream>

namespace {

// Switches to the version at index 1, then appends the passage and its word count to RTF. It puts
// the text into Editor, whose mention opens the editor window.
constexpr char kJScript[] = R"(function Main() {
// Genesi 1:2 nell'editor
  QuorelTesto.CambiaVersione(QuorelTesto.VersioneNome(1));
  RTF.Aggiungi(QuorelTesto.Brano("Gn 1:2"));
  RTF.AggiungiRiga("Parole: " + QuorelTesto.nParole);
  Editor.TestoRTF = RTF.Testo;
})";

// Does the same as kJScript, plus RicercaE with a pattern left unclosed, which returns its error
// code in e. 48 in the expected question is VBScript's vbExclamation.
constexpr char kVBScript[] = "Sub Main()\r\n"
                             "' Genesi 1:2 nell'editor\r\n"
                             "  Dim n, e, doc\r\n"
                             "  If Not QuorelTesto.CambiaVersione(QuorelTesto.VersioneNome(1)) Then Exit Sub\r\n"
                             "  RTF.Aggiungi QuorelTesto.Brano(\"Gn 1:2\")\r\n"
                             "  n = QuorelTesto.nParole\r\n"
                             "  RTF.AggiungiRiga \"Parole: \" & n\r\n"
                             "  doc = QuorelTesto.RicercaE(\"(dio\", \"\", e)   ' e = 1\r\n"
                             "  If e <> 0 Then MsgBox \"Errore \" & e, vbExclamation\r\n"
                             "  Editor.TestoRTF = RTF.Testo\r\n"
                             "End Sub\r\n";

// Runs scripts with the program's real objects over a ContestoOggetti context.
class Esempi : public ContestoOggetti {
protected:
    QString Scrivi(const std::string& nome, const std::string& testo) const
    {
        // The file is written in binary mode so that \r\n stays as written. The temporary stream
        // is closed before the path is returned.
        std::ofstream(dir.path() / nome, std::ios::binary) << testo;
        return QString::fromStdString((dir.path() / nome).string());
    }
    // Runs the script; the text of the editor window it wrote into.
    QString Esegui(const std::string& nome, const std::string& testo, TipoScript tipo)
    {
        // Each run gets its own dialogs. msgBox records "text/flags" and answers 1, and
        // creaOggetto sends CreateObject ProgIDs to CreaOggettoProgramma.
        DialoghiScript dialoghi;
        dialoghi.msgBox = [this](const QString& m, int p, const QString&) {
            domande.append(m + "/" + QString::number(p));
            return 1;
        };
        dialoghi.creaOggetto = [this](const QString& progId) { return CreaOggettoProgramma(contesto, progId); };
        TEsecutoreScript esecutore(dialoghi, OggettiProgramma(contesto));
        EXPECT_TRUE(esecutore.Esegui(Scrivi(nome, testo), tipo));
        // Returns the text of the last MDI window, or an empty string when the script opened none.
        return area.subWindowList().isEmpty()
            ? QString()
            : TfEditor::DiFinestra(area.subWindowList().last())->Editor().toPlainText();
    }

    // Accumulates across all runs in a test.
    QStringList domande;
};

TEST_F(Esempi, BothSamplesPutThePassageIntoANewEditorWindow)
{
    const QString js = Esegui("esempio.js", kJScript, TipoScript::JScript);
    EXPECT_TRUE(messaggi.messaggi.empty())
        << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    EXPECT_TRUE(js.contains("E luce due.")) << js.toStdString();
    EXPECT_TRUE(js.contains("Parole: ")) << js.toStdString();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(TipoDi(area.subWindowList()[0]), TipoFinestra::Documento);
    // The script's document is closed without its save question.
    TfEditor::DiFinestra(area.subWindowList()[0])->Editor().document()->setModified(false);
    area.closeAllSubWindows();

    const QString vbs = Esegui("esempio.vbs", kVBScript, TipoScript::VBScript);
    EXPECT_TRUE(messaggi.messaggi.empty())
        << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    // Equal because RicercaE and its MsgBox add nothing to the editor text.
    EXPECT_EQ(vbs, js);
    EXPECT_EQ(domande, QStringList{"Errore 1/48"});
}

// The same macro in the classic idioms of each language: a dictionary filled through Item and
// walked with Enumerator or For Each, a regular expression, an error caught.
constexpr char kJScriptClassico[] = R"js(// Le parole di Genesi 1:2
function Main() {
  QuorelTesto.CambiaVersione(QuorelTesto.VersioneNome(1));
  var d = new ActiveXObject("Scripting.Dictionary");
  var m = QuorelTesto.Brano("Gn 1:2").match(/[A-Za-z]{3,}/g);
  for (var i = 0; i < m.length; i++) {
    var w = m[i].toLowerCase();
    if (d.Exists(w)) d.Item(w) = d(w) + 1; else d.Add(w, 1);
  }
  var righe = "";
  for (var e = new Enumerator(d); !e.atEnd(); e.moveNext())
    righe += e.item() + "=" + d(e.item()) + ", ";
  var chiavi = new VBArray(d.Keys()).toArray();
  try { nessuno(); } catch (x) { if (x.number != 0) righe += "errore"; }
  RTF.AggiungiRiga(righe + " (" + chiavi.length + ")");
  Editor.TestoRTF = RTF.Testo;
})js";

// Uses Dictionary, RegExp, For Each and On Error Resume Next, the VBScript counterparts of the
// JScript idioms above.
constexpr char kVBScriptClassico[] = "Option Explicit\r\n"
                                     "\r\n"
                                     "' Le parole di Genesi 1:2\r\n"
                                     "Sub Main()\r\n"
                                     "  Dim d, re, m, w, righe, k\r\n"
                                     "  QuorelTesto.CambiaVersione QuorelTesto.VersioneNome(1)\r\n"
                                     "  Set d = CreateObject(\"Scripting.Dictionary\")\r\n"
                                     "  Set re = New RegExp\r\n"
                                     "  re.Pattern = \"[A-Za-z]{3,}\"\r\n"
                                     "  re.Global = True\r\n"
                                     "  For Each m In re.Execute(QuorelTesto.Brano(\"Gn 1:2\"))\r\n"
                                     "    w = LCase(m.Value)\r\n"
                                     "    If d.Exists(w) Then d(w) = d(w) + 1 Else d.Add w, 1\r\n"
                                     "  Next\r\n"
                                     "  For Each k In d.Keys\r\n"
                                     "    righe = righe & k & \"=\" & d(k) & \", \"\r\n"
                                     "  Next\r\n"
                                     "  On Error Resume Next\r\n"
                                     "  Nessuno\r\n"
                                     "  If Err.Number <> 0 Then righe = righe & \"errore\"\r\n"
                                     "  On Error GoTo 0\r\n"
                                     "  RTF.AggiungiRiga righe & \" (\" & d.Count & \")\"\r\n"
                                     "  Editor.TestoRTF = RTF.Testo\r\n"
                                     "End Sub\r\n";

TEST_F(Esempi, AClassicMacroGivesTheSameTextInBothLanguages)
{
    const QString js = Esegui("classico.js", kJScriptClassico, TipoScript::JScript);
    EXPECT_TRUE(messaggi.messaggi.empty())
        << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    // The text must contain "luce=1, ". "errore (" shows that the call to a missing function was
    // caught rather than ending the script.
    EXPECT_TRUE(js.contains("luce=1, ")) << js.toStdString();
    EXPECT_TRUE(js.contains("errore (")) << js.toStdString();
    // This switches the close question off in the settings, instead of clearing the modified flag
    // as the earlier test does.
    contesto.Impostazioni().writeBool("", "ConfermaChiudere", false);
    area.closeAllSubWindows();
    const QString vbs = Esegui("classico.vbs", kVBScriptClassico, TipoScript::VBScript);
    EXPECT_TRUE(messaggi.messaggi.empty())
        << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    // Equal only if both languages walk the dictionary's keys in the same order.
    EXPECT_EQ(vbs, js);
}

// With two documents activated in turn, Editor works on the one activated last.
TEST_F(Esempi, EditorIsTheDocumentActivatedLast)
{
    Esegui("primo.js", "function Main() { Editor.Testo = 'primo'; }", TipoScript::JScript);
    // This script mentions no object, so no second window opens and only one is counted below.
    Esegui("nuovo.js", "function Main() { }", TipoScript::JScript);  // mentions no object: no window
    ASSERT_EQ(area.subWindowList().size(), 1);
    contesto.Impostazioni().writeBool("", "ConfermaChiudere", false);
    QMdiSubWindow* primo = area.subWindowList()[0];
    auto* secondo = new TfEditor(contesto, QChar(0) + QStringLiteral("Secondo"));
    secondo->MostraInArea();
    // Activated after secondo is shown, so primo is the document activated last.
    area.setActiveSubWindow(primo);
    Esegui("terzo.vbs", "Sub Main\r\n Editor.SelInizio = 0\r\n Editor.SelTesto = \"su \"\r\nEnd Sub",
           TipoScript::VBScript);
    // SelInizio 0 puts the caret at the start, and SelTesto inserts "su " there.
    EXPECT_EQ(TfEditor::DiFinestra(primo)->Editor().toPlainText(), "su primo");
    EXPECT_EQ(secondo->Editor().toPlainText(), "");
}

TEST_F(Esempi, TheObjectsFailuresReachTheScriptWithTheirProgId)
{
    const struct {
        const char* nome;
        const char* codice;
        TipoScript tipo;
        const char* inizio;
    } casi[] = {
        {"apri.js", "function Main() {\n  Editor.Apri('/nessuno/file.rtf');\n}", TipoScript::JScript,
         "Quorel.Editor:\n    Il file /nessuno/file.rtf non esiste.\nPosition:\n    Line: 2\n"},
        // A member reached without the object's name: the comment's mention adds the object.
        {"globale.js", "// Usa editor.\nfunction Main() {\n  apri('/nessuno/file.rtf');\n}", TipoScript::JScript,
         "Quorel.Editor:\n    Il file /nessuno/file.rtf non esiste.\nPosition:\n    Line: 3\n"},
        {"globale.vbs", "' Usa Editor.\r\nSub Main()\r\n  Apri \"/nessuno/file.rtf\"\r\nEnd Sub", TipoScript::VBScript,
         "Quorel.Editor:\n    Il file /nessuno/file.rtf non esiste.\nPosition:\n    Line: 3\n"},
        {"apri.vbs", "Sub Main()\r\n  Editor.Apri \"/nessuno/file.rtf\"\r\nEnd Sub", TipoScript::VBScript,
         "Quorel.Editor:\n    Il file /nessuno/file.rtf non esiste.\nPosition:\n    Line: 2\n"},
        {"slegato.vbs",
         "Sub Main()\r\n  Set t = CreateObject(\"Quorel.QuorelTesto\")\r\n  x = t.Brano(\"Gn 1:1\")\r\nEnd Sub",
         TipoScript::VBScript, "Quorel.QuorelTesto:\n    The QuorelTesto object has no text engine"},
        {"errato.vbs", "Sub Main()\r\n  Set t = CreateObject(\"Scripting.FileSystemObject\")\r\nEnd Sub",
         TipoScript::VBScript, "Microsoft VBScript runtime error:\n    ActiveX component can't create object"},
    };
    for (const auto& caso : casi) {
        messaggi.messaggi.clear();
        Esegui(caso.nome, caso.codice, caso.tipo);
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << caso.nome;
        // Only the start is compared, since each case fixes only the opening part of the text.
        EXPECT_TRUE(messaggi.messaggi[0].text.startsWith(caso.inizio)) << messaggi.messaggi[0].text.toStdString();
    }
}

}  // namespace
