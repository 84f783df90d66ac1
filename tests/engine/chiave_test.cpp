// Keys of words and roots over a small translation, their merge and their sort.
#include "engine/chiave.h"

#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::chapter;

// Each test gets a fresh temp folder holding a small translation named "Prova": book 1 has two
// chapters (verses "Luce e luce." and "Terra e acqua.", then "Luce."), book 2 has the one verse
// "Acqua.", and three of its words have roots.
class Chiave : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::FixtureTranslation t{
            .books = {{chapter({"Luce e luce.", "Terra e acqua."}), chapter({"Luce."})}, {chapter({"Acqua."})}},
            .name = "Prova",
            .roots = {{"luce", "luc"}, {"terra", "terr"}, {"acqua", "acqu"}}};
        // The folder name is "dati" plus the translation name; CercaVersioni must scan the temp
        // folder before CambiaVersione can find "Prova".
        testsupport::writeTranslation(dir / "datiProva", t);
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione("Prova"));
    }

    ElencoBrani Brani(const std::string& riferimento) { return testo.ConverteRiferimento(riferimento); }

    testsupport::TempDir dir;
    // Built with no data folders, so the only versions it knows are those CercaVersioni finds in
    // dir.
    TTesto testo{QUOREL_INSTALL_DIR, {}, nullptr, 0};
};

// Code of one verse; tests join codes to make lists of verses, and pass a pair of equal codes to
// FormattaRiferimento for a single verse.
std::string V(int libro, int capitolo, int versetto)
{
    return CreaRif(libro, capitolo, versetto);
}

TEST_F(Chiave, RigheDiUnLibroEDiPiuLibri)
{
    const ElencoBrani genesi = Brani(testo.Libro(1) + " 1-2");
    const ElencoBrani dueLibri = Brani(testo.Libro(1) + " 1-2;" + testo.Libro(2) + " 1");
    ASSERT_FALSE(genesi.empty());
    ASSERT_FALSE(dueLibri.empty());
    // One book gives mode 4 and two books give mode 2; the key lines below show mode 4 writing
    // bare chapter:verse and mode 2 writing references as FormattaRiferimento does with 2.
    EXPECT_EQ(ModoChiave(genesi), 4);
    EXPECT_EQ(ModoChiave(dueLibri), 2);
    const std::string gn = testo.FormattaRiferimento(V(1, 1, 1) + V(1, 1, 1), 2);
    const std::string es = testo.FormattaRiferimento(V(2, 1, 1) + V(2, 1, 1), 2);
    // The expectations built from gn below only mean something if the formatted reference holds
    // chapter and verse.
    ASSERT_NE(gn.find("1:1"), std::string::npos) << gn;

    // The word held twice by a verse lists that verse twice and counts both.
    EXPECT_EQ(ChiaveParole(testo, genesi, {}, false, 4),
              "acqua,1: 1:2\\par e,2: 1:1;1:2\\par luce,3: 1:1;1:1;2:1\\par terra,1: 1:2\\par ");
    // Across both books "acqua" has two verses, 1:2 of book 1 and 1:1 of book 2, so its line
    // starts with count 2 and those two references in order.
    const std::string acqua = "acqua,2: " + testo.FormattaRiferimento(V(1, 1, 2) + V(1, 1, 2), 2) + ";" + es + "\\par ";
    EXPECT_EQ(ChiaveParole(testo, dueLibri, {}, false, 2).rfind(acqua, 0), 0u) << acqua;
    // With links the references are one green underlined run whose first names its book.
    EXPECT_EQ(RigaChiave(testo, "luce", V(1, 1, 1) + V(1, 2, 1), 4, true),
              "luce,2: \\ul\\cf1 " + gn + ";2:1\\cf0\\ul0 \\par ");
}

TEST_F(Chiave, RadiciUnisconoLeParoleSenzaLaRadiceVuota)
{
    const ElencoBrani tutto = Brani(testo.Libro(1) + " 1-2;" + testo.Libro(2) + " 1");
    // The first root is "*", the one for words without a root, and it must never show up as an
    // entry of its own.
    ASSERT_EQ(testo.Radice(1), "*");
    const std::string radici = ChiaveRadici(testo, tutto, {}, false, 4);
    EXPECT_EQ(radici.find("*"), std::string::npos) << radici;
    // "luc" gathers "Luce" twice in 1:1 and once in 2:1, so its count is 3.
    EXPECT_NE(radici.find("luc,3: "), std::string::npos) << radici;
    // Common words leave out their roots (without regard to case) and, in a words key, the words
    // whose root they are; "*" covers the words without a root.
    const std::vector<std::string> comuni = {"*", "LUC"};
    EXPECT_EQ(ChiaveRadici(testo, tutto, comuni, false, 4).find("luc,"), std::string::npos);
    const std::string parole = ChiaveParole(testo, tutto, comuni, false, 4);
    EXPECT_EQ(parole.find("luce,"), std::string::npos) << parole;
    EXPECT_EQ(parole.find("e,"), std::string::npos) << parole;
    EXPECT_NE(parole.find("terra,1: "), std::string::npos) << parole;

    // A stop after the first entry keeps what was built.
    int passi = 0;
    // The callback returns false on its first call, so building stops after one entry; over both
    // books that entry is "acqua" with count 2, and the text ends right after its \par.
    const std::string fermata = ChiaveParole(testo, tutto, {}, false, 4, [&](int, int) { return ++passi < 1; });
    EXPECT_EQ(passi, 1);
    EXPECT_EQ(fermata.rfind("acqua,2: ", 0), 0u) << fermata;
    EXPECT_EQ(fermata.find("\\par ") + 5, fermata.size());
}

