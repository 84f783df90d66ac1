// The document window: how it reads and writes files and notes, and when it lets itself close.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/collezione.h"
#include "platform/disk/fileio.h"
#include "platform/ui/formattext.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/giricaricamento.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const std::string kRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}\\pard\\plain\\f0 Uno {\\b due} tre.\\par}";

TfEditor* Apri(ContestoApplicazione& contesto, const QString& percorso)
{
    TfEditor* editor = ApriDocumento(contesto, percorso);
    EXPECT_NE(editor, nullptr);
    return editor;
}

// Files larger than `byte` cannot be written while the object lives, as on a full disk; the
// limit holds for root too.
class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &prima_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = prima_;
        limite.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoPieno()
    {
        setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }

private:
    rlimit prima_{};
    void (*segnale_)(int) = nullptr;
};

}  // namespace

using Editor = EditorFixture;

// What a save writes: the format the file was read in (plain text for a script), whatever the name
// ends with; plain text keeps the coding and the line ends it was read with.
TEST_F(Editor, SaveWritesTheFormatOfTheNameAndKeepsThePlainTextCoding)
{
    struct Caso {
        const char* nome;
        std::string contenuto;
        TipoFinestra tipo;
        std::string atteso;  // after `digitato` is typed at the end; "{\rtf" for an RTF file
        QString digitato = QStringLiteral(" più");
    };
    const Caso casi[] = {
        {"utf8.txt", "Citt\xC3\xA0\nfine", TipoFinestra::Documento, "Citt\xC3\xA0\nfine pi\xC3\xB9"},
        {"ansi.txt", "Citt\xE0\r\nfine", TipoFinestra::Documento, "Citt\xE0\r\nfine pi\xF9"},
        {"ansi.txt, Greek typed", "Citt\xE0", TipoFinestra::Documento,
         "Citt\xC3\xA0 \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82", QStringLiteral(" λόγος")},
        {"nbsp.txt",
         "a\xC2\xA0"
         "b",
         TipoFinestra::Documento,
         "a\xC2\xA0"
         "b pi\xC3\xB9"},
        {"maiuscolo.TXT", "testo", TipoFinestra::Documento, "testo pi\xC3\xB9"},
        {"note.md", "# Titolo\n", TipoFinestra::Documento, "# Titolo\n pi\xC3\xB9"},
        {"pagina.html", "<p>a</p>", TipoFinestra::Documento, "<p>a</p> pi\xC3\xB9"},
        {"rtf.txt", kRtf, TipoFinestra::Documento, "{\\rtf"},
        {"script.vbs", "MsgBox 1", TipoFinestra::Script, "MsgBox 1 pi\xC3\xB9"},
        {"doc.rtf", kRtf, TipoFinestra::Documento, "{\\rtf"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const std::string nome = std::string(caso.nome).substr(0, std::string(caso.nome).find(','));
        Scrivi(nome, caso.contenuto);
        TfEditor* editor = Apri(contesto, Percorso(nome));
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->Modificato());
        editor->ImpostaTipo(caso.tipo);
        Digita(*editor, caso.digitato);
        ASSERT_TRUE(editor->FileSalva());
        EXPECT_FALSE(editor->Modificato());
        const std::string scritto = Leggi(nome);
        if (caso.atteso == "{\\rtf") {
            EXPECT_TRUE(scritto.starts_with("{\\rtf")) << scritto;
            EXPECT_NE(scritto.find("pi\xF9"), std::string::npos) << scritto;
        } else {
            EXPECT_EQ(scritto, caso.atteso);
        }
        editor->FileChiudi();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A write that fails leaves the old file whole, says so, keeps the document modified, and does not
// change what a later save writes.
TEST_F(Editor, FailedSaveKeepsTheOldBytesAndTheChanges)
{
    Scrivi("doc.rtf", kRtf);
    TfEditor* editor = Apri(contesto, Percorso("doc.rtf"));
    ASSERT_NE(editor, nullptr);
    Digita(*editor, QString(4000, 'x'));
    {
        DiscoPieno disco(1024);
        EXPECT_FALSE(editor->FileSalva());
    }
    EXPECT_EQ(Leggi("doc.rtf"), kRtf);
    EXPECT_TRUE(editor->Modificato());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(messaggi.messaggi[0].text.contains(Percorso("doc.rtf")));

    EXPECT_TRUE(editor->FileSalva());
    EXPECT_TRUE(Leggi("doc.rtf").starts_with("{\\rtf"));
    EXPECT_FALSE(editor->Modificato());
}

// A failed save says why, as the system told it: a read-only file (which is not replaced), a
// read-only disk, a full one.
TEST_F(Editor, AFailedSaveSaysWhy)
{
    struct Caso {
        const char* nome;
        int motivo;
        std::function<void()> guasto;
    };
    const Caso casi[] = {
        {"read-only file", 2154,
         [&] { std::filesystem::permissions(dir.path() / "doc.rtf", std::filesystem::perms(0444)); }},
        {"read-only disk", 2153, [] { platform::injectReadOnly(true); }},
        {"full disk", 2152, [] { platform::injectFault(1, true); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::remove(dir.path() / "doc.rtf");
        Scrivi("doc.rtf", kRtf);
        TfEditor* editor = Apri(contesto, Percorso("doc.rtf"));
        ASSERT_NE(editor, nullptr);
        Digita(*editor, "!");
        messaggi.messaggi.clear();
        caso.guasto();
        EXPECT_FALSE(editor->FileSalva());
        platform::injectReadOnly(false);
        platform::injectFault(0, false);
        EXPECT_EQ(Leggi("doc.rtf"), kRtf);
        EXPECT_TRUE(editor->Modificato());
        ASSERT_EQ(messaggi.messaggi.size(), 1u);
        EXPECT_TRUE(
            messaggi.messaggi[0].text.startsWith(platform::formatText(TestoInterfaccia(2141), Percorso("doc.rtf"))));
        EXPECT_TRUE(messaggi.messaggi[0].text.endsWith(' ' + TestoInterfaccia(caso.motivo)))
            << messaggi.messaggi[0].text.toStdString();
        impostazioni.writeBool("", "ConfermaChiudere", false);
        editor->FileChiudi();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        impostazioni.writeBool("", "ConfermaChiudere", true);
    }
}

// A Save As that fails leaves the window as it was: its name, and its next save still goes to the
// file it came from.
TEST_F(Editor, AFailedSaveAsKeepsTheWindowsName)
{
    Scrivi("doc.rtf", kRtf);
    TfEditor* editor = Apri(contesto, Percorso("doc.rtf"));
    ASSERT_NE(editor, nullptr);
    Digita(*editor, "!");
    const QString titolo = editor->windowTitle();
    file.risposta = Percorso("altro.rtf");
    platform::injectFault(1, true);
    EXPECT_FALSE(editor->FileSalvaCome());
    platform::injectFault(0, false);
    EXPECT_EQ(editor->windowTitle(), titolo);
    EXPECT_EQ(editor->Documento(), Percorso("doc.rtf"));
    EXPECT_TRUE(editor->Modificato());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "altro.rtf"));
    ASSERT_TRUE(editor->FileSalva());
    EXPECT_NE(Leggi("doc.rtf").find('!'), std::string::npos);
}

// Two windows on one file, or a file another program wrote: a save asks before it writes over
// what was written since the window read or saved the file; No keeps the file and the changes.
TEST_F(Editor, ASaveAsksBeforeWritingOverNewerWork)
{
    Scrivi("doc.rtf", kRtf);
    TfEditor* primo = Apri(contesto, Percorso("doc.rtf"));
    ASSERT_NE(primo, nullptr);
    Digita(*primo, "primo");

    TfEditor* secondo = NuovoDocumento(contesto);
    Digita(*secondo, "secondo");
    file.risposta = Percorso("doc.rtf");
    messaggi.risposta = platform::MessageAnswer::No;
    EXPECT_FALSE(secondo->FileSalvaCome());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, platform::formatText(TestoInterfaccia(2149), Percorso("doc.rtf")));
    EXPECT_EQ(messaggi.messaggi[0].defaultAnswer, platform::MessageAnswer::No);
    EXPECT_EQ(Leggi("doc.rtf"), kRtf);
    messaggi.risposta = platform::MessageAnswer::Yes;
    ASSERT_TRUE(secondo->FileSalvaCome());
    const std::string salvato = Leggi("doc.rtf");
    EXPECT_NE(salvato.find("secondo"), std::string::npos);

    messaggi.messaggi.clear();
    messaggi.risposta = platform::MessageAnswer::No;
    EXPECT_FALSE(primo->FileSalva());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, platform::formatText(TestoInterfaccia(2148), Percorso("doc.rtf")));
    EXPECT_EQ(messaggi.messaggi[0].defaultAnswer, platform::MessageAnswer::No);
    EXPECT_EQ(Leggi("doc.rtf"), salvato);
    EXPECT_TRUE(primo->Modificato());

    // The window that saved last writes again without a word; so does one whose file nobody
    // touched since.
    messaggi.messaggi.clear();
    Digita(*secondo, " ancora");
    EXPECT_TRUE(secondo->FileSalva());
    EXPECT_TRUE(messaggi.messaggi.empty());

    // Another program writes the file in place, the same size.
    Scrivi("esterno.txt", "abc");
    TfEditor* terzo = Apri(contesto, Percorso("esterno.txt"));
    ASSERT_NE(terzo, nullptr);
    Digita(*terzo, "!");
    struct stat prima { };
    ::stat((dir.path() / "esterno.txt").c_str(), &prima);
    do
        Scrivi("esterno.txt", "xyz");
    while ([&] {
        struct stat dopo { };
        ::stat((dir.path() / "esterno.txt").c_str(), &dopo);
        return dopo.st_mtim.tv_sec == prima.st_mtim.tv_sec && dopo.st_mtim.tv_nsec == prima.st_mtim.tv_nsec;
    }());
    EXPECT_FALSE(terzo->FileSalva());
    EXPECT_EQ(Leggi("esterno.txt"), "xyz");
    EXPECT_EQ(messaggi.messaggi.size(), 1u);
    messaggi.risposta = platform::MessageAnswer::Yes;
    EXPECT_TRUE(primo->FileSalva());
    EXPECT_TRUE(terzo->FileSalva());
    EXPECT_EQ(Leggi("esterno.txt"), "abc!");
    EXPECT_NE(Leggi("doc.rtf").find("primo"), std::string::npos);
}

