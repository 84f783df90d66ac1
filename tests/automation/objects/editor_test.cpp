// The editor object on a real editor window.
#include "automation/objects/oggettoeditor.h"
#include "editor/editor.h"
#include "platform/disk/fileio.h"
#include "platform/ui/formattext.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "tests/automation/objects/contestooggetti.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class OggettoEditorTest : public ContestoOggetti {
protected:
    void SetUp() override
    {
        ContestoOggetti::SetUp();
        finestra = new TfEditor(contesto, QString(QChar(0)) + "Documento 1");
        finestra->ImpostaTipo(TipoFinestra::Documento);
        finestra->MostraInArea();
        ASSERT_TRUE(e.LegaEditor(finestra));
    }
    void TearDown() override
    {
        if (finestra)
            finestra->ImpostaModificato(false);
        ContestoOggetti::TearDown();
    }

    QString Leggi(const QString& percorso) const
    {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    QPointer<TfEditor> finestra;
    OggettoEditor e{contesto};
};

TEST_F(OggettoEditorTest, SelectionTextAndRtfWorkOnTheWindowsDocument)
{
    e.SetTesto("Nel principio\r\nera la Parola");
    EXPECT_TRUE(finestra->Modificato());
    EXPECT_EQ(e.Testo(), "Nel principio\r\nera la Parola");
    e.SetSelInizio(0);
    e.SetSelLunghezza(3);
    EXPECT_EQ(e.SelTesto(), "Nel");
    e.SetSelTesto("X");
    EXPECT_EQ(e.Testo(), "X principio\r\nera la Parola");
    // A paragraph break counts one character.
    e.SetSelInizio(12);
    e.SetSelLunghezza(100);
    EXPECT_EQ(e.SelInizio(), 12);
    EXPECT_EQ(e.SelLunghezza(), 13);
    EXPECT_EQ(e.SelTesto(), "era la Parola");

    e.SetTesto("abc");
    const QString rtf = e.TestoRTF();
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("abc"));
    e.SetSelInizio(0);
    e.SetSelLunghezza(1);
    e.SetSelGrassetto(true);
    const QString grassetto = e.TestoRTF();
    e.SetTestoRTF(grassetto);
    EXPECT_EQ(e.TestoRTF(), grassetto);
    EXPECT_EQ(e.Testo(), "abc");
    EXPECT_FALSE(e.Fallito());
}

// A script that replaces the whole of a draft leaves it modified, and one undo brings the draft
// back, whichever member replaced it. (Opening a file is a load, as File > Open is: below.)
TEST_F(OggettoEditorTest, ReplacingTheWholeTextIsOneStepUndoTakesBack)
{
    const QString bozza = "Una bozza\r\nda non perdere";
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"Testo", [&] { e.SetTesto("nuovo"); }},
        {"TestoRTF", [&] { e.SetTestoRTF("{\\rtf1\\ansi {\\b Giovanni 3:16}\\par}"); }},
    };
    for (const auto& [nome, sostituisci] : casi) {
        SCOPED_TRACE(nome);
        finestra->Editor().clear();
        finestra->Editor().insertPlainText(bozza);
        finestra->ImpostaModificato(false);
        sostituisci();
        EXPECT_NE(e.Testo(), bozza);
        EXPECT_TRUE(finestra->Modificato());
        finestra->Annulla();
        EXPECT_EQ(e.Testo(), bozza);
    }
    EXPECT_FALSE(e.Fallito());
}

TEST_F(OggettoEditorTest, StylesAddToEachOtherAndColoursAreReducedToTwentyFourBits)
{
    e.SetTesto("parola");
    e.SetSelInizio(0);
    e.SetSelLunghezza(6);
    e.SetSelCorsivo(true);
    e.SetSelGrassetto(true);
    EXPECT_TRUE(e.SelCorsivo());
    EXPECT_TRUE(e.SelGrassetto());
    EXPECT_FALSE(e.SelSottolineato());
    e.SetSelGrassetto(false);
    EXPECT_TRUE(e.SelCorsivo());
    EXPECT_FALSE(e.SelGrassetto());

    const std::vector<std::pair<int, int>> colori = {
        {-1, 0xFFFFFF}, {255, 255}, {0x01000000 + 0x00FF00, 0x00FF00}, {-16777216, 0}};
    for (const auto& [dato, atteso] : colori) {
        e.SetSelColore(dato);
        EXPECT_EQ(e.SelColore(), atteso) << dato;
    }
    e.SetSelColore(255);
    EXPECT_EQ(finestra->Editor().textCursor().charFormat().foreground().color(), QColor(Qt::red));
    e.SetSelFontDim(14);
    EXPECT_EQ(e.SelFontDim(), 14);
    // Sizes the documents cannot hold are refused with the object's error; the size stays.
    for (const int punti : {0, -1, 1639, 1 << 30, INT_MIN}) {
        e.AzzeraErrore();
        e.SetSelFontDim(punti);
        EXPECT_EQ(e.Errore(), platform::formatText(TestoInterfaccia(30605), QString::number(punti))) << punti;
        EXPECT_EQ(e.SelFontDim(), 14) << punti;
    }
    e.AzzeraErrore();
    e.SetSelFontDim(1638);
    EXPECT_FALSE(e.Fallito());
    EXPECT_EQ(e.SelFontDim(), 1638);
    e.SetSelFontNome("Courier New");
    EXPECT_EQ(e.SelFontNome(), "Courier New");
}

