// The editor object on a real editor window.
#include "automation/objects/oggettoeditor.h"
#include "editor/editor.h"
#include "platform/ui/formattext.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "tests/automation/objects/contestooggetti.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QTextCursor>

#include <climits>
#include <fstream>
#include <functional>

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
// back, whichever member replaced it.
TEST_F(OggettoEditorTest, ReplacingTheWholeTextIsOneStepUndoTakesBack)
{
    const QString bozza = "Una bozza\r\nda non perdere";
    std::ofstream(dir.path() / "altro.rtf") << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\f0 dal file\\par}";
    const std::pair<const char*, std::function<void()>> casi[] = {
        {"Testo", [&] { e.SetTesto("nuovo"); }},
        {"TestoRTF", [&] { e.SetTestoRTF("{\\rtf1\\ansi {\\b Giovanni 3:16}\\par}"); }},
        {"Apri", [&] { e.Apri(QString::fromStdString((dir.path() / "altro.rtf").string())); }},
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