// A document opened read-only does not offer its own file to Save as, and writes over it only
// after a plain question.
TEST_F(Editor, SaveAsOfAReadOnlyDocumentAsksBeforeItsOwnFile)
{
    const std::string tronco = kRtf.substr(0, kRtf.size() - 12);
    Scrivi("tronco.rtf", tronco);
    TfEditor* editor = Apri(contesto, Percorso("tronco.rtf"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Editor().isReadOnly());
    messaggi.messaggi.clear();
    messaggi.risposta = platform::MessageAnswer::No;
    file.risposta = Percorso("tronco.rtf");
    EXPECT_FALSE(editor->FileSalva());
    EXPECT_TRUE(file.proposto.isEmpty());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, platform::formatText(TestoInterfaccia(2156), Percorso("tronco.rtf")));
    EXPECT_EQ(messaggi.messaggi[0].defaultAnswer, platform::MessageAnswer::No);
    EXPECT_EQ(Leggi("tronco.rtf"), tronco);
    EXPECT_TRUE(editor->Editor().isReadOnly());

    messaggi.risposta = platform::MessageAnswer::Yes;
    EXPECT_TRUE(editor->FileSalva());
    EXPECT_TRUE(Leggi("tronco.rtf").starts_with("{\\rtf"));
    EXPECT_FALSE(editor->Editor().isReadOnly());
}

