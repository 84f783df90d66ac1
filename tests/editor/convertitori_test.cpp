// Documents of other formats: import into an untitled window that never writes over its source,
// export moved into place with the format's own extension, a file not of its format refused, and
// LibreOffice driven with its own profile, under the progress window, failures reported.
#include "app/progresso.h"
#include "editor/convertitori.h"
#include "editor/editor.h"
#include "editor/importa.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <iostream>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace {

// A stand-in for LibreOffice: records its arguments, then "converts" into --outdir a Word file
// (a zip's signature and RTF) to RTF by leaving the signature out and RTF to anything by putting
// it in; or fails; or fails as LibreOffice does, ending well with its reason among warnings of
// other things; or hangs as LibreOffice's starter can, with a process of its own that it waits
// for; or converts and leaves such a process running. The variable QUOREL_PROVA_SOFFICE says
// which; the ids of the processes go into "$0.processi".
std::string ScriviSoffice(const std::filesystem::path& dir)
{
    const std::filesystem::path programma = dir / "soffice";
    std::ofstream(programma) << "#!/bin/sh\n"
                                "printf '%s\\n' \"$@\" > \"$0.argomenti\"\n"
                                "case \"$QUOREL_PROVA_SOFFICE\" in fallisce) exit 1;;\n"
                                "  rumore) echo 'javaldx: Could not find a Java Runtime Environment!' >&2\n"
                                "    echo 'Warning: failed to launch javaldx - java may not function correctly' >&2\n"
                                "    echo 'Error: source file could not be loaded'; exit 0;;\n"
                                "  aspetta) sleep 300 & echo $$ $! > \"$0.processi\"; wait; exit 0;;\n"
                                "  lascia) sleep 300 & echo $$ $! > \"$0.processi\";; esac\n"
                                "out=; ext=; src=\n"
                                "while [ $# -gt 0 ]; do case \"$1\" in\n"
                                "  --outdir) out=\"$2\"; shift;; --convert-to) ext=\"$2\"; shift;;\n"
                                "  -*) ;; *) src=\"$1\";; esac; shift; done\n"
                                "mkdir -p \"$out\"; b=$(basename \"$src\"); f=\"$out/${b%.*}.$ext\"\n"
                                "if [ \"$ext\" = rtf ]; then tail -c +5 \"$src\" > \"$f\"; "
                                "else { printf 'PK\\003\\004'; cat \"$src\"; } > \"$f\"; fi\n";
    std::filesystem::permissions(programma, std::filesystem::perms::owner_all);
    return programma.string();
}

const std::string kZip("PK\x03\x04", 4);

