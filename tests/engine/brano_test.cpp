/*
 * Renders passages of small generated translations and checks their plain text and their RTF. The
 * Brano fixture writes one translation into a temporary folder, lets TTesto find and select it,
 * and its tests set Formato options before calling Brano. Testo turns Brano's RTF into plain text
 * so each expectation reads as a string. Tests outside the fixture build their own translations
 * for 73 books, Hebrew, verses without end markers and very long tokens, and one checks the notes
 * NoteDiBrani gathers.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/fontenote.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "engine/traduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

namespace {

using testsupport::chapter;
using testsupport::FixtureTranslation;
using testsupport::verse;

// Genesis with an empty verse inside a chapter, at a chapter's end and at the next one's start, a
// chapter with no verse at all, a section title and special words.
FixtureTranslation Genesi()
{
    FixtureTranslation t{.name = "Prova"};
    // Chapter 1 has its second and fourth verses empty, chapter 2 its first, and chapter 3 has no
    // verse at all. The word between $ and % is the special word that the RTF sets in italics and
    // the plain text shows bare.
    testsupport::FixtureBook genesi = {
        chapter({"In principio Dio cre\xF2 il cielo.", "", "La terra era informe.", ""}),
        chapter({"", "Cos\xEC furono compiuti."}),
        {},
        {verse("Adamo conobbe Eva.", "La famiglia"), verse("Ed ella partor\xEC $Caino%.")},
    };
    t.books.push_back(genesi);
    return t;
}

class Brano : public ::testing::Test {
protected:
    // The order is required: the translation must be on disk before CercaVersioni scans the
    // folder, and CambiaVersione must find it under the name the fixture gave. SetNomeAzione(0)
    // leaves out the heading that IntestazioneEBraniSeparati turns back on.
    void SetUp() override
    {
        testsupport::writeTranslation(dir / "datiProva", Genesi());
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione("Prova"));
        testo.Formato.SetNomeAzione(0);
    }
    // Strips the RTF that Brano returns down to plain text, so the option cases compare readable
    // strings.
    std::string Testo(const std::string& riferimento) { return testsupport::testoSemplice(testo.Brano(riferimento)); }

    testsupport::TempDir dir;
    TTesto testo{QUOREL_INSTALL_DIR, {}, nullptr, 0};
};

TEST_F(Brano, VersettiVuotiEConfiniDiCapitoloNonSpostanoIRiferimenti)
{
    // Each empty verse still gets its reference, followed by "...". Chapter 3 adds no line at all,
    // and the section title of 4:1 comes after a blank line.
    EXPECT_EQ(Testo("Gn 1:1-4:2"),
              "Genesi 1:1 In principio Dio cre\xF2 il cielo.\n"
              "Genesi 1:2 ...\n"
              "Genesi 1:3 La terra era informe.\n"
              "Genesi 1:4 ...\n"
              "Genesi 2:1 ...\n"
              "Genesi 2:2 Cos\xEC furono compiuti.\n"
              "\n"
              "La famiglia\n"
              "Genesi 4:1 Adamo conobbe Eva.\n"
              "Genesi 4:2 Ed ella partor\xEC Caino.");
    // Ranges that begin or end on an empty verse keep those verses and their references.
    EXPECT_EQ(Testo("Gn 1:4-2:1"), "Genesi 1:4 ...\nGenesi 2:1 ...");
    EXPECT_EQ(Testo("Gn 2:1"), "Genesi 2:1 ...");
}

TEST_F(Brano, MatriceDelleOpzioni)
{
    // As the cases show, testo 1 puts each verse on its own line, 2 runs verses together and 3
    // gives only references. rifFormato 1 gives the full name, 2 an abbreviation and then bare
    // verse numbers, 3 no reference. rifPosto 1 puts the reference before the verse, 2 on its own
    // line, 3 after it following " - ". titoli 0 drops the section title, and aCapo 0 adds a
    // leading line break. References only, with no reference text, give an empty string.
    struct Caso {
        int testo, rifFormato, rifPosto, titoli, aCapo;
        std::string atteso;
    } casi[] = {
        {1, 1, 1, 1, 1, "La famiglia\nGenesi 4:1 Adamo conobbe Eva.\nGenesi 4:2 Ed ella partor\xEC Caino."},
        {2, 1, 1, 1, 1, "La famiglia\nGenesi 4:1 Adamo conobbe Eva. Genesi 4:2 Ed ella partor\xEC Caino."},
        {3, 1, 1, 1, 1, "La famiglia\nGenesi 4:1 Genesi 4:2"},
        {3, 1, 1, 0, 1, "Genesi 4:1 Genesi 4:2"},
        {1, 2, 1, 1, 1, "La famiglia\nGen 4:1 Adamo conobbe Eva.\n2 Ed ella partor\xEC Caino."},
        {1, 3, 1, 1, 1, "La famiglia\nAdamo conobbe Eva.\nEd ella partor\xEC Caino."},
        {1, 1, 2, 1, 1, "La famiglia\nGenesi 4:1\nAdamo conobbe Eva.\nGenesi 4:2\nEd ella partor\xEC Caino."},
        {1, 1, 3, 1, 1, "La famiglia\nAdamo conobbe Eva. - Genesi 4:1 \nEd ella partor\xEC Caino. - Genesi 4:2"},
        {2, 2, 3, 0, 1, "Adamo conobbe Eva. - Gen 4:1 Ed ella partor\xEC Caino. - 2"},
        {1, 1, 1, 1, 0, "\nLa famiglia\nGenesi 4:1 Adamo conobbe Eva.\nGenesi 4:2 Ed ella partor\xEC Caino."},
        {3, 3, 1, 0, 1, ""},
    };
    for (const auto& c : casi) {
        testo.Formato.SetTesto(c.testo);
        testo.Formato.SetRifFormato(c.rifFormato);
        testo.Formato.SetRifPosto(c.rifPosto);
        testo.Formato.SetTitoliSezioni(c.titoli);
        testo.Formato.SetACapoFineRiga(c.aCapo);
        // On failure, the five option values are streamed so the failing case can be found.
        EXPECT_EQ(Testo("Gn 4:1-2"), c.atteso) << c.testo << c.rifFormato << c.rifPosto << c.titoli << c.aCapo;
    }
}

TEST_F(Brano, TitoloEParoleSpecialiNellRtf)
{
    const std::string rtf = testo.Brano("Gn 4:1-2");
    // The section title is wrapped in the titolo codes, the special word in italics and the
    // reference in bold.
    EXPECT_NE(rtf.find("\\titolo1La famiglia\\titolo0"), std::string::npos);
    EXPECT_NE(rtf.find("\\i1 Caino\\i0"), std::string::npos);
    EXPECT_NE(rtf.find("\\b1 Genesi 4:1\\b0"), std::string::npos);
}

TEST_F(Brano, IntestazioneEBraniSeparati)
{
    testo.Formato.SetNomeAzione(1);
    // The heading joins both verse numbers after one reference, "1,3", and a blank line separates
    // the heading and each passage. With only references, none of them shown and no titles, the
    // heading and its blank line still remain.
    EXPECT_EQ(Testo("Gn 1:1; 1:3"),
              "Genesi 1:1,3\n\nGenesi 1:1 In principio Dio cre\xF2 il cielo.\n\nGenesi 1:3 La terra era informe.");
    testo.Formato.SetTesto(3);
    testo.Formato.SetRifFormato(3);
    testo.Formato.SetTitoliSezioni(0);
    EXPECT_EQ(Testo("Gn 1:1"), "Genesi 1:1\n\n");
}

TEST_F(Brano, ProgressoPerBranoEFermata)
{
    std::vector<int> chiamate;
    // Three passages report 33, 67 and 100, one call after each passage. A callback returning 256
    // instead stops the rendering after the first passage.
    testo.Brano("Gn 1:1; 1:3; 2:2", false, {}, nullptr, [&](int p) {
        chiamate.push_back(p);
        return 1;
    });
    EXPECT_EQ(chiamate, (std::vector<int>{33, 67, 100}));
    const std::string fermato =
        testsupport::testoSemplice(testo.Brano("Gn 1:1; 1:3", false, {}, nullptr, [](int) { return 256; }));
    EXPECT_EQ(fermato, "Genesi 1:1 In principio Dio cre\xF2 il cielo.");
}

TEST_F(Brano, ParoleEvidenziateEContesto)
{
    testo.Formato.SetContesto(1);
    const std::vector<std::string> parole = {"terra"};
    // The format code passed in opens a group around each listed word. The context colour \cf1
    // appears only in this call and never in a plain Brano call.
    const std::string rtf = testo.Brano("Gn 1:3", false, "\\ul1", &parole);
    EXPECT_NE(rtf.find("{\\ul1terra}"), std::string::npos);
    EXPECT_NE(rtf.find("\\ul1\\cf1 "), std::string::npos);
    EXPECT_EQ(testo.Brano("Gn 1:3").find("\\cf1"), std::string::npos);
}

// The note collections as the rendering asks them, recording the questions.
class NoteDiProva : public TFonteNote {
public:
    std::string Nota(const std::string&, const std::string& chiave) override
    {
        // Only this key has a note, and the test below expects it on Genesi 1:3.
        return chiave == "01001003" ? "{\\rtf1 nota}" : "";
    }
    std::string NoteDiVersetti(const std::string&, int libro, int capitolo, int primo, int ultimo) override
    {
        // Each question is recorded as book, chapter, first and last verse. Only book 17 answers,
        // with the chapter number in its text.
        domande.emplace_back(libro, capitolo, primo, ultimo);
        return libro == 17 ? "{\\rtf1 Ester " + std::to_string(capitolo) + "}" : "";
    }
    std::string NoteConParole(const std::string&, const std::string&) override { return ""; }
    std::vector<std::tuple<int, int, int, int>> domande;
};

TEST_F(Brano, VersettoConNotaSottolineatoInBlu)
{
    NoteDiProva note;
    testo.Nota = &note;
    testo.CollezioneNote = "Mie";
    testo.Formato.SetNote(2);
    const std::string rtf = testo.Brano("Gn 1:1-3");
    // Only 1:3 has a note, so only its reference is underlined in colour 2, inside the bold. 1:1
    // gets no such run.
    EXPECT_NE(rtf.find("\\b1 \\ul1\\cf2 Genesi 1:3\\cf0\\ul0 \\b0"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("\\cf2 \\b1 Genesi 1:1"), std::string::npos);
}

TEST(NoteBrano, Traduzione73LibriCamminaPerPosizione)
{
    testsupport::TempDir dir;
    FixtureTranslation t{.bookCount = LibriConDeuterocanonici, .name = "Lunga"};
    for (int p = 1; p <= LibriConDeuterocanonici; ++p)
        t.books.push_back({chapter({"Uno.", "Due."}), chapter({"Tre."})});
    testsupport::writeTranslation(dir / "datiLunga", t);
    NoteDiProva note;
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, &note, 0};
    ASSERT_TRUE(testo.CambiaVersione("Lunga"));
    testo.CollezioneNote = "Mie";
    // Tobit, Judith and Esther stand at positions 17 to 19 of a 73-book translation.
    ElencoBrani brani = CreaRif(17, 1, 2) + CreaRif(19, 2, 1);
    const std::string rtf = testo.NoteDiBrani(brani);
    using D = std::tuple<int, int, int, int>;
    // The questions name books by a number other than their position: positions 17 and 18 are
    // asked as 67 and 68, and position 19 as 17. The last chapter is asked only up to verse 1,
    // where the range ends. Only the two Esther answers reach the RTF.
    EXPECT_EQ(note.domande,
              (std::vector<D>{D{67, 1, 2, 255}, D{67, 2, 1, 255}, D{68, 1, 1, 255}, D{68, 2, 1, 255}, D{17, 1, 1, 255},
                              D{17, 2, 1, 1}}));
    EXPECT_EQ(testsupport::testoSemplice(rtf), "Ester 1\nEster 2\n");

    note.domande.clear();
    TTesto senzaNote{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(senzaNote.CambiaVersione("Lunga"));
    // With no note source, NoteDiBrani returns an empty string for the same passages.
    EXPECT_EQ(senzaNote.NoteDiBrani(brani), "");
}

// Hebrew: references in the display font at the Hebrew size, words without vowel points on request.
TEST(BranoEbraico, RiferimentiNelFontDelTestoEVocali)
{
    testsupport::TempDir dir;
    FixtureTranslation t{.language = "ebraico", .name = "Ebraica"};
    testsupport::FixtureVerse v;
    v.tokens = {{"b:r\x81'", " "}, {"}{y", "."}};
    t.books.push_back({{v}, chapter({"Due."})});
    testsupport::writeTranslation(dir / "datiEbraica", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Ebraica"));
    testo.Formato.SetNomeAzione(0);
    std::string rtf = testo.Brano("Gn 1:1");
    // The reference is bold at the Hebrew size, and the words follow in \f5 at the same size. The
    // RTF braces in the second token are escaped.
    EXPECT_NE(rtf.find("\\fs32 \\b1 Genesi 1:1\\b0 \\f5\\fs32  b:r\x81' \\}\\{y."), std::string::npos) << rtf;
    testo.Formato.SetEbraicoVocali(0);
    rtf = testo.Brano("Gn 1:1");
    // With vowels off, the same tokens come out in the shorter form shown, still in \f5 at \fs32.
    EXPECT_NE(rtf.find("\\f5\\fs32  bra y."), std::string::npos) << rtf;
}

// A text whose tokens carry no verse-end markers still ends each verse where the verse index says.
TEST(BranoLungo, SenzaSegniDiFineVersetto)
{
    testsupport::TempDir dir;
    FixtureTranslation t{.name = "Nuda", .markers = false};
    t.books.push_back({chapter({"Uno due.", "", "Tre."}), chapter({"Quattro."})});
    testsupport::writeTranslation(dir / "datiNuda", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Nuda"));
    testo.Formato.SetNomeAzione(0);
    testo.Formato.SetTesto(2);
    // Without markers, the verse index alone separates the verses: the empty 1:2 still shows as
    // "..." and 2:1 starts a new chapter.
    EXPECT_EQ(testsupport::testoSemplice(testo.Brano("Gn 1:1-2:1")),
              "Genesi 1:1 Uno due. Genesi 1:2 ... Genesi 1:3 Tre. Genesi 2:1 Quattro.");
}

// Tokens far longer than a read block and a large punctuation list are read whole.
TEST(BranoLungo, MoltePunteggiatureEVersettiLunghi)
{
    testsupport::TempDir dir;
    testsupport::FixtureVerse lungo;
    for (int i = 0; i < 3000; ++i) {
        std::string p = " ";
        // Token i gets a space followed by i's binary digits from the lowest bit, with "!" for 1
        // and "?" for 0. For example, 6 gives " ?!!" and 2047 gives " " plus eleven "!". Tokens up
        // to 2999 give punctuation up to 13 characters long.
        for (int b = i; b > 0; b /= 2)
            p += b % 2 ? "!" : "?";
        lungo.tokens.push_back({"a", p});
    }
    // The last token's punctuation becomes ";", so the verse must end exactly in "a;" before 1:2.
    lungo.tokens.back().punctuation = ";";
    FixtureTranslation t{.name = "Lunga"};
    const testsupport::FixtureChapter capitolo = {lungo, verse("Fine.")};
    t.books.push_back({capitolo, chapter({"Altro."})});
    testsupport::writeTranslation(dir / "datiLunga", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Lunga"));
    testo.Formato.SetNomeAzione(0);
    const std::string s = testsupport::testoSemplice(testo.Brano("Gn 1"));
    EXPECT_TRUE(s.ends_with("a;\nGenesi 1:2 Fine.")) << s.substr(s.size() - 60);
    // Token 2047's eleven "!" are read whole and are followed directly by the next token's "a".
    EXPECT_NE(s.find("a !!!!!!!!!!!a"), std::string::npos);
}

}  // namespace