TEST_F(OggettoEditorTest, OpenReportsAMissingFileAndSaveReplacesOnlyWhenTheUserSaysSo)
{
    const QString mancante = QString::fromStdString((dir.path() / "manca.rtf").string());
    e.SetTesto("resta");
    e.Apri(mancante);
    EXPECT_TRUE(e.Fallito());
    EXPECT_EQ(e.Errore(), "Il file " + mancante + " non esiste.");
    EXPECT_EQ(e.Testo(), "resta");

    const QString percorso = QString::fromStdString((dir.path() / "doc.rtf").string());
    e.AzzeraErrore();
    e.Salva("");
    e.Salva(percorso);
    EXPECT_TRUE(messaggi.messaggi.empty());
    EXPECT_TRUE(Leggi(percorso).contains("resta"));

    e.SetTesto("nuovo");
    messaggi.risposta = platform::MessageAnswer::No;
    e.Salva(percorso);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "Sostituire file?");
    EXPECT_TRUE(Leggi(percorso).contains("resta"));
    messaggi.risposta = platform::MessageAnswer::Yes;
    e.Salva(percorso);
    EXPECT_TRUE(Leggi(percorso).contains("nuovo"));

    e.SetTesto("");
    e.Apri(percorso);
    EXPECT_EQ(e.Testo(), "nuovo");
    const QString piano = QString::fromStdString((dir.path() / "piano.txt").string());
    testsupport::writeFile(dir.path() / "piano.txt", "riga uno\r\nriga due\r\n");
    e.Apri(piano);
    EXPECT_EQ(e.Testo(), "riga uno\r\nriga due\r\n");
    EXPECT_FALSE(e.Fallito());
}

// A failed save names the reason, as the window's own save does: a read-only file, a folder that
// takes no new files, a read-only disk, a full one. The file on the disk stays as it was.
TEST_F(OggettoEditorTest, AFailedSaveNamesTheReason)
{
    struct Caso {
        const char* nome;
        std::filesystem::path file;
        int motivo;
        std::function<void()> guasto;
    };
    const std::filesystem::path chiusa = dir.path() / "chiusa";
    std::vector<Caso> casi = {
        {"read-only file", dir.path() / "doc.rtf", 2154,
         [&] { std::filesystem::permissions(dir.path() / "doc.rtf", std::filesystem::perms(0444)); }},
        {"read-only disk", dir.path() / "doc.rtf", 2153, [] { platform::injectReadOnly(true); }},
        {"full disk", dir.path() / "doc.rtf", 2152, [] { platform::injectFault(1, true); }},
    };
    // The administrator writes in any folder.
    if (::geteuid() != 0)
        casi.push_back({"closed folder", chiusa / "nuovo.rtf", 2151,
                        [&] { std::filesystem::permissions(chiusa, std::filesystem::perms(0555)); }});
    std::filesystem::create_directories(chiusa);
    e.SetTesto("nuovo");
    // The file there is to be replaced.
    messaggi.risposta = platform::MessageAnswer::Yes;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::filesystem::remove(dir.path() / "doc.rtf");
        testsupport::writeFile(dir.path() / "doc.rtf", "vecchio");
        e.AzzeraErrore();
        caso.guasto();
        e.Salva(QString::fromStdString(caso.file.string()));
        platform::injectReadOnly(false);
        platform::injectFault(0, false);
        EXPECT_EQ(testsupport::readFile(dir.path() / "doc.rtf"), "vecchio");
        EXPECT_FALSE(std::filesystem::exists(chiusa / "nuovo.rtf"));
        ASSERT_TRUE(e.Fallito());
        EXPECT_EQ(e.Errore(),
                  platform::formatText(TestoInterfaccia(2141), QString::fromStdString(caso.file.string())) + ' ' +
                      TestoInterfaccia(caso.motivo));
    }
}

// A long word set as plain text is held in blocks of bounded length, as a long word of RTF is, and
// reads back whole; undo takes the whole change back.
TEST_F(OggettoEditorTest, ALongWordOfPlainTextIsHeldInBlocksOfBoundedLength)
{
    e.SetTesto("prima");
    finestra->Editor().document()->clearUndoRedoStacks();
    const QString parola(10000, 'a');
    e.SetTesto(parola + "\r\nfine");
    EXPECT_EQ(e.Testo(), parola + "\r\nfine");
    for (QTextBlock b = finestra->Editor().document()->begin(); b.isValid(); b = b.next())
        EXPECT_LE(b.length(), platform::kLongestBlock + 1);
    finestra->Editor().undo();
    EXPECT_EQ(e.Testo(), "prima");
}