// Whether a process is over: gone, or a zombie waiting to be reaped. A process sent SIGKILL may
// take a moment to go, which it is given; one left running never goes.
bool Finito(const std::string& pid)
{
    const auto finito = [&pid] {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string riga;
        if (!std::getline(stat, riga))
            return true;
        const std::size_t fine = riga.rfind(')');
        return fine != std::string::npos && riga.compare(fine + 1, 3, " Z ") == 0;
    };
    for (int volta = 0; volta < 1000; ++volta) {
        if (finito())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The ids the stand-in wrote of its processes.
std::vector<std::string> Processi(const std::string& soffice)
{
    std::ifstream file(soffice + ".processi");
    std::vector<std::string> processi;
    for (std::string pid; file >> pid;)
        processi.push_back(pid);
    EXPECT_EQ(processi.size(), 2u);
    return processi;
}

// Runs `conversione` against a stand-in that hangs; once the progress window shows, `durante`
// acts as the user or the program does. The ids of the stand-in's processes, each of which must be
// over by the time the conversion returns.
std::vector<std::string> Appesa(const std::string& soffice, TfProgresso& progresso,
                                const std::function<void()>& conversione, const std::function<void()>& durante)
{
    std::filesystem::remove(soffice + ".processi");
    qputenv("QUOREL_PROVA_SOFFICE", "aspetta");
    bool fatto = false;
    const QObject vivo;  // no look goes on after the conversion
    std::function<void()> guarda;
    guarda = [&] {
        if (progresso.isVisible() && std::filesystem::exists(soffice + ".processi")) {
            fatto = true;
            durante();
        } else {
            QTimer::singleShot(20, &vivo, guarda);
        }
    };
    QTimer::singleShot(0, &vivo, guarda);
    conversione();
    qunsetenv("QUOREL_PROVA_SOFFICE");
    EXPECT_TRUE(fatto) << "the progress window showed while the converter worked";
    EXPECT_FALSE(progresso.isVisible());
    return Processi(soffice);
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
    Scrivi("-lettera.docx", kZip + "{\\rtf1\\ansi\\pard Caro amico\\par}");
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

    qputenv("QUOREL_PROVA_SOFFICE", "fallisce");
    messaggi.messaggi.clear();
    file.risposta = Percorso("-lettera.docx");
    EXPECT_EQ(ImportaDocumento(contesto, lo), nullptr);
    file.risposta = Percorso("lettera.docx");
    EXPECT_FALSE(editor->FileEsporta(lo));
    EXPECT_NE(Leggi("lettera.docx").find("Caro amico"), std::string::npos) << "the old file stays";
    EXPECT_EQ(messaggi.messaggi.size(), 2u);
    qunsetenv("QUOREL_PROVA_SOFFICE");
}

// A conversion that fails says what failed and why, in the program's words with LibreOffice's own
// reason, and nothing of what LibreOffice writes about other things (its Java, for one).
TEST_F(Convertire, AFailedConversionSaysWhyWithoutLibreOfficesOtherWords)
{
    const std::string soffice = ScriviSoffice(dir.path());
    const Convertitori lo{QString::fromStdString(soffice)};
    Scrivi("lettera.docx", kZip + "{\\rtf1\\ansi\\pard Caro amico\\par}");
    const struct {
        const char* modo;
        QString motivo;
    } casi[] = {
        {"rumore", "LibreOffice did not convert lettera.docx: source file could not be loaded"},
        {"fallisce", "LibreOffice ended without converting lettera.docx (exit code 1)"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.modo);
        qputenv("QUOREL_PROVA_SOFFICE", caso.modo);
        messaggi.messaggi.clear();
        file.risposta = Percorso("lettera.docx");
        EXPECT_EQ(ImportaDocumento(contesto, lo), nullptr);
        ASSERT_EQ(messaggi.messaggi.size(), 1u);
        EXPECT_EQ(messaggi.messaggi[0].text, TestoInterfaccia(2220) + "\n(" + caso.motivo + ")");
        EXPECT_FALSE(messaggi.messaggi[0].text.contains("java", Qt::CaseInsensitive));
    }
    qunsetenv("QUOREL_PROVA_SOFFICE");
}

// A converter that does not answer leaves the program working: past a second the progress window
// shows, and its Close, or the program leaving, ends the conversion, every process of it included.
// The window being exported may go meanwhile. A converter that ends leaves no process behind.
TEST_F(Convertire, AConverterThatHangsIsEndedWithItsProcesses)
{
    const std::string soffice = ScriviSoffice(dir.path());
    const Convertitori lo{QString::fromStdString(soffice)};
    TfProgresso progresso(nullptr, &area, nullptr);
    contesto.ImpostaProgresso(&progresso);
    Scrivi("lettera.docx", kZip + "{\\rtf1\\ansi\\pard Caro amico\\par}");
    Scrivi("vecchia.docx", "vecchia");
    const auto chiudi = [&progresso] {
        auto* bottone = progresso.findChild<QPushButton*>("bChiudi");
        QTest::mouseClick(bottone, Qt::LeftButton);
    };
    QPointer<TfEditor> editor = new TfEditor(contesto, QChar(0) + QString("doc"));
    area.addSubWindow(editor);
    editor->CaricaRTF("{\\rtf1\\ansi\\pard Uno\\par}");
    editor->ImpostaModificato(false);

    // The program leaving its loops leaves them marked to end: its own loop, run and left,
    // clears that for the next waits.
    const auto riprendi = [] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    };
    const struct {
        const char* caso;
        std::function<void()> durante;
        bool esce;
    } modi[] = {
        {"Close", chiudi, false},
        {"the program leaves", [] { QCoreApplication::exit(0); }, true},
    };
    for (const auto& modo : modi) {
        SCOPED_TRACE(modo.caso);
        messaggi.messaggi.clear();
        file.risposta = Percorso("lettera.docx");
        std::optional<TfEditor*> aperto;
        for (const std::string& pid : Appesa(
                 soffice, progresso, [&] { aperto = ImportaDocumento(contesto, lo); }, modo.durante))
            EXPECT_TRUE(Finito(pid)) << pid;
        EXPECT_EQ(aperto, nullptr);
        if (modo.esce)
            riprendi();
        file.risposta = Percorso("vecchia.docx");
        bool esportato = true;
        for (const std::string& pid : Appesa(
                 soffice, progresso, [&] { esportato = editor->FileEsporta(lo); }, modo.durante))
            EXPECT_TRUE(Finito(pid)) << pid;
        EXPECT_FALSE(esportato);
        EXPECT_EQ(Leggi("vecchia.docx"), "vecchia");
        EXPECT_TRUE(messaggi.messaggi.empty()) << "the user, or the program, ended it";
        if (modo.esce)
            riprendi();
    }

    // The editor closed while its export waits: the export ends, and the window goes after it.
    file.risposta = Percorso("vecchia.docx");
    Appesa(
        soffice, progresso, [&] { editor->FileEsporta(lo); },
        [&] {
            editor->parentWidget()->close();
            chiudi();
        });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());

    // A converter that ends, leaving a process of its own running: that one goes too.
    qputenv("QUOREL_PROVA_SOFFICE", "lascia");
    std::filesystem::remove(soffice + ".processi");
    file.risposta = Percorso("lettera.docx");
    TfEditor* letto = ImportaDocumento(contesto, lo);
    qunsetenv("QUOREL_PROVA_SOFFICE");
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->Editor().toPlainText().trimmed(), "Caro amico");
    for (const std::string& pid : Processi(soffice))
        EXPECT_TRUE(Finito(pid)) << pid;
    letto->ImpostaModificato(false);
    contesto.ImpostaProgresso(nullptr);
}

