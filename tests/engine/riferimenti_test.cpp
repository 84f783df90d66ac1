/*
 * Checks how TTesto reads typed Bible references into passage lists and prints them back, on
 * fixture translations of 66 and 73 books written to a temporary folder. ConverteRiferimento
 * yields an ElencoBrani, a string in which each passage is its first and last verse as two
 * three-character encoded references; FormattaRiferimento prints such a list in a chosen format
 * and style. Cases cover written forms, the comma and quotation styles, five book languages,
 * random round trips, random typing, keys taken from other translations, verse arithmetic and an
 * online text. The fixture selects B66 first; tests that need B73 switch to it.
 */
#include "engine/testo.h"

#include "engine/traduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using testsupport::FixtureBook;
using testsupport::FixtureTranslation;

// Each number is one chapter's verse count, and every verse is the same one-word text, so only the
// shape of the book varies.
FixtureBook Libro(std::initializer_list<int> versetti)
{
    FixtureBook libro;
    for (int n : versetti)
        libro.push_back(testsupport::FixtureChapter(n, testsupport::verse("Parola.")));
    return libro;
}

// Every book has one chapter of one verse but Matthew (40), Song of Songs (22), John (43),
// 1 Corinthians (46) and Jude (65), which have their real chapters.
FixtureTranslation Bibbia(int libri)
{
    // The name is B followed by the count, B66 or B73, the names the tests pass to CambiaVersione.
    FixtureTranslation t{.bookCount = libri, .name = std::string("B").append(std::to_string(libri))};
    for (int p = 1; p <= libri; ++p)
        t.books.push_back(Libro({1}));
    // In the 73-book fixture the books from Matthew on sit seven places later and Song of Songs
    // four, so John lands at position 50, as SeventyThreeBooks expects.
    const int spostamento = libri == 73 ? 7 : 0;
    t.books[22 - 1 + (libri == 73 ? 4 : 0)] = Libro({17, 17, 11, 16, 16, 13, 13, 14});
    t.books[40 - 1 + spostamento] = Libro({25, 23, 17, 25, 48});
    // John has 21 chapters, the last of 25 verses, so "gv" alone spans 1:1 to 21:25.
    t.books[43 - 1 + spostamento] =
        Libro({51, 25, 36, 54, 47, 71, 53, 59, 41, 42, 57, 50, 38, 31, 27, 33, 26, 40, 42, 31, 25});
    t.books[46 - 1 + spostamento] = Libro({31, 16, 23, 21, 13, 20, 40, 13, 27, 33, 34, 31, 13, 40, 58, 24});
    // Jude is one chapter of 25 verses, so a bare number after its name is read as a verse.
    t.books[65 - 1 + spostamento] = Libro({25});
    return t;
}

class Riferimenti : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::writeTranslation(dir / "datiB66", Bibbia(66));
        testsupport::writeTranslation(dir / "datiB73", Bibbia(73));
        // The folder was empty when testo was built, so it is scanned again now that both
        // translations are written.
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione("B66"));
    }

    testsupport::TempDir dir;
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
};

std::string B(int b, int c1, int v1, int c2, int v2)
{
    // A passage from c1:v1 to c2:v2 of book b: the two encoded references back to back.
    return CreaRif(b, c1, v1) + CreaRif(b, c2, v2);
}
std::string BranoV(int b, int c, int v)
{
    // One verse as a passage whose first and last references are the same.
    return B(b, c, v, c, v);
}