// A document of short paragraphs, long enough to come in many slices.
std::string ParagrafiBrevi(int paragrafi)
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}}";
    for (int i = 1; i <= paragrafi; ++i)
        rtf += "\\pard\\plain\\f0\\fs20 Verse " + std::to_string(i) + ".\\par";
    return rtf + "}";
}

// A script opens an RTF file as File > Open does: a long one comes in while the program's events
// run, and the call returns with the whole document, the caret at its start. The window is
// modified (what it shows is not its own file), and the load is no edit that undo takes back.
TEST_F(OggettoEditorTest, OpeningALongFileLoadsItWhileTheProgramsEventsRun)
{
    const std::string rtf = ParagrafiBrevi(3000);
    std::ofstream(dir.path() / "lungo.rtf", std::ios::binary) << rtf;
    platform::RichTextView intera;
    intera.loadRtf(rtf);
    finestra->Editor().insertPlainText("Una bozza");
    int giri = 0;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] { giri += finestra->Editor().loading() ? 1 : 0; });
    battito.start(0);
    e.Apri(QString::fromStdString((dir.path() / "lungo.rtf").string()));
    battito.stop();
    EXPECT_FALSE(e.Fallito()) << e.Errore().toStdString();
    EXPECT_GT(giri, 0);
    ASSERT_FALSE(finestra->Editor().loading());
    EXPECT_EQ(finestra->Editor().toPlainText(), intera.toPlainText());
    EXPECT_EQ(finestra->Editor().rtf(), intera.rtf());
    EXPECT_EQ(finestra->Editor().caretPosition(), 0);
    EXPECT_TRUE(finestra->Modificato());
    finestra->Annulla();
    EXPECT_EQ(finestra->Editor().toPlainText(), intera.toPlainText());
}

// The window closed or let go while a file is read or comes into it stops the open: the call fails
// as on a closed window, and the window goes once the call is over.
TEST_F(OggettoEditorTest, AWindowGoneWhileAFileComesInStopsTheOpen)
{
    std::ofstream(dir.path() / "lungo.rtf", std::ios::binary) << ParagrafiBrevi(3000);
    std::ofstream(dir.path() / "largo.rtf", std::ios::binary)
        << "{\\rtf1\\ansi{\\*\\scarto " << std::string(3 << 20, 'x') << "}\\pard fine\\par}";
    const std::pair<const char*, std::function<void()>> modi[] = {
        {"closed", [&] { finestra->FileChiudi(); }},
        {"let go", [&] { finestra->deleteLater(); }},
    };
    for (const char* file : {"lungo.rtf", "largo.rtf"}) {
        for (const auto& [nome, via] : modi) {
            SCOPED_TRACE(std::string(file) + ", " + nome);
            if (!finestra) {
                finestra = new TfEditor(contesto, QString(QChar(0)) + "Documento 2");
                finestra->ImpostaTipo(TipoFinestra::Documento);
                finestra->MostraInArea();
                ASSERT_TRUE(e.LegaEditor(finestra));
            }
            finestra->ImpostaModificato(false);
            bool caricava = false;
            QTimer::singleShot(0, finestra.data(), [&] {
                caricava = finestra->Editor().loading();
                via();
            });
            e.AzzeraErrore();
            e.Apri(QString::fromStdString((dir.path() / file).string()));
            // The long file goes while it is read, the long document while it comes in.
            EXPECT_EQ(caricava, file == std::string("lungo.rtf"));
            EXPECT_EQ(e.Errore(), TestoInterfaccia(30603));
            ASSERT_TRUE(finestra);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(finestra);
            EXPECT_TRUE(messaggi.messaggi.empty());
        }
    }
}

TEST_F(OggettoEditorTest, UnboundOrAfterItsWindowClosedEveryMemberFails)
{
    OggettoEditor libero(contesto);
    EXPECT_FALSE(libero.LegaEditor(nullptr));
    finestra->ImpostaModificato(false);
    finestra->FileChiudi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(finestra.isNull());

    for (auto [oggetto, testo] : {std::pair{&libero, 30602}, std::pair{&e, 30603}}) {
        OggettoEditor& o = *oggetto;
        const std::vector<std::function<void()>> membri = {
            [&] { o.Testo(); },    [&] { o.SetTesto("x"); },    [&] { o.SelTesto(); },      [&] { o.SetSelInizio(1); },
            [&] { o.TestoRTF(); }, [&] { o.SetTestoRTF("x"); }, [&] { o.Copia(); },         [&] { o.Apri("x"); },
            [&] { o.Salva("x"); }, [&] { o.SelGrassetto(); },   [&] { o.SetSelColore(1); }, [&] { o.SelFontNome(); },
        };
        for (std::size_t i = 0; i < membri.size(); ++i) {
            o.AzzeraErrore();
            membri[i]();
            EXPECT_TRUE(o.Fallito()) << "member " << i;
            EXPECT_EQ(o.Errore(), TestoInterfaccia(testo));
        }
    }
}

}  // namespace