// A file that is not of the format its name says is refused before any conversion, the warning
// naming it; nothing opens and the converter never runs.
TEST_F(Convertire, AFileNotOfItsFormatIsRefused)
{
    const std::string soffice = ScriviSoffice(dir.path());
    const Convertitori lo{QString::fromStdString(soffice)};
    std::string casuale;
    for (int i = 0; i < 600; ++i)
        casuale += static_cast<char>((i * 37 + 11) % 256);
    const struct {
        const char* nome;
        std::string byte;
    } casi[] = {
        {"immagine.docx", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"casuale.doc", casuale},
        {"casuale.wpd", casuale},
        {"casuale.odt", casuale},
        {"casuale.html", casuale},
        {"casuale.txt", casuale},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::remove(soffice + ".argomenti");
        Scrivi(caso.nome, caso.byte);
        messaggi.messaggi.clear();
        file.risposta = Percorso(caso.nome);
        const int finestre = static_cast<int>(area.subWindowList().size());
        EXPECT_EQ(ImportaDocumento(contesto, lo), nullptr);
        EXPECT_EQ(area.subWindowList().size(), finestre);
        ASSERT_EQ(messaggi.messaggi.size(), 1u);
        EXPECT_EQ(messaggi.messaggi[0].text,
                  TestoInterfaccia(2220) + "\n(" + Percorso(caso.nome) + ": Format invalid)");
        EXPECT_FALSE(std::filesystem::exists(soffice + ".argomenti")) << "the converter never ran";
    }
    // The formats' own beginnings pass: an old Word file, and RTF saved as .doc.
    qputenv("QUOREL_PROVA_SOFFICE", "");
    for (const std::string& inizio : {std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), std::string("{\\rtf")}) {
        Scrivi("vero.doc", inizio + "{\\rtf1\\ansi\\pard Testo\\par}");
        messaggi.messaggi.clear();
        file.risposta = Percorso("vero.doc");
        ImportaDocumento(contesto, lo);
        EXPECT_TRUE(std::filesystem::exists(soffice + ".argomenti"));
        for (const auto& m : messaggi.messaggi)
            EXPECT_FALSE(m.text.contains("Format invalid"));
    }
    qunsetenv("QUOREL_PROVA_SOFFICE");
    for (QMdiSubWindow* w : area.subWindowList())
        if (auto* e = qobject_cast<TfEditor*>(w->widget()))
            e->ImpostaModificato(false);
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

// With LibreOffice installed and QUOREL_LIBREOFFICE set: a document in fonts that LibreOffice reads
// as Shift-JIS and GBK ones, exported as Word and imported again, keeps its letters, its table
// cell and its bullets. LibreOffice takes a byte from 0x80 up in such a font as the start of a
// character, also the bullet of a list item, whatever font the list gives it.
TEST_F(Convertire, OtherCodePagesAndBulletsThroughLibreOffice)
{
    const QString soffice = Convertitori::TrovaSoffice();
    if (soffice.isEmpty() || qEnvironmentVariableIsEmpty("QUOREL_LIBREOFFICE"))
        GTEST_SKIP() << "LibreOffice round trip not asked for";
    const Convertitori lo(soffice);
    TfEditor* sorgente = new TfEditor(contesto, QChar(0) + QString("sorgente"));
    sorgente->CaricaRTF("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset128 Times New Roman;}"
                        "{\\f1\\fnil\\fcharset134 SimSun;}{\\f2\\fnil\\fcharset2 Symbol;}}\\f0 Link\\u246?ping, a "
                        "character\\u8217?s\\par"
                        "\\trowd\\cellx2000\\cellx4000 cell \\u8230?\\cell two\\cell\\row\\pard"
                        "\\f1 \\u21152?\\u20837?\\u8220?\\u20877?\\u35797?\\u8221?\\u35774?\\u32622?\\par"
                        "\\f0{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'b7}}first\\par second\\par}");
    file.risposta = Percorso("andata.doc");
    ASSERT_TRUE(sorgente->FileEsporta(lo))
        << (messaggi.messaggi.empty() ? "" : messaggi.messaggi[0].text.toStdString());
    TfEditor* letto = ImportaDocumento(contesto, lo);
    ASSERT_NE(letto, nullptr);
    const QString testo = letto->Editor().toPlainText();
    for (const char* parte :
         {"Link\xc3\xb6ping, a character\xe2\x80\x99s", "cell \xe2\x80\xa6\ttwo",
          "\xe5\x8a\xa0\xe5\x85\xa5\xe2\x80\x9c\xe5\x86\x8d\xe8\xaf\x95\xe2\x80\x9d\xe8\xae\xbe\xe7\xbd\xae",
          "\xe2\x80\xa2\tfirst", "\xe2\x80\xa2\tsecond"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(parte))) << parte << "\n" << testo.toStdString();
    for (TfEditor* e : {sorgente, letto})
        e->ImpostaModificato(false);
    delete sorgente;
}