// A file cut short, or one that is no text, opens with a warning that names it; read-only when a
// save would not give back its bytes, so that Save goes to Save as and the file stays as it was.
TEST_F(Editor, ADamagedOrForeignFileOpensWithAWarning)
{
    struct Caso {
        const char* nome;
        std::string byte;
        bool avviso;
        bool solaLettura;
    };
    const Caso casi[] = {
        {"intero.rtf", kRtf, false, false},
        {"tronco.rtf", kRtf.substr(0, kRtf.size() - 12), true, true},
        {"gruppo.rtf", "{\\rtf1\\ansi {\\b due}", true, true},
        {"testo.txt", "riga uno\r\nriga due\r\n", false, false},
        {"binario.dat",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\0\0\x03\0>\0\r\n",
                     18),
         true, false},
        {"perdente.dat",
         std::string("\x7f"
                     "ELF\0\r\x81\x8d\xfe\0\n\r\n",
                     14),
         true, true},
        {"controlli.txt",
         "a\x01"
         "b",
         true, false},
        {"mezzo.js", "\xFF\xFE\x41", true, true},
        {"mezzobe.txt", "\xFE\xFF\x4E\x2D\x6E", true, true},
        {"unicode.txt", std::string("\xFF\xFE\x41\0\r\0\n\0\x2D\x4E", 10), false, false},
        {"unicodebe.txt", std::string("\xFE\xFF\0\x41\0\x01", 6), true, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        messaggi.messaggi.clear();
        Scrivi(caso.nome, caso.byte);
        TfEditor* editor = Apri(contesto, Percorso(caso.nome));
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(messaggi.messaggi.size(), caso.avviso ? 1u : 0u);
        if (caso.avviso) {
            EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
            EXPECT_TRUE(messaggi.messaggi[0].text.contains(Percorso(caso.nome)));
        }
        EXPECT_EQ(editor->Editor().isReadOnly(), caso.solaLettura);
        if (caso.solaLettura) {
            file.risposta.clear();
            editor->FileSalva();
            EXPECT_EQ(Leggi(caso.nome), caso.byte);
        }
        editor->FileChiudi();
    }
    // What was read of a damaged document is kept by Save as, in another file that is whole.
    Scrivi("tronco.rtf", kRtf.substr(0, kRtf.size() - 12));
    TfEditor* editor = Apri(contesto, Percorso("tronco.rtf"));
    ASSERT_NE(editor, nullptr);
    file.risposta = Percorso("salvato.rtf");
    EXPECT_TRUE(editor->FileSalva());
    EXPECT_FALSE(editor->Editor().isReadOnly());
    EXPECT_TRUE(Leggi("salvato.rtf").ends_with("}"));
    EXPECT_TRUE(editor->Editor().toPlainText().startsWith("Uno du"));
}

