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

constexpr char kJScript[] = R"(function Main() {
// Genesi 1:2 nell'editor
  QuorelTesto.CambiaVersione(QuorelTesto.VersioneNome(1));
  RTF.Aggiungi(QuorelTesto.Brano("Gn 1:2"));
  RTF.AggiungiRiga("Parole: " + QuorelTesto.nParole);
  Editor.TestoRTF = RTF.Testo;
})";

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

class Esempi : public ContestoOggetti {
protected:
    QString Scrivi(const std::string& nome, const std::string& testo) const
    {
        std::ofstream(dir.path() / nome, std::ios::binary) << testo;
        return QString::fromStdString((dir.path() / nome).string());
    }
    // Runs the script; the text of the editor window it wrote into.
    QString Esegui(const std::string& nome, const std::string& testo, TipoScript tipo)
    {
        DialoghiScript dialoghi;
        dialoghi.msgBox = [this](const QString& m, int p, const QString&) {
            domande.append(m + "/" + QString::number(p));
            return 1;
        };
        dialoghi.creaOggetto = [this](const QString& progId) { return CreaOggettoProgramma(contesto, progId); };
        TEsecutoreScript esecutore(dialoghi, OggettiProgramma(contesto));
        EXPECT_TRUE(esecutore.Esegui(Scrivi(nome, testo), tipo));
        return area.subWindowList().isEmpty()
                   ? QString()
                   : TfEditor::DiFinestra(area.subWindowList().last())->Editor().toPlainText();
    }

    QStringList domande;
};

TEST_F(Esempi, BothSamplesPutThePassageIntoANewEditorWindow)
{
    const QString js = Esegui("esempio.js", kJScript, TipoScript::JScript);
    EXPECT_TRUE(messaggi.messaggi.empty()) << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    EXPECT_TRUE(js.contains("E luce due.")) << js.toStdString();
    EXPECT_TRUE(js.contains("Parole: ")) << js.toStdString();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(TipoDi(area.subWindowList()[0]), TipoFinestra::Documento);
    // The script's document is closed without its save question.
    TfEditor::DiFinestra(area.subWindowList()[0])->Editor().document()->setModified(false);
    area.closeAllSubWindows();

    const QString vbs = Esegui("esempio.vbs", kVBScript, TipoScript::VBScript);
    EXPECT_TRUE(messaggi.messaggi.empty()) << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    EXPECT_EQ(vbs, js);
    EXPECT_EQ(domande, QStringList{"Errore 1/48"});
}

// With two documents activated in turn, Editor works on the one activated last.
TEST_F(Esempi, EditorIsTheDocumentActivatedLast)
{
    Esegui("primo.js", "function Main() { Editor.Testo = 'primo'; }", TipoScript::JScript);
    Esegui("nuovo.js", "function Main() { }", TipoScript::JScript);  // mentions no object: no window
    ASSERT_EQ(area.subWindowList().size(), 1);
    contesto.Impostazioni().writeBool("", "ConfermaChiudere", false);
    QMdiSubWindow* primo = area.subWindowList()[0];
    auto* secondo = new TfEditor(contesto, QChar(0) + QStringLiteral("Secondo"));
    secondo->MostraInArea();
    area.setActiveSubWindow(primo);
    Esegui("terzo.vbs", "Sub Main\r\n Editor.SelInizio = 0\r\n Editor.SelTesto = \"su \"\r\nEnd Sub", TipoScript::VBScript);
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
        {"slegato.vbs", "Sub Main()\r\n  Set t = CreateObject(\"Quorel.QuorelTesto\")\r\n  x = t.Brano(\"Gn 1:1\")\r\nEnd Sub",
         TipoScript::VBScript, "Quorel.QuorelTesto:\n    The QuorelTesto object has no text engine"},
        {"errato.vbs", "Sub Main()\r\n  Set t = CreateObject(\"Scripting.FileSystemObject\")\r\nEnd Sub",
         TipoScript::VBScript, "Microsoft VBScript runtime error:\n    ActiveX component can't create object"},
    };
    for (const auto& caso : casi) {
        messaggi.messaggi.clear();
        Esegui(caso.nome, caso.codice, caso.tipo);
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << caso.nome;
        EXPECT_TRUE(messaggi.messaggi[0].text.startsWith(caso.inizio)) << messaggi.messaggi[0].text.toStdString();
    }
}

}  // namespace