TEST_F(Riferimenti, ConvertsEveryForm)
{
    // A number after a comma or semicolon keeps the book and chapter before it: in "gv 3:16,18;
    // 20", 20 is verse 20 of chapter 3, and "gd 5" is a verse because Jude has one chapter.
    struct Caso {
        const char* testo;
        std::string brani;
    };
    // Whole chapters and books open out to their first and last verses; numbers past the end clamp
    // to the last verse, "gv 3:40" to 3:36 and "gv 30" to 21:25; a reversed range, a dangling "-"
    // or "3:16-4" read as nothing. An overlong number gives nothing, yet in a list only that item
    // is dropped, and trailing words in parentheses are ignored.
    const Caso casi[] = {
        {"Gv 3:16", BranoV(43, 3, 16)},
        {"gv. 3:16", BranoV(43, 3, 16)},
        {"GV 3: 16", BranoV(43, 3, 16)},
        {"gv 3:16,18", BranoV(43, 3, 16) + BranoV(43, 3, 18)},
        {"gv 3:16-18", B(43, 3, 16, 3, 18)},
        {"gv 3:16-4:2", B(43, 3, 16, 4, 2)},
        {"gv 3:16-4", ""},
        {"gv 3", B(43, 3, 1, 3, 36)},
        {"gv", B(43, 1, 1, 21, 25)},
        {"gv 3-5", B(43, 3, 1, 5, 47)},
        {"gv 3-4:5", B(43, 3, 1, 4, 5)},
        {"gv 3:16; 4:1", BranoV(43, 3, 16) + BranoV(43, 4, 1)},
        {"gv 3:16; mt 5:3", BranoV(43, 3, 16) + BranoV(40, 5, 3)},
        {"gv 3:16,18; 20", BranoV(43, 3, 16) + BranoV(43, 3, 18) + BranoV(43, 3, 20)},
        {"gv 3:40", BranoV(43, 3, 36)},
        {"gv 30", BranoV(43, 21, 25)},
        {"gv 3:18-16", ""},
        {"gv 3:16-", ""},
        {"gv 3 (vedi nota)", B(43, 3, 1, 3, 36)},
        {"gd 5", BranoV(65, 1, 5)},
        {"1 Cor 13", B(46, 13, 1, 13, 13)},
        {"1cor13", B(46, 13, 1, 13, 13)},
        {"gv 3; 5", B(43, 3, 1, 3, 36) + B(43, 5, 1, 5, 47)},
        {"gv, mt", B(43, 1, 1, 21, 25) + B(40, 1, 1, 5, 48)},
        {"gv 3:16, 18", BranoV(43, 3, 16) + BranoV(43, 3, 18)},
        {"xy 3:16", ""},
        {"tob 1:1", ""},
        {"", ""},
        {"   ", ""},
        {"gv 99999999999", ""},
        {"gv 3:99999999999", ""},
        {"gv 3:16; 99999999999:1", BranoV(43, 3, 16)},
        {"Mt 5:3-Gv 1:2", CreaRif(40, 5, 3) + CreaRif(43, 1, 2)},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(testo.ConverteRiferimento(caso.testo), caso.brani) << caso.testo;
}

TEST_F(Riferimenti, CommaStyle)
{
    // In comma style a comma parts chapter from verse and a period joins verses, while the colon
    // form is still read.
    testo.Formato.SetRifTipo(qrlRifTipoVirgola);
    EXPECT_EQ(testo.ConverteRiferimento("gv 3,16.18"), BranoV(43, 3, 16) + BranoV(43, 3, 18));
    EXPECT_EQ(testo.ConverteRiferimento("gv 3,16; 4"), BranoV(43, 3, 16) + B(43, 4, 1, 4, 54));
    EXPECT_EQ(testo.ConverteRiferimento("gv 3:16"), BranoV(43, 3, 16));
    // Quotation style reads commas after the name and chapter, a period between verses and a
    // closing colon.
    testo.Formato.SetRifTipo(qrlRifTipoCitazione);
    EXPECT_EQ(testo.ConverteRiferimento("Giov, 3, 16. 18:"), BranoV(43, 3, 16) + BranoV(43, 3, 18));
}

// The forms readers of each book language write, in the default colon style: the comma style
// "Gv 3,16" and a blank between chapter and verse reach the verse too.
TEST_F(Riferimenti, ReadersFormsInEveryBookLanguage)
{
    struct Caso {
        const char* testo;
        std::string brani;
    };
    // The three passages reused across languages: John 3:16, 1 Corinthians 13:4 and Matthew
    // 5:3-12.
    const std::string gv316 = BranoV(43, 3, 16);
    const std::string cor134 = BranoV(46, 13, 4);
    const std::string mt5 = B(40, 5, 3, 5, 12);
    // The five lists follow SetLingua's indexes, their names being Italian, English, Spanish,
    // French and Romanian forms; each language reads its own abbreviations, and the Italian list
    // shows that "Jn 3:16" is not read there.
    const std::vector<std::vector<Caso>> lingue = {
        {{"Gv 3,16", gv316},
         {"Gv 3:16", gv316},
         {"Gv 3 16", gv316},
         {"gv 3, 16", gv316},
         {"Giovanni 3,16", gv316},
         {"Giov 3,16", gv316},
         {"1Cor 13,4", cor134},
         {"1 Cor 13,4", cor134},
         {"1 Corinzi 13,4", cor134},
         {"1co 13 4", cor134},
         {"Mt 5,3-12", mt5},
         {"Gv 3,16.18", gv316 + BranoV(43, 3, 18)},
         {"Gv 3,16-18", B(43, 3, 16, 3, 18)},
         {"Gv 3,16; 4", gv316 + B(43, 4, 1, 4, 54)},
         {"Gd 5", BranoV(65, 1, 5)},
         {"Gd 5,7", BranoV(65, 1, 5) + BranoV(65, 1, 7)},
         {"Ct 2,3", BranoV(22, 2, 3)},
         {"Jn 3:16", ""}},
        {{"John 3:16", gv316},
         {"Jn 3:16", gv316},
         {"jn 3 16", gv316},
         {"Jn 3.16", gv316},
         {"Jn. 3:16", gv316},
         {"1 Cor 13:4", cor134},
         {"1Cor 13:4", cor134},
         {"1 Corinthians 13:4", cor134},
         {"Mt 5:3-12", mt5},
         {"Matt 5:3-12", mt5},
         {"Jude 5", BranoV(65, 1, 5)},
         {"Song 2:3", BranoV(22, 2, 3)},
         {"SS 2:3", BranoV(22, 2, 3)},
         {"John 3:16,18", gv316 + BranoV(43, 3, 18)}},
        {{"Jn 3,16", gv316},
         {"Juan 3:16", gv316},
         {"Jn 3, 16", gv316},
         {"Juan 3 16", gv316},
         {"1 Co 13,4", cor134},
         {"1 Corintios 13,4", cor134},
         {"Mt 5,3-12", mt5},
         {"Jud 5", BranoV(65, 1, 5)},
         {"Cnt 2,3", BranoV(22, 2, 3)}},
        {{"Jn 3,16", gv316},
         {"Jean 3,16", gv316},
         {"Jean 3.16", gv316},
         {"Jn 3:16", gv316},
         {"1 Co 13,4", cor134},
         {"1 Corinthiens 13,4", cor134},
         {"Mt 5,3-12", mt5},
         {"Jude 5", BranoV(65, 1, 5)},
         {"Ct 2,3", BranoV(22, 2, 3)}},
        {{"Ioan 3:16", gv316},
         {"In 3,16", gv316},
         {"Ioan 3 16", gv316},
         {"1 Cor 13:4", cor134},
         {"1 Corinteni 13:4", cor134},
         {"Mt 5:3-12", mt5},
         {"Iuda 5", BranoV(65, 1, 5)},
         {"Cc 2:3", BranoV(22, 2, 3)}},
    };
    // The bound 5 must stay equal to the number of lists above.
    for (int lingua = 0; lingua < 5; ++lingua) {
        testo.SetLingua(lingua);
        for (const Caso& caso : lingue[lingua])
            EXPECT_EQ(testo.ConverteRiferimento(caso.testo), caso.brani) << lingua << " " << caso.testo;
    }
    // English full names are printed as English Bibles print them, and read back.
    testo.SetLingua(1);
    // Position 47 of B66 is 2 Corinthians, one chapter of one verse in this fixture, and its
    // passage prints as the chapter alone.
    const std::string scritto = testo.FormattaRiferimento(cor134 + BranoV(47, 1, 1), qrlRifFormatoIntero);
    EXPECT_EQ(scritto, "1 Corinthians 13:4; 2 Corinthians 1");
    // The printed full names must convert back to the same passages.
    EXPECT_EQ(testo.ConverteRiferimento(scritto), cor134 + BranoV(47, 1, 1));
}

TEST_F(Riferimenti, SeventyThreeBooks)
{
    ASSERT_TRUE(testo.CambiaVersione("B73"));
    // In B73 the positions differ from B66: Tobit is 17 and John 50, and the full Italian names
    // print for both.
    EXPECT_EQ(testo.ConverteRiferimento("tob 1:1"), BranoV(17, 1, 1));
    EXPECT_EQ(testo.ConverteRiferimento("gv 3:16"), BranoV(50, 3, 16));
    EXPECT_EQ(testo.FormattaRiferimento(BranoV(17, 1, 1) + BranoV(50, 3, 16), qrlRifFormatoIntero),
              "Tobia 1; Giovanni 3:16");
    // The key is book, chapter and verse in two, three and three digits, 43 003 016, with 43 for
    // John although B73 holds John at position 50.
    EXPECT_EQ(testo.ChiaveRiferimento("Gv 3:16"), "43003016");
}

TEST_F(Riferimenti, Formats)
{
    // John 3:16, 3:18 and 4:1, printed in each format in the default colon style.
    const std::string lista = BranoV(43, 3, 16) + BranoV(43, 3, 18) + BranoV(43, 4, 1);
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoAbbreviazione), "Giov 3:16,18; 4:1");
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoIntero), "Giovanni 3:16,18; 4:1");
    // The recognised-abbreviation format prints lower case, the form RoundTripThroughText reads
    // back.
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoAbbRiconosciuta), "giov 3:16,18; 4:1");
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoNessunoLibro), "3:16,18; 4:1");
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoNessuno), "");
    // A range across chapters prints as 3:16-4:2, and a passage of one verse prints as that verse.
    EXPECT_EQ(testo.FormattaRiferimento(B(43, 3, 16, 4, 2) + B(43, 21, 25, 21, 25), 2), "Giov 3:16-4:2; 21:25");
    // A passage into another book prints its two ends around a spaced dash.
    EXPECT_EQ(testo.FormattaRiferimento(CreaRif(43, 21, 25) + CreaRif(44, 1, 1) + BranoV(44, 1, 3), 2),
              "Giov 21:25 - At 1; At 3");
    // Jude has one chapter, so only verses follow its name.
    EXPECT_EQ(testo.FormattaRiferimento(BranoV(65, 1, 5) + B(65, 1, 7, 1, 9), 2), "Giuda 5,7-9");
    // The given order is kept, not sorted, so John is named again after Matthew.
    EXPECT_EQ(testo.FormattaRiferimento(BranoV(43, 3, 16) + BranoV(40, 5, 3) + BranoV(43, 3, 17), 2),
              "Giov 3:16; Mat 5:3; Giov 3:17");

    testo.Formato.SetRifTipo(qrlRifTipoVirgola);
    EXPECT_EQ(testo.FormattaRiferimento(lista, 2), "Giov 3,16.18; 4,1");
    testo.Formato.SetRifTipo(qrlRifTipoCitazione);
    // Quotation style puts a comma after the name and the chapter, a period between verses and a
    // closing colon, which stays even when nothing else is printed.
    EXPECT_EQ(testo.FormattaRiferimento(lista, 2), "Giov, 3, 16. 18; 4, 1:");
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoNessunoLibro), "3, 16. 18; 4, 1:");
    EXPECT_EQ(testo.FormattaRiferimento(lista, qrlRifFormatoNessuno), ":");
    // FormattaBrano prints one passage from its two ends.
    EXPECT_EQ(testo.FormattaBrano(CreaRif(43, 3, 16), CreaRif(43, 3, 18), 2), "Giov, 3, 16-18:");

    // A full name with blanks goes whole.
    testo.Formato.SetRifTipo(qrlRifTipoDuePunti);
    testo.SetLingua(1);
    // "Song of Songs" is printed whole despite its blanks, and the next passages of the same book
    // print only chapter and verses.
    EXPECT_EQ(testo.FormattaRiferimento(BranoV(22, 1, 2) + BranoV(22, 2, 1) + BranoV(22, 2, 3), qrlRifFormatoIntero),
              "Song of Songs 1:2; 2:1,3");
}