namespace {

// A document of `paragrafi` short formatted paragraphs, long enough to come in many slices.
std::string ParagrafiBrevi(int paragrafi)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}";
    for (int i = 1; i <= paragrafi; ++i)
        rtf += "\\pard\\plain\\f0\\fs20 Verse " + std::to_string(i) + ".\\par";
    return rtf + "}";
}

}  // namespace

// A long RTF document is taken in while the program's events run, and the open ends with the whole
// document, unmodified, as a whole load gives it.
TEST_F(Editor, ALongDocumentOpensWhileTheProgramsEventsRun)
{
    const std::string rtf = ParagrafiBrevi(3000);
    Scrivi("lungo.rtf", rtf);
    testsupport::GiriCaricamento caricamento;
    TfEditor* editor = Apri(contesto, Percorso("lungo.rtf"));
    caricamento.battito.stop();
    ASSERT_NE(editor, nullptr);
    EXPECT_GT(caricamento.giri, 0);
    EXPECT_FALSE(editor->Editor().loading());
    platform::RichTextView intera;
    intera.loadRtf(rtf);
    EXPECT_EQ(editor->Editor().toPlainText(), intera.toPlainText());
    EXPECT_EQ(editor->Editor().rtf(), intera.rtf());
    EXPECT_FALSE(editor->Modificato());
    EXPECT_FALSE(editor->Editor().isReadOnly());
    EXPECT_TRUE(messaggi.messaggi.empty());
}

