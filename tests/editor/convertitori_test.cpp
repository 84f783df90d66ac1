// Documents of other formats: import into an untitled window that never writes over its source,
// export moved into place with the format's own extension, and LibreOffice driven with its own
// profile, a time-out and failures reported.
#include "editor/convertitori.h"
#include "editor/editor.h"
#include "editor/importa.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QFile>

#include <iostream>

#include <filesystem>
#include <fstream>

namespace {

// A stand-in for LibreOffice: records its arguments, then "converts" by copying the source
// under the new extension into --outdir, or fails, or hangs, as the variable QUOREL_PROVA_SOFFICE
// says.
std::string ScriviSoffice(const std::filesystem::path& dir)
{
    const std::filesystem::path programma = dir / "soffice";
    std::ofstream(programma) << "#!/bin/sh\n"
                                "printf '%s\\n' \"$@\" > \"$0.argomenti\"\n"
                                "case \"$QUOREL_PROVA_SOFFICE\" in fallisce) exit 1;; aspetta) exec sleep 30;; esac\n"
                                "out=; ext=; src=\n"
                                "while [ $# -gt 0 ]; do case \"$1\" in\n"
                                "  --outdir) out=\"$2\"; shift;; --convert-to) ext=\"$2\"; shift;;\n"
                                "  -*) ;; *) src=\"$1\";; esac; shift; done\n"
                                "mkdir -p \"$out\"; b=$(basename \"$src\"); cp \"$src\" \"$out/${b%.*}.$ext\"\n";
    std::filesystem::permissions(programma, std::filesystem::perms::owner_all);
    return programma.string();
}

int Voci(const std::filesystem::path& dir)
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

}  // namespace

using Convertire = EditorFixture;

TEST_F(Convertire, WithoutLibreOfficeQtsOwnFormatsRemain)
{
    const Convertitori qt{QString()};
    EXPECT_EQ(qt.Filtro(false), "OpenDocument (*.odt);;HTML (*.html);;Markdown (*.md);;Text (*.txt)");
    EXPECT_EQ(qt.Filtro(true), "HTML (*.html *.htm);;Markdown (*.md *.markdown);;Text (*.txt)");
    EXPECT_EQ(qt.FormatoDi("a.DOCX", true), nullptr);
    const Convertitori lo{"/usr/bin/soffice"};
    ASSERT_NE(lo.FormatoDi("a.DOCX", true), nullptr);
    EXPECT_EQ(lo.FormatoDi("a.DOCX", true)->estensione, "docx");
    EXPECT_EQ(lo.FormatoDi("a.wpd", false), nullptr);
}

// The export writes the file type chosen (by the name's extension when none is), adds its
// extension to a name without one, and replaces an old file whole; nothing is left beside.
TEST_F(Convertire, ExportGetsItsExtensionAndReplacesTheFileWhole)
{
    const Convertitori qt{QString()};
    TfEditor* editor = new TfEditor(contesto, QChar(0) + QString("doc"));
    editor->CaricaRTF("{\\rtf1\\ansi\\pard Uno {\\b due}\\par}");
    std::filesystem::create_directories(dir.path() / "uscita");
    const struct {
        const char* scelto;
        const char* scritto;
        const char* contiene;
        QString tipo = {};  // the file type chosen in the dialog
    } casi[] = {
        {"uscita/a.html", "uscita/a.html", "font-weight:700;\">due"},
        {"uscita/b.md", "uscita/b.md", "**due**"},
        {"uscita/c.txt", "uscita/c.txt", "Uno due"},
        {"uscita/d.odt", "uscita/d.odt", "PK"},
        {"uscita/e.rtf", "uscita/e.rtf.odt", "PK"},
        {"uscita/exp1", "uscita/exp1.html", "font-weight:700;\">due", "HTML (*.html)"},
        {"uscita/f.txt", "uscita/f.txt", "**due**", "Markdown (*.md)"},
    };
    Scrivi("uscita/a.html", "old");
    for (const auto& c : casi) {
        file.risposta = Percorso(c.scelto);
        file.filtro = c.tipo;
        ASSERT_TRUE(editor->FileEsporta(qt)) << c.scelto;
        EXPECT_NE(Leggi(c.scritto).find(c.contiene), std::string::npos) << c.scelto << ": " << Leggi(c.scritto);
    }
    EXPECT_EQ(Voci(dir.path() / "uscita"), 7);
    EXPECT_TRUE(messaggi.messaggi.empty());

    file.risposta = Percorso("manca/x.html");
    EXPECT_FALSE(editor->FileEsporta(qt));
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_TRUE(messaggi.messaggi[0].text.startsWith("The document could not be converted."));
    editor->ImpostaModificato(false);
    delete editor;
}

