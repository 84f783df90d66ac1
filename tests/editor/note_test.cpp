// Notes and results in editor windows: where a note is saved, its place in the ordered index,
// its bytes, and the reuse of the results window.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/collezione.h"
#include "platform/rtf/rtfreader.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"
#include "tests/support/giricaricamento.h"

#include <QApplication>
#include <QTextCursor>
#include <QTimer>

#include <functional>

namespace {

std::string Rtf(const std::string& corpo)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f3\\fnil Greek;}"
           "{\\f5\\fnil\\fcharset2 Vodevedu;}}" +
        corpo + "}";
}

class Note : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(contesto.Nota().CreaCollezione(dir.path() / "C"));
    }
};

}  // namespace

// Each answer of the collection: only a note really stored leaves the window unmodified.
TEST_F(Note, SaveReportsEachResultAndKeepsTheChangesUnlessStored)
{
    struct Caso {
        const char* nome;
        QString collezione;
        QString chiave;
        bool salvata;
        platform::MessageIcon icona;
    };
    const Caso casi[] = {
        {"stored", "C", "a", true, platform::MessageIcon::Information},
        {"collection missing", "Manca", "a", false, platform::MessageIcon::Warning},
        {"key the collection cannot hold", "C", "", false, platform::MessageIcon::Warning},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TfEditor* editor = ApriNota(contesto, caso.collezione, caso.chiave, "titolo", TipoFinestra::Nota);
        ASSERT_NE(editor, nullptr);
        messaggi.messaggi.clear();
        Digita(*editor, "nuovo");
        EXPECT_EQ(editor->FileSalva(), caso.salvata);
        EXPECT_EQ(editor->Modificato(), !caso.salvata);
        EXPECT_EQ(messaggi.messaggi.size(), caso.salvata ? 0u : 1u);
        if (!caso.salvata && !messaggi.messaggi.empty()) {
            EXPECT_EQ(messaggi.messaggi[0].icon, caso.icona);
        }
        editor->ImpostaModificato(false);
        editor->FileChiudi();
    }
    EXPECT_NE(contesto.Nota().Nota("C", "a").find("nuovo"), std::string::npos);
}

// A collection that another program holds is read-only: the note stays in the window.
TEST_F(Note, ReadOnlyCollectionKeepsTheNoteInTheWindow)
{
    ASSERT_TRUE(contesto.Nota().ChiudiCollezione("C", false));
    TNota altroProgramma(dir.path());
    ASSERT_EQ(altroProgramma.SalvaNota("C", "a", "prima"), TNota::Fatto);
    TfEditor* editor = ApriNota(contesto, "C", "a", "a", TipoFinestra::Nota);
    Digita(*editor, " dopo");
    EXPECT_FALSE(editor->FileSalva());
    EXPECT_TRUE(editor->Modificato());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, testi.text(9320));
    EXPECT_EQ(altroProgramma.Nota("C", "a"), "prima");
}

// The key is the one the note was opened with, whatever its caption shows later (a verse note's
// reference changes with the book-name language).
TEST_F(Note, SavedUnderTheKeyItWasOpenedWith)
{
    TfEditor* editor = ApriNota(contesto, "C", "43003016", "Gv 3:16", TipoFinestra::NotaRiferimento);
    EXPECT_EQ(editor->windowTitle(), "Gv 3:16 (C)");
    editor->setWindowTitle("John 3:16 (C)");
    Digita(*editor, "amore");
    ASSERT_TRUE(editor->FileSalva());
    EXPECT_NE(contesto.Nota().Nota("C", "43003016").find("amore"), std::string::npos);
    EXPECT_EQ(contesto.Nota().GetChiavi("C").find("John"), std::string::npos);

    // Opening it again brings the same window.
    EXPECT_EQ(ApriNota(contesto, "C", "43003016", "John 3:16", TipoFinestra::NotaRiferimento), editor);
}

// Greek and Hebrew text, in the program's font codings, comes back byte for byte.
TEST_F(Note, FontCodedTextComesBackByteForByte)
{
    std::string hex;
    std::string byte;
    for (int c = 0x21; c <= 0xFF; ++c) {
        static constexpr char kHex[] = "0123456789abcdef";
        hex += std::string("\\'") + kHex[c >> 4] + kHex[c & 15];
        byte += static_cast<char>(c);
    }
    ASSERT_EQ(contesto.Nota().SalvaNota("C", "a",
                                        Rtf("\\pard\\plain\\f3 " + hex + "\\par\\pard\\plain\\f5 " + hex + "\\par")),
              TNota::Fatto);
    const auto salva = [&] {
        TfEditor* editor = ApriNota(contesto, "C", "a", "a", TipoFinestra::Nota);
        EXPECT_TRUE(editor->FileSalva());
        editor->FileChiudi();
        return contesto.Nota().Nota("C", "a");
    };
    const std::string prima = salva();
    EXPECT_EQ(salva(), prima);

    const platform::RtfDocument documento = platform::readRtf(prima);
    std::string greco;
    std::string ebraico;
    for (const platform::RtfParagraph& paragrafo : documento.paragraphs)
        for (const platform::RtfRun& run : paragrafo.runs) {
            const platform::RtfFont* font = documento.font(run.format.font);
            if (font && font->name == "Greek")
                greco += run.text;
            if (font && font->name == "Vodevedu")
                ebraico += run.text;
        }
    EXPECT_EQ(greco, byte);
    EXPECT_EQ(ebraico, byte);
}