// A file that is missing, or that is no regular file (a FIFO would hold the open for ever), is
// refused with the message that names it, and no editor is left open.
// A plain text file's long line is held in blocks of bounded length, as a long RTF paragraph is,
// and the file saves back byte for byte.
TEST_F(Editor, ALongLineOfAPlainTextFileIsHeldInBlocksOfBoundedLength)
{
    std::string testo(10000, 'a');
    testo += "\r\nfine\r\n";
    Scrivi("lungo.txt", testo);
    TfEditor* editor = Apri(contesto, Percorso("lungo.txt"));
    ASSERT_NE(editor, nullptr);
    for (QTextBlock b = editor->Editor().document()->begin(); b.isValid(); b = b.next())
        EXPECT_LE(b.length(), platform::kLongestBlock + 1);
    EXPECT_FALSE(editor->Modificato());
    EXPECT_TRUE(editor->FileSalva());
    EXPECT_EQ(Leggi("lungo.txt"), testo);
}

TEST_F(Editor, AFileThatCannotBeReadIsRefusedWithAMessage)
{
    const QString fifo = Percorso("coda.rtf");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& file : {Percorso("manca.rtf"), fifo}) {
        SCOPED_TRACE(file.toStdString());
        messaggi.messaggi.clear();
        EXPECT_EQ(ApriDocumento(contesto, file), nullptr);
        ASSERT_EQ(messaggi.messaggi.size(), 1u);
        EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
        EXPECT_TRUE(messaggi.messaggi[0].text.contains(file));
    }
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A document larger than a window can hold (a hole: no disk is taken) is not read, nor is room
// made for it: the user is told which file is too large, and no window opens.
TEST_F(Editor, AFileTooLargeIsRefusedUnread)
{
    Scrivi("enorme.rtf", kRtf);
    std::filesystem::resize_file(Percorso("enorme.rtf").toStdString(), 5LL << 30);
    messaggi.messaggi.clear();
    EXPECT_EQ(ApriDocumento(contesto, Percorso("enorme.rtf")), nullptr);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, platform::formatText(TestoInterfaccia(30823), Percorso("enorme.rtf")));
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// An editor let go while its document comes in stops the open, and goes once the open is over.
TEST_F(Editor, AnEditorLetGoWhileItsDocumentOpensStopsTheOpen)
{
    Scrivi("lungo.rtf", ParagrafiBrevi(3000));
    QPointer<TfEditor> editor = new TfEditor(contesto, Percorso("lungo.rtf"));
    QTimer::singleShot(0, editor.data(), [&] { editor->deleteLater(); });
    EXPECT_FALSE(editor->CaricaFile());
    ASSERT_TRUE(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
}

// A file of some megabytes is read, and a plain text one decoded, while the program's events run,
// and opens whole; its window let go while the file is read or decoded stops the open without a
// message, and no window is left.
TEST_F(Editor, ALongFileIsReadWhileTheProgramsEventsRun)
{
    std::string rtf = "{\\rtf1\\ansi{\\*\\scarto ";
    rtf.append(3 << 20, 'x');
    Scrivi("largo.rtf", rtf + "}\\pard fine\\par}");
    Scrivi("largo.txt", std::string(3 << 20, 'x'));
    enum class Lascia { Mai, Leggendo, Mostrata };
    const struct {
        const char* file;
        Lascia lascia;
    } casi[] = {
        {"largo.rtf", Lascia::Mai},
        {"largo.rtf", Lascia::Leggendo},
        {"largo.txt", Lascia::Leggendo},
        {"largo.txt", Lascia::Mostrata},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(std::string(caso.file) + " " + std::to_string(static_cast<int>(caso.lascia)));
        QPointer<TfEditor> letto;
        bool visto = false;
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            for (QWidget* finestra : QApplication::allWidgets())
                if (auto* editor = qobject_cast<TfEditor*>(finestra);
                    editor && editor->Documento().endsWith(caso.file) && !visto) {
                    letto = editor;
                    visto = true;
                    EXPECT_EQ(editor->parentWidget(), nullptr);
                }
            if (letto &&
                (caso.lascia == Lascia::Leggendo || (caso.lascia == Lascia::Mostrata && letto->parentWidget()))) {
                // Let go before the document comes in: while the file is read, or decoded.
                EXPECT_FALSE(letto->Editor().loading());
                letto->deleteLater();
                guarda.stop();
            }
        });
        guarda.start(0);
        TfEditor* editor = ApriDocumento(contesto, Percorso(caso.file));
        guarda.stop();
        ASSERT_TRUE(visto);
        EXPECT_TRUE(messaggi.messaggi.empty());
        if (caso.lascia != Lascia::Mai) {
            EXPECT_EQ(editor, nullptr);
            EXPECT_TRUE(area.subWindowList().isEmpty());
        } else {
            EXPECT_EQ(editor, letto);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->Editor().toPlainText(), "fine\n");
            EXPECT_FALSE(editor->Modificato());
            editor->FileChiudi();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(letto);
    }
}