TEST_F(Riferimenti, RoundTripThroughText)
{
    // A fixed seed makes the 300 cases per style the same on every run; changing the order of the
    // caso() draws changes which cases are tried.
    std::mt19937 caso(12345);
    // The books with real chapters, plus Genesis, which has one chapter of one verse.
    const int libri[] = {22, 40, 43, 46, 65, 1};
    auto versetto = [&](int b) {
        std::uniform_int_distribution<int> capitolo(1, testo.nCapitoli(b));
        const int c = capitolo(caso);
        std::uniform_int_distribution<int> v(1, testo.nVersetti(b, c));
        return CreaRif(b, c, v(caso));
    };
    // Each of the three reference styles, set through SetRifTipo.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        testo.Formato.SetRifTipo(static_cast<std::uint8_t>(tipo));
        for (int prova = 0; prova < 300; ++prova) {
            ElencoBrani brani;
            // Each case has one to four passages, cycling with prova.
            const int quanti = 1 + prova % 4;
            for (int i = 0; i < quanti; ++i) {
                const int b = libri[caso() % std::size(libri)];
                RifCodificato primo = versetto(b);
                // A third of the time the passage ends at a random verse, possibly in another
                // book; in a separate draw, a third of the time it ends at the last verse of its
                // first chapter.
                RifCodificato ultimo = caso() % 3 == 0 ? versetto(libri[caso() % std::size(libri)]) : primo;
                if (caso() % 3 == 1)
                    ultimo = CreaRif(b, CapitoloDiRif(primo), testo.nVersetti(b, CapitoloDiRif(primo)));
                // NumeroDiRif orders by book, chapter and verse, so the swap keeps each passage
                // running forward.
                if (TTesto::NumeroDiRif(ultimo) < TTesto::NumeroDiRif(primo))
                    std::swap(primo, ultimo);
                // A passage into another book starts in a book of several chapters: "ge 1 - ca 3:9"
                // reads as Genesis 1 alone, as a bare verse of a one-chapter book always does.
                if (LibroDiRif(ultimo) != LibroDiRif(primo) && testo.nCapitoli(LibroDiRif(primo)) == 1)
                    ultimo = primo;
                brani += primo + ultimo;
            }
            const std::string scritto = testo.FormattaRiferimento(brani, qrlRifFormatoAbbRiconosciuta);
            // Printed with recognised abbreviations, the list must convert back unchanged in every
            // style.
            ASSERT_EQ(testo.ConverteRiferimento(scritto), brani) << tipo << " " << scritto;
        }
    }
}