// An imported document is untitled: saving it asks for a name and never writes RTF over the
// file it came from. A failed conversion opens nothing and says so.
TEST_F(Convertire, ImportOpensAnUntitledDocumentAndNeverWritesOverItsSource)
{
    const Convertitori qt{QString()};
    Scrivi("pagina.html", "<p>Uno <b>due</b></p>");
    file.risposta = Percorso("pagina.html");
    TfEditor* editor = ImportaDocumento(contesto, qt);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Editor().toPlainText(), "Uno due");
    EXPECT_EQ(editor->windowTitle(), "pagina.html");
    EXPECT_TRUE(editor->Documento().isEmpty());
    EXPECT_FALSE(editor->Modificato());
    file.risposta.clear();
    file.volte = 0;
    editor->Editor().insertPlainText("x");
    EXPECT_FALSE(editor->FileSalva());
    EXPECT_EQ(file.volte, 1) << "save asks for a name";
    EXPECT_EQ(Leggi("pagina.html"), "<p>Uno <b>due</b></p>");
    editor->ImpostaModificato(false);

    for (const char* nome : {"manca.html", "foglio.xyz"}) {
        Scrivi("foglio.xyz", "x");
        messaggi.messaggi.clear();
        file.risposta = Percorso(nome);
        const int finestre = static_cast<int>(area.subWindowList().size());
        EXPECT_EQ(ImportaDocumento(contesto, qt), nullptr) << nome;
        EXPECT_EQ(area.subWindowList().size(), finestre) << nome;
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << nome;
        EXPECT_TRUE(messaggi.messaggi[0].text.startsWith("The document could not be converted.")) << nome;
    }
}

TEST_F(Convertire, LibreOfficeRunsWithItsOwnProfileAndFailuresAreReported)
{
    const std::string soffice = ScriviSoffice(dir.path());
    Convertitori lo{QString::fromStdString(soffice)};
    Scrivi("-lettera.docx", "{\\rtf1\\ansi\\pard Caro amico\\par}");
    file.risposta = Percorso("-lettera.docx");
    qputenv("QUOREL_PROVA_SOFFICE", "");
    TfEditor* editor = ImportaDocumento(contesto, lo);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Editor().toPlainText().trimmed(), "Caro amico");
    std::ifstream registro(soffice + ".argomenti");
    std::vector<std::string> argomenti;
    for (std::string riga; std::getline(registro, riga);)
        argomenti.push_back(riga);
    ASSERT_EQ(argomenti.size(), 8u);
    EXPECT_EQ(argomenti[0].rfind("-env:UserInstallation=file:///", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(argomenti.begin() + 1, argomenti.begin() + 5),
              (std::vector<std::string>{"--headless", "--norestore", "--convert-to", "rtf"}));
    // The source goes in under a name of ours, never one that reads as an option.
    EXPECT_EQ(std::filesystem::path(argomenti[7]).filename(), "documento.docx");

    file.risposta = Percorso("lettera.docx");
    ASSERT_TRUE(editor->FileEsporta(lo));
    EXPECT_NE(Leggi("lettera.docx").find("Caro amico"), std::string::npos);
    editor->ImpostaModificato(false);

    const struct {
        const char* caso;
        const char* modo;
    } guasti[] = {{"fails", "fallisce"}, {"hangs", "aspetta"}};
    lo.AttesaMs = 1000;
    for (const auto& g : guasti) {
        qputenv("QUOREL_PROVA_SOFFICE", g.modo);
        messaggi.messaggi.clear();
        file.risposta = Percorso("-lettera.docx");
        EXPECT_EQ(ImportaDocumento(contesto, lo), nullptr) << g.caso;
        file.risposta = Percorso("lettera.docx");
        EXPECT_FALSE(editor->FileEsporta(lo)) << g.caso;
        EXPECT_NE(Leggi("lettera.docx").find("Caro amico"), std::string::npos) << g.caso << ": the old file stays";
        EXPECT_EQ(messaggi.messaggi.size(), 2u) << g.caso;
    }
    qunsetenv("QUOREL_PROVA_SOFFICE");
}