// Keys typed into a document while it comes in go in at its end, where the caret showed them, and
// leave it modified: closing it asks before they are lost.
TEST_F(Editor, KeysTypedWhileADocumentComesInLeaveItModified)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 30000; ++i)
        rtf += "riga " + std::to_string(i) + "\\par ";
    Scrivi("righe.rtf", rtf + "fine}");
    bool battuto = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        for (QWidget* finestra : QApplication::allWidgets())
            if (auto* editor = qobject_cast<TfEditor*>(finestra); editor && editor->Editor().loading() && !battuto) {
                QTest::keyClicks(&editor->Editor(), "ab");
                battuto = true;
            }
    });
    guarda.start(0);
    TfEditor* editor = ApriDocumento(contesto, Percorso("righe.rtf"));
    guarda.stop();
    ASSERT_TRUE(battuto);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Editor().toPlainText().startsWith("abriga 0\n"));
    EXPECT_TRUE(editor->Modificato());
    editor->ImpostaModificato(false);
    editor->FileChiudi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // While a plain text is still decoded the window shows nothing yet, and takes no keys: what was
    // typed there went with the empty text the load put the file in place of.
    Scrivi("largo.txt", std::string(3 << 20, 'x'));
    bool visto = false;
    QTimer guardaTesto;
    QObject::connect(&guardaTesto, &QTimer::timeout, [&] {
        for (QWidget* finestra : QApplication::allWidgets())
            if (auto* editor = qobject_cast<TfEditor*>(finestra);
                editor && editor->Documento().endsWith("largo.txt") && editor->parentWidget() && !visto) {
                EXPECT_FALSE(editor->Editor().loading());
                EXPECT_TRUE(editor->Editor().isReadOnly());
                visto = true;
            }
    });
    guardaTesto.start(0);
    editor = ApriDocumento(contesto, Percorso("largo.txt"));
    guardaTesto.stop();
    ASSERT_TRUE(visto);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->Editor().isReadOnly());
    EXPECT_FALSE(editor->Modificato());
    editor->FileChiudi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The pop-up menu carries the main window's commands, in their order and with their enabled