TEST_F(Riferimenti, AnyTypedTextGivesVersesOfTheTranslation)
{
    std::mt19937 caso(777);
    // Letters of abbreviations, digits, separators and two non-ASCII bytes, so random strings
    // often resemble references.
    const std::string caratteri = "gv mt1cor:;,.-()+*\xE9\xE0x0123456789 ";
    for (int tipo = 1; tipo <= 3; ++tipo) {
        testo.Formato.SetRifTipo(static_cast<std::uint8_t>(tipo));
        for (int prova = 0; prova < 3000; ++prova) {
            std::string digitato;
            // From zero to nineteen characters; zero checks the empty string.
            for (std::size_t n = caso() % 20; n > 0; --n)
                digitato += caratteri[caso() % caratteri.size()];
            const ElencoBrani brani = testo.ConverteRiferimento(digitato);
            // Whatever is typed, the result holds whole passages of six characters, two references
            // each.
            ASSERT_EQ(brani.size() % 6, 0u) << digitato;
            // Every reference, first or last, names a verse that exists in its chapter.
            for (std::size_t i = 0; i < brani.size(); i += 3) {
                const RifCodificato r = brani.substr(i, 3);
                ASSERT_LE(VersettoDiRif(r), testo.nVersetti(LibroDiRif(r), CapitoloDiRif(r))) << digitato;
                ASSERT_GE(VersettoDiRif(r), 1) << digitato;
            }
            // The list followed by the raw typed text is formatted and the result left unchecked:
            // the call must only return.
            testo.FormattaRiferimento(brani + digitato, qrlRifFormatoIntero);
        }
    }
}