// The note's neighbours with text in the collection's ordered index, and the index note.
TEST_F(Note, OpensWithItsPlaceInTheOrderedIndex)
{
    TNota& note = contesto.Nota();
    for (const char* chiave : {"a", "c", "d"})
        ASSERT_EQ(note.SalvaNota("C", chiave, "testo"), TNota::Fatto);
    ASSERT_EQ(note.SetIndiceOrdinato("C", "C\r\n\ta\r\n\tb\r\n\t\tc\r\n\td\r\n"), TNota::Fatto);
    struct Caso {
        const char* chiave;
        bool conOrdine;
        const char* precedente;
        const char* successiva;
        const char* indice;
    };
    const Caso casi[] = {
        {"a", true, "", "c", "C"},
        {"b", true, "a", "c", "C"},
        {"d", true, "c", "", "C"},
        {"x", true, "", "", "C"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.chiave);
        TfEditor* editor = ApriNota(contesto, "C", caso.chiave, caso.chiave, TipoFinestra::Nota);
        EXPECT_EQ(editor->ConOrdine, caso.conOrdine);
        EXPECT_EQ(editor->NotaPrecedente, caso.precedente);
        EXPECT_EQ(editor->NotaSuccessiva, caso.successiva);
        EXPECT_EQ(editor->NotaIndice, caso.indice);
    }

    ASSERT_EQ(note.SetIndiceOrdinato("C", ""), TNota::Fatto);
    EXPECT_FALSE(ApriNota(contesto, "C", "c", "c", TipoFinestra::Nota)->ConOrdine);
}

// Results open in a new window, which alone is the results window, unless the setting asks to
// reuse it; a results window with changes is replaced only when the user lets it go.
TEST_F(Note, ResultsReuseTheResultsWindowOnlyWhenAsked)
{
    TfEditor* primo = MostraRisultati(contesto, "Uno", Rtf("uno"));
    TfEditor* secondo = MostraRisultati(contesto, "Due", Rtf("due"));
    EXPECT_NE(primo, secondo);
    EXPECT_EQ(primo->Tipo(), TipoFinestra::Documento);
    EXPECT_EQ(secondo->Tipo(), TipoFinestra::Risultati);

    impostazioni.writeInteger("", "FinRisultati", 1);
    secondo->ImpostaDocumento(Percorso("vecchio.rtf"));
    EXPECT_EQ(MostraRisultati(contesto, "Tre", Rtf("tre")), secondo);
    EXPECT_EQ(secondo->windowTitle(), "Tre");
    EXPECT_EQ(secondo->Editor().toPlainText(), "tre");
    EXPECT_TRUE(secondo->Documento().isEmpty());
    EXPECT_FALSE(secondo->Modificato());
    EXPECT_EQ(area.subWindowList().size(), 2);

    Digita(*secondo, " mio");
    messaggi.risposta = platform::MessageAnswer::Cancel;
    TfEditor* terzo = MostraRisultati(contesto, "Quattro", Rtf("quattro"));
    EXPECT_NE(terzo, secondo);
    EXPECT_EQ(secondo->Editor().toPlainText(), "tre mio");
    EXPECT_EQ(secondo->Tipo(), TipoFinestra::Documento);
    EXPECT_EQ(terzo->Tipo(), TipoFinestra::Risultati);
    EXPECT_EQ(messaggi.messaggi.size(), 1u);
}

// A long note and a long new document (Make one document, Import) are taken in while the program's
// events run, as an open file is, and end whole and unmodified.
TEST_F(Note, ALongNoteOrNewDocumentComesInWhileTheProgramsEventsRun)
{
    std::string corpo;
    for (int i = 1; i <= 3000; ++i)
        corpo += "\\pard\\plain\\f0\\fs20 Verse " + std::to_string(i) + ".\\par";
    const std::string rtf = Rtf(corpo);
    ASSERT_EQ(contesto.Nota().SalvaNota("C", "lunga", rtf), TNota::Fatto);
    platform::RichTextView intera;
    intera.loadRtf(rtf);
    const std::pair<const char*, std::function<TfEditor*()>> aperture[] = {
        {"note", [&] { return ApriNota(contesto, "C", "lunga", "lunga", TipoFinestra::Nota); }},
        {"new document", [&] { return NuovoDocumentoRtf(contesto, "Uno", rtf); }},
    };
    for (const auto& [nome, apri] : aperture) {
        SCOPED_TRACE(nome);
        testsupport::GiriCaricamento caricamento;
        TfEditor* editor = apri();
        caricamento.battito.stop();
        ASSERT_NE(editor, nullptr);
        EXPECT_GT(caricamento.giri, 0);
        EXPECT_FALSE(editor->Editor().loading());
        EXPECT_EQ(editor->Editor().toPlainText(), intera.toPlainText());
        EXPECT_FALSE(editor->Modificato());
        editor->FileChiudi();
    }
}