// states; Select all, Replace and the hyperlink submenu show only with complete menus. Ctrl+5,
// the key the Edit menu shows, selects all.
TEST_F(Editor, ThePopupMenuCarriesTheMainWindowsCommands)
{
    RegistroComandi& comandi = contesto.Comandi();
    for (const char* nome : {"FileClose1", "FileSave1", "FileSaveAs1", "FilePrint1", "EditUndo1", "EditCut1",
                             "EditCopy1", "EditPaste1", "EditDelete1", "EditSelectAll1", "EditFind1", "EditReplace1",
                             "FormatFont1", "FormatParagraph1", "EditJump1", "ToolsSearch1"})
        comandi.Dichiara(nome)->setText(nome);
    TfEditor* editor = NuovoDocumento(contesto);
    comandi.ImpostaAttiva(editor);
    Digita(*editor, "parola");
    const auto voci = [&] {
        QMenu menu;
        editor->RiempiMenu(menu);
        QStringList nomi;
        for (QAction* azione : menu.actions()) {
            nomi.append(azione->isSeparator() ? "-"
                            : azione->menu()  ? azione->menu()->menuAction()->objectName()
                                              : azione->text());
            if (azione->text().startsWith("Edit") || azione->text().startsWith("File") ||
                azione->text().startsWith("Format")) {
                EXPECT_EQ(azione->isEnabled(), comandi.Abilitato(azione->text())) << azione->text().toStdString();
            }
        }
        return nomi;
    };
    impostazioni.writeBool("Interfaccia", "MenuNascosto", false);
    EXPECT_EQ(voci(),
              (QStringList{"FileClose1",
                           "FileSave1",
                           "FileSaveAs1",
                           "FilePrint1",
                           "-",
                           "EditUndo1",
                           "EditCut1",
                           "EditCopy1",
                           "EditPaste1",
                           "EditDelete1",
                           "EditSelectAll1",
                           "-",
                           "EditFind1",
                           "EditReplace1",
                           "-",
                           "FormatFont1",
                           "FormatParagraph1",
                           "-",
                           "Ricerca2",
                           "Coll2",
                           "EditJump1"}));
    impostazioni.writeBool("Interfaccia", "MenuNascosto", true);
    EXPECT_EQ(voci(),
              (QStringList{"FileClose1", "FileSave1", "FileSaveAs1", "FilePrint1", "-", "EditUndo1", "EditCut1",
                           "EditCopy1", "EditPaste1", "EditDelete1", "-", "EditFind1", "-", "FormatFont1",
                           "FormatParagraph1", "-", "Ricerca2", "EditJump1"}));

    editor->Editor().setCaretPosition(2);
    QTest::keyClick(&editor->Editor(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(editor->Editor().textCursor().selectedText(), "parola");
    comandi.ImpostaAttiva(nullptr);
}

// The close question: asked only for a modified document while the setting is on; a Yes whose save
// is cancelled or fails keeps the window open.
TEST_F(Editor, CloseQuestionKeepsTheWindowUnlessTheDocumentIsSafe)
{
    struct Caso {
        const char* nome;
        bool conferma;
        bool modificato;
        bool conFile;  // the document has a file; otherwise Save As is asked
        platform::MessageAnswer risposta;
        QString sceltaSalva;  // the Save As answer; "" cancels
        bool chiusa;
        int domande;
        bool salvato;
    };
    const QString nuovo = Percorso("nuovo.rtf");
    const Caso casi[] = {
        {"setting off", false, true, true, platform::MessageAnswer::Yes, {}, true, 0, false},
        {"not modified", true, false, true, platform::MessageAnswer::Cancel, {}, true, 0, false},
        {"cancel", true, true, true, platform::MessageAnswer::Cancel, {}, false, 1, false},
        {"no", true, true, true, platform::MessageAnswer::No, {}, true, 1, false},
        {"yes saves", true, true, true, platform::MessageAnswer::Yes, {}, true, 1, true},
        {"yes, save as cancelled", true, true, false, platform::MessageAnswer::Yes, {}, false, 1, false},
        {"yes, save as chosen", true, true, false, platform::MessageAnswer::Yes, nuovo, true, 1, true},
        {"yes, save fails", true, true, false, platform::MessageAnswer::Yes, Percorso("manca/x.rtf"), false, 2, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        impostazioni.writeBool("", "ConfermaChiudere", caso.conferma);
        Scrivi("doc.rtf", kRtf);
        QPointer<TfEditor> editor = caso.conFile ? Apri(contesto, Percorso("doc.rtf")) : NuovoDocumento(contesto);
        ASSERT_TRUE(editor);
        if (caso.modificato)
            Digita(*editor, "!");
        messaggi.messaggi.clear();
        messaggi.risposta = caso.risposta;
        file.risposta = caso.sceltaSalva;

        editor->FileChiudi();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(editor.isNull(), caso.chiusa);
        EXPECT_EQ(static_cast<int>(messaggi.messaggi.size()), caso.domande);
        const std::string scritto = caso.conFile ? Leggi("doc.rtf") : Leggi("nuovo.rtf");
        EXPECT_EQ(scritto.find('!') != std::string::npos, caso.salvato);
        if (editor) {
            EXPECT_TRUE(editor->Modificato());
            impostazioni.writeBool("", "ConfermaChiudere", false);
            editor->FileChiudi();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::filesystem::remove(dir.path() / "nuovo.rtf");
    }
}

// Save As of a note makes it a document: later saves go to the file, not to the collection.
TEST_F(Editor, SaveAsTurnsANoteIntoADocument)
{
    ASSERT_TRUE(contesto.Nota().CreaCollezione(dir.path() / "C"));
    TfEditor* editor = ApriNota(contesto, "C", "a", "a", TipoFinestra::Nota);
    ASSERT_NE(editor, nullptr);
    Digita(*editor, "testo");
    file.risposta = Percorso("nota.rtf");
    ASSERT_TRUE(editor->FileSalvaCome());
    EXPECT_EQ(editor->Tipo(), TipoFinestra::Documento);
    EXPECT_EQ(editor->windowTitle(), "nota.rtf");
    Digita(*editor, " altro");
    ASSERT_TRUE(editor->FileSalva());
    EXPECT_NE(Leggi("nota.rtf").find("altro"), std::string::npos);
    EXPECT_EQ(contesto.Nota().Nota("C", "a"), "");
}

// While an editor is active the main window's file and edit commands run in it.
TEST_F(Editor, TakesTheFileAndEditCommandsWhileActive)
{
    RegistroComandi& comandi = contesto.Comandi();
    for (const char* nome : {"FileSave1", "FileSaveAs1", "FileClose1", "EditUndo1", "EditDelete1", "EditSelectAll1"})
        comandi.Dichiara(nome);
    EXPECT_FALSE(comandi.Abilitato("FileSave1"));
    TfEditor* editor = NuovoDocumento(contesto);
    comandi.ImpostaAttiva(editor);
    for (const char* nome : {"FileSave1", "FileSaveAs1", "FileClose1", "EditUndo1", "EditSelectAll1"})
        EXPECT_TRUE(comandi.Abilitato(nome)) << nome;
    // Delete waits for a selection.
    EXPECT_FALSE(comandi.Abilitato("EditDelete1"));

    Digita(*editor, "abc");
    ASSERT_TRUE(comandi.Esegui("EditSelectAll1"));
    ASSERT_TRUE(comandi.Esegui("EditDelete1"));
    EXPECT_TRUE(editor->Editor().document()->isEmpty());
    ASSERT_TRUE(comandi.Esegui("EditUndo1"));
    EXPECT_EQ(editor->Editor().toPlainText(), "abc");
}

// The same file opens once: a second open brings its window to the front.
TEST_F(Editor, AFileOpenAlreadyIsNotOpenedTwice)
{
    Scrivi("doc.rtf", kRtf);
    TfEditor* primo = Apri(contesto, Percorso("doc.rtf"));
    EXPECT_EQ(Apri(contesto, Percorso("doc.rtf")), primo);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(ApriDocumento(contesto, Percorso("manca.rtf")), nullptr);
    EXPECT_EQ(messaggi.messaggi.size(), 1u);
}

// A new window opens at its designed size, and never larger than the area it opens in.
TEST_F(Editor, ANewWindowOpensAtItsDesignedSizeInsideTheArea)
{
    for (const QSize& misura : {QSize(900, 600), QSize(400, 250)}) {
        area.resize(misura);
        area.show();
        QCoreApplication::processEvents();
        auto* editor = new TfEditor(contesto, QChar(0) + QString("doc"));
        editor->MostraInArea();
        EXPECT_EQ(editor->parentWidget()->size(), QSize(509, 297).boundedTo(area.viewport()->size()));
        area.closeAllSubWindows();
    }
}