// Every script's entries are escaped, roots and words alike, and put in their script's font.
TEST_F(Chiave, VociProtetteNelFontDellaLingua)
{
    struct Caso {
        const char* lingua;
        const char* voce;
        const char* inizio;
    };
    // Hebrew wraps the word in a group with its font and size, Greek switches to its font and back
    // to \f2, Italian only escapes the braces.
    const Caso casi[] = {
        {"ebraico", "a}b\\c{", "{\\f5\\fs32 a\\}b\\\\c\\{}\\f2,1: "},
        {"greco", "lo}gos", "\\f3 lo\\}gos\\f2,1: "},
        {"italiano", "pa{ro}la", "pa\\{ro\\}la,1: "},
    };
    for (const Caso& c : casi) {
        // A one-verse translation in the case's language, named after it and written to its own
        // folder, which the rescan of dir then finds.
        testsupport::FixtureTranslation t{
            .books = {{{testsupport::FixtureVerse{{{c.voce, " "}}}}}}, .language = c.lingua, .name = c.lingua};
        testsupport::writeTranslation(dir / (std::string("dati") + c.lingua), t);
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione(c.lingua));
        // The font size is fixed so the Hebrew size in the expected start holds.
        testo.Formato.SetFontDimensione(10);
        const std::string riga = ChiaveParole(testo, testo.ConverteRiferimento(testo.Libro(1) + " 1"), {}, false, 4);
        EXPECT_EQ(riga.rfind(c.inizio, 0), 0u) << c.lingua << ": " << riga;
    }
}

TEST(UnisciRiferimenti, Tabella)
{
    struct Caso {
        std::string a, b, atteso;
    };
    // x and y are neighbours in chapter 1, z is in chapter 200 of the same book and w is in book
    // 2; the merge orders by code and keeps duplicates.
    const std::string x = V(1, 1, 1), y = V(1, 1, 2), z = V(1, 200, 1), w = V(2, 1, 1);
    const Caso casi[] = {
        {"", "", ""},
        {x + z, "", x + z},
        {"", y, y},
        {x + z, y + w, x + y + z + w},
        {x + y, y, x + y + y},           // a verse in both comes twice
        {z, y, y + z},                   // 200 compares as an unsigned byte, above 1
        {x + y + "\x01", w, x + y + w},  // an incomplete code is dropped
    };
    for (const Caso& c : casi)
        EXPECT_EQ(UnisciRiferimenti(c.a, c.b), c.atteso);
}

TEST(OrdinaChiave, PerContoStabileConMinimo)
{
    // The header and empty line give no entry; lines lacking a comma or a colon are dropped, and
    // those whose count does not read as a number score 0, so they show only with minimum 0.
    const std::vector<std::string> righe = {"Chiave delle parole di Giovanni 1",
                                            "",
                                            "a,3: 1:1;1:2;1:3",
                                            "b,5: x",
                                            "c,3: y",
                                            "d,7: z",
                                            "senza virgola: 4",
                                            "senza, due punti 9",
                                            "e,quattro: y",
                                            "f:,9 y"};
    struct Caso {
        int minimo;
        std::string atteso;
    };
    // Higher counts come first and equal counts (a and c) keep their input order; entries under
    // the minimum are dropped, so 8 leaves nothing.
    const Caso casi[] = {
        {1, "7\td\\par 5\tb\\par 3\ta\\par 3\tc\\par "},
        {4, "7\td\\par 5\tb\\par "},
        {0, "7\td\\par 5\tb\\par 3\ta\\par 3\tc\\par 0\te\\par 0\tf:\\par "},
        {8, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(OrdinaChiave(righe, c.minimo, 0, 10), c.atteso) << c.minimo;

    // The entries come from any file: escaped; Greek opens the list in its font.
    EXPECT_EQ(OrdinaChiave({"lo}gos,2: a", "a{,3: b"}, 1, 101, 10),
              "\\f3 3\t\\f3 a\\{\\f2\\par 2\t\\f3 lo\\}gos\\f2\\par ");
    // Hebrew (100) at size 12 puts the escaped word in a group with its font and \fs36.
    EXPECT_EQ(OrdinaChiave({"s\\,2: a"}, 1, 100, 12), "2\t{\\f5\\fs36 s\\\\}\\f2\\par ");

    int passi = 0;
    // A stop that returns false on its fourth call leaves only b and a in the result.
    EXPECT_EQ(OrdinaChiave(righe, 1, 0, 10, [&](int, int) { return ++passi < 4; }), "5\tb\\par 3\ta\\par ");
}

TEST(LinguaDiChiave, DallIntestazione)
{
    const std::string note[4] = {"greco", "mongolo", "ebraico", "romeno"};
    // The language comes from a parenthesised name in the header; with two, the first in the
    // header wins, and a name without parentheses gives 0.
    EXPECT_EQ(LinguaDiChiave("Chiave delle parole di Gv 1 (greco)", note), 101);
    EXPECT_EQ(LinguaDiChiave("Chiave (ebraico) (greco)", note), 100);
    EXPECT_EQ(LinguaDiChiave("Chiave delle parole di Gv 1", note), 0);
    EXPECT_EQ(LinguaDiChiave("Chiave greco", note), 0);
}

}  // namespace