// With LibreOffice installed and QUOREL_LIBREOFFICE set: a Word document read in, written out
// as Word again and read back keeps its text and its character formats. Each conversion starts
// LibreOffice, which takes many seconds: the test is left out of ordinary runs.
TEST_F(Convertire, WordRoundTripThroughLibreOffice)
{
    const QString soffice = Convertitori::TrovaSoffice();
    if (soffice.isEmpty() || qEnvironmentVariableIsEmpty("QUOREL_LIBREOFFICE"))
        GTEST_SKIP() << "LibreOffice round trip not asked for";
    const Convertitori lo(soffice);
    TfEditor* sorgente = new TfEditor(contesto, QChar(0) + QString("sorgente"));
    sorgente->CaricaRTF("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green128\\blue0;}"
                        "\\pard\\qc\\f0\\fs32 Titolo\\par\\pard\\fs24 Testo {\\b grassetto}, {\\i corsivo}, "
                        "{\\ul sottolineato}, {\\cf1\\ul Giovanni 3:16}, \\'e0\\'e8\\'ec.\\par"
                        "\\pard\\li720 Rientrato\\par}");
    file.risposta = Percorso("andata.docx");
    ASSERT_TRUE(sorgente->FileEsporta(lo))
        << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    TfEditor* letto = ImportaDocumento(contesto, lo);
    ASSERT_NE(letto, nullptr);
    file.risposta = Percorso("ritorno.docx");
    ASSERT_TRUE(letto->FileEsporta(lo));
    TfEditor* ancora = ImportaDocumento(contesto, lo);
    ASSERT_NE(ancora, nullptr);
    const QString testo = ancora->Editor().toPlainText();
    EXPECT_TRUE(testo.contains(QString::fromUtf8("Testo grassetto, corsivo, sottolineato, Giovanni 3:16, àèì.")))
        << testo.toStdString();
    const auto formato = [&](const QString& parola) {
        ancora->Editor().select(static_cast<int>(testo.indexOf(parola)),
                                static_cast<int>(testo.indexOf(parola) + parola.size()));
        return ancora->Formato();
    };
    EXPECT_TRUE(formato("grassetto").grassetto);
    EXPECT_TRUE(formato("corsivo").corsivo);
    EXPECT_TRUE(formato("sottolineato").sottolineato);
    EXPECT_EQ(formato("Titolo").allineamento, Allineamento::Centro);
    const platform::RichTextView::CharInfo link =
        ancora->Editor().formatAt(static_cast<int>(testo.indexOf("Giovanni")) + 1);
    EXPECT_EQ(link.color, QColor(0, 128, 0));
    EXPECT_TRUE(link.underline);
    std::cout << ancora->Editor().rtf() << "\n";
    for (TfEditor* e : {sorgente, letto, ancora})
        e->ImpostaModificato(false);
    delete sorgente;
}