// A reference the current translation cannot read takes its key from the first translation that
// can; the current translation and the options stay the user's whether a key is found or not.
TEST_F(Riferimenti, AKeyFromAnotherTranslationLeavesTheCurrentOne)
{
    // A format other than the default, so the loop can check that a key lookup leaves it as set.
    testo.Formato.SetRifFormato(qrlRifFormatoIntero);
    const struct {
        const char* testo;
        const char* chiave;
        const char* versione;
    } casi[] = {
        {"Gv 3:16", "43003016", "B66"},  // the current translation reads it
        {"tob 1:1", "67001001", "B73"},  // only the one with 73 books does
        {"Xy 3:16", "", ""},             // none does
    };
    for (const auto& c : casi) {
        // After each lookup the current version, the format and the reading of "Gv 3:16" must stay
        // the user's, even when no translation reads the text.
        EXPECT_EQ(testo.ChiaveRiferimento(c.testo), c.chiave) << c.testo;
        EXPECT_EQ(testo.VersioneNome(testo.VersioneCheConverte(c.testo)), c.versione) << c.testo;
        EXPECT_EQ(testo.VersioneNome(testo.VersioneAttuale()), "B66") << c.testo;
        EXPECT_EQ(testo.Formato.RifFormato(), qrlRifFormatoIntero) << c.testo;
        EXPECT_EQ(testo.ConverteRiferimento("Gv 3:16"), BranoV(43, 3, 16)) << c.testo;
    }
}

// The book's full name and its printed abbreviation are typed too: "Mark 6:30" must not miss
// Mark, nor "Philemon 1" reach Philippians through the longest abbreviation it begins with.
TEST_F(Riferimenti, EveryAbbreviationOfEveryLanguageFindsItsBook)
{
    ASSERT_TRUE(testo.CambiaVersione("B73"));
    for (int lingua = 0; lingua < 5; ++lingua) {
        testo.SetLingua(lingua);
        // Positions 1 to nLibri of B73; each found passage is mapped through LibroDiPosizione and
        // compared with n.
        for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
            // All the forms are joined by commas with a closing comma, so the loop's find ends
            // every item, the last one included.
            const std::string tutte =
                testo.AbbreviazioniRiconosciute(n) + "," + testo.Libro(n) + "," + testo.Abbreviazione(n) + ",";
            for (std::size_t i = 0, j; (j = tutte.find(',', i)) != std::string::npos; i = j + 1) {
                const std::string abbreviazione = tutte.substr(i, j - i);
                // A chapter number after the name makes each form a reference.
                const ElencoBrani brani = testo.ConverteRiferimento(abbreviazione + " 1");
                ASSERT_FALSE(brani.empty()) << lingua << " " << abbreviazione;
                // The first reference of the list gives the position, which must map to the book
                // the forms belong to.
                EXPECT_EQ(testo.LibroDiPosizione(LibroDiRif(brani)), n) << lingua << " " << abbreviazione;
            }
        }
    }
}

TEST_F(Riferimenti, VerseArithmetic)
{
    // Revelation has one verse here, so 66 1:1 is the last verse of B66.
    const int ultimo = testo.Versetto(CreaRif(66, 1, 1));
    EXPECT_EQ(testo.TrovaVersetto(0), CreaRif(1, 1, 1));
    // A number past the end clamps to the last verse, and 0 gives the first.
    EXPECT_EQ(testo.TrovaVersetto(ultimo + 10), CreaRif(66, 1, 1));
    EXPECT_EQ(testo.Versetto(testo.TrovaVersetto(ultimo + 10)), ultimo);
    const RifCodificato gv316 = CreaRif(43, 3, 16);
    EXPECT_EQ(testo.TrovaVersetto(testo.Versetto(gv316)), gv316);
    // TrovaCapitolo gives the first verse of the chapter found by its absolute number.
    EXPECT_EQ(testo.TrovaCapitolo(testo.CapitoloAssoluto(gv316)), CreaRif(43, 3, 1));
    EXPECT_EQ(testo.TrovaCapitolo(0), CreaRif(1, 1, 1));
    EXPECT_EQ(testo.nCapitoli(43), 21);
    EXPECT_EQ(testo.nVersetti(43, 5), 47);
    // A chapter or a book past the end counts 0.
    EXPECT_EQ(testo.nVersetti(43, 22), 0);
    EXPECT_EQ(testo.nCapitoli(67), 0);
    // The book sits 16 bits and the chapter 8 bits above the verse, so while chapter and verse
    // stay below 256 these numbers order by book, chapter, then verse.
    EXPECT_EQ(TTesto::NumeroDiRif(gv316), 43 * 65536 + 3 * 256 + 16);
    EXPECT_EQ(testo.Versetto("ab"), 0);
}

TEST_F(Riferimenti, OnlineTextPassesThrough)
{
    // An online text of 66 books has no verses on disk.
    testo.AggiungiVersioneOnline("Rete (I)", 66);
    ASSERT_TRUE(testo.CambiaVersione("Rete (I)"));
    // Conversion gives back a compacted text, lower case without blanks or periods, instead of
    // encoded references, and formatting passes it through unchanged.
    EXPECT_EQ(testo.ConverteRiferimento("Gv. 3: 16"), "gv3:16");
    EXPECT_EQ(testo.FormattaRiferimento("gv3:16", 2), "gv3:16");
    // No absolute verse numbers exist for the online text.
    EXPECT_EQ(testo.Versetto(CreaRif(1, 1, 1)), 0);
    // The key comes from a translation on disk, never from the online text, which stays current.
    EXPECT_EQ(testo.ChiaveRiferimento("Gv. 3: 16"), "43003016");
    EXPECT_EQ(testo.VersioneNome(testo.VersioneAttuale()), "Rete (I)");
    // A bare book name gets no key, nor does an unknown book.
    EXPECT_EQ(testo.ChiaveRiferimento("Gv"), "");
    EXPECT_EQ(testo.ChiaveRiferimento("Xy 3:16"), "");
}

}  // namespace
