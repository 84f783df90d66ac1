/*
 * Checks TTesto's search on small translations written to a temporary folder: the verse lists of
 * RicercaElenco, error states, the RTF document of Ricerca with its heading and underlined words,
 * and word occurrences from RicercaVocaro. The Ricerca fixture builds a two-chapter Genesis with
 * word roots. Its Elenco helper writes each outcome into the shared stato, which a test reads
 * right after the call it checks. Other tests build their own translations (Romanian, words with
 * digits) or import the World English Bible from the OSIS file that QUOREL_WEB_OSIS names, and are
 * skipped when it is unset. Verse lists are strings of three-character encoded references, so
 * size() / 3 counts hits.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/espressione.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "engine/traduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

namespace {

using testsupport::chapter;
using testsupport::rifLibro1;

// The texts of the underlined runs of a document.
std::set<std::string> Sottolineate(const std::string& rtf)
{
    // Parsing the RTF back into paragraphs of runs lets the test read formatting as data instead
    // of matching raw control words.
    TRTFStream s;
    s.SetTesto(rtf);
    std::set<std::string> testi;
    // A set keeps each underlined text once and ignores order, so a word underlined in several
    // verses is one entry.
    for (const auto& paragrafo : s.Documento().paragraphs)
        for (const auto& run : paragrafo.runs)
            if (run.format.underline)
                testi.insert(run.text);
    return testi;
}

// Verses 1-3 are chapter 1 of Genesis, 4-12 chapter 2.
class Ricerca : public ::testing::Test {
protected:
    // The fixture's testo was built with no folders, so CercaVersioni must scan dir after the
    // translation is written and before CambiaVersione can select "Prova".
    void SetUp() override
    {
        testsupport::FixtureTranslation t{.name = "Prova"};
        t.books.push_back({chapter({"alfa eta alfa beta.", "gamma.", "alfa."}),
                           chapter({"beta.", "alfa, beta gamma.", "beta alfa.", "alfa zeta zeta beta.", "delta.",
                                    "delta.", "delta.", "alfa delta.", "alfa gamma."})});
        // alfa and beta share the root prima, gamma and delta the root altra: the "/altra" case
        // below reads a root and finds every delta and gamma verse of its scope.
        t.roots = {{"alfa", "prima"}, {"beta", "prima"}, {"gamma", "altra"}, {"delta", "altra"}};
        testsupport::writeTranslation(dir / "datiProva", t);
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione("Prova"));
    }
    ElencoVersetti Elenco(const std::string& espressione, const std::string& ambito = {})
    {
        // Each call overwrites the fixture's stato; the empty third argument passes no callback.
        return testo.RicercaElenco(espressione, ambito, {}, stato);
    }

    // dir is declared before testo, so the folder exists before testo is built and is removed only
    // after testo is destroyed.
    testsupport::TempDir dir;
    TTesto testo{QUOREL_INSTALL_DIR, {}, nullptr, 0};
    EsitoRicerca stato = RicercaErrore::Sintassi;
};

TEST_F(Ricerca, ElenchiDiColpi)
{
    // Worked from the verses: "alfa beta" wants both words in one verse; "alfa 1 beta" also takes
    // 1:3, whose alfa is one verse before the beta of 2:1 across the chapter break; "alfa 2~beta"
    // keeps the alfa verses with no beta within two verses, 2:8 and 2:9. Brackets ask for adjacent
    // words, so 2:2's comma does not part "alfa, beta", while ":" lets words stand between, adding
    // 2:4's "zeta zeta".
    struct Caso {
        std::string espressione, ambito;
        // Inside brackets "~beta" drops 2:2 alone, as its only alfa is followed by beta; "*del"
        // takes words starting with del; the ambito limits hits to the passages it names, and the
        // capital in "Alfa" still matches alfa.
        ElencoVersetti attesi;
    } casi[] = {
        {"alfa beta", "", rifLibro1(1, 1) + rifLibro1(2, 2) + rifLibro1(2, 3) + rifLibro1(2, 4)},
        {"alfa 1 beta", "", rifLibro1(1, 1) + rifLibro1(1, 3) + rifLibro1(2, 2) + rifLibro1(2, 3) + rifLibro1(2, 4)},
        {"alfa|gamma", "",
         rifLibro1(1, 1) + rifLibro1(1, 2) + rifLibro1(1, 3) + rifLibro1(2, 2) + rifLibro1(2, 3) + rifLibro1(2, 4) +
             rifLibro1(2, 8) + rifLibro1(2, 9)},
        {"alfa 2~beta", "", rifLibro1(2, 8) + rifLibro1(2, 9)},
        {"[alfa beta]", "", rifLibro1(1, 1) + rifLibro1(2, 2)},
        {"[alfa:beta]", "", rifLibro1(1, 1) + rifLibro1(2, 2) + rifLibro1(2, 4)},
        {"[alfa ~beta]", "",
         rifLibro1(1, 1) + rifLibro1(1, 3) + rifLibro1(2, 3) + rifLibro1(2, 4) + rifLibro1(2, 8) + rifLibro1(2, 9)},
        {"Alfa", "Gn 2:2-4", rifLibro1(2, 2) + rifLibro1(2, 3) + rifLibro1(2, 4)},
        {"alfa", "Gn 1:1; 2:9", rifLibro1(1, 1) + rifLibro1(2, 9)},
        {"*del", "", rifLibro1(2, 5) + rifLibro1(2, 6) + rifLibro1(2, 7) + rifLibro1(2, 8)},
        {"/altra", "Gn 2:4-9", rifLibro1(2, 5) + rifLibro1(2, 6) + rifLibro1(2, 7) + rifLibro1(2, 8) + rifLibro1(2, 9)},
        {"\\gamma", "Gn 1", rifLibro1(1, 2)},
        {"nessuna", "", ""},
    };
    for (const auto& c : casi) {
        // The state is checked for every case, including "nessuna", which finds nothing but is no
        // error.
        EXPECT_EQ(Elenco(c.espressione, c.ambito), c.attesi) << c.espressione;
        EXPECT_EQ(stato, RicercaErrore::Nessuno);
    }
}

// The check wraps a phrase's alternatives in one more pair of brackets for every "|": hundreds of
// them are one place of the phrase, not hundreds of levels of nesting.
TEST_F(Ricerca, CentinaiaDiAlternativeInUnaFrase)
{
    // 300 alternating eta and zeta alternatives, each ending in "|", so the word typed after them
    // joins the same place.
    std::string alternative;
    for (int i = 0; i < 300; ++i)
        alternative += i % 2 ? "zeta|" : "eta|";
    // The place takes eta, zeta or beta before gamma: only 2:2 has "beta gamma", as 1:1's eta is
    // followed by alfa.
    EXPECT_EQ(Elenco("[" + alternative + "beta gamma]"), rifLibro1(2, 2));
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
    // alfa, then one of the alternatives or alfa, then beta after any words: 1:1 through "alfa eta
    // alfa beta" and 2:4 through "alfa zeta zeta beta".
    EXPECT_EQ(Elenco("[alfa " + alternative + "alfa:beta]"), rifLibro1(1, 1) + rifLibro1(2, 4));
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
}

TEST_F(Ricerca, RipetizioniSecondoMultipleVolte)
{
    // With the setting as the fixture leaves it, each verse is listed once.
    EXPECT_EQ(Elenco("alfa beta"), rifLibro1(1, 1) + rifLibro1(2, 2) + rifLibro1(2, 3) + rifLibro1(2, 4));
    testo.Formato.SetMultipleVolte(1);
    // Setting 1 lists a verse once per matching occurrence: 1:1 holds alfa twice, and it comes
    // three times for "alfa|beta", its two alfa and one beta.
    EXPECT_EQ(Elenco("alfa beta"),
              rifLibro1(1, 1) + rifLibro1(1, 1) + rifLibro1(2, 2) + rifLibro1(2, 3) + rifLibro1(2, 4));
    EXPECT_EQ(Elenco("alfa|beta").substr(0, 9), rifLibro1(1, 1) + rifLibro1(1, 1) + rifLibro1(1, 1));
}

TEST_F(Ricerca, StatiDiErrore)
{
    // A blank expression gives an empty list and its own state, not a syntax error.
    EXPECT_EQ(Elenco("   "), "");
    EXPECT_EQ(stato, RicercaErrore::EspressioneVuota);
    Elenco("alfa", "Xyz 3");
    EXPECT_EQ(stato, RicercaErrore::Riferimento);
    // A ":" outside brackets is an error numbered 105, the same number the Romanian test gets for
    // an unknown character.
    Elenco("alfa:beta");
    EXPECT_EQ(NumeroErrore(stato), 105);
    Elenco("(alfa beta");
    EXPECT_EQ(stato, RicercaErrore::Parentesi);
}

// The Romanian keyboard is checked for its characters only: what the evaluation cannot read is a fault.
TEST(RicercaRomena, ParentesiSpaiateECaratteriIgnotiSonoErrori)
{
    testsupport::TempDir dir;
    testsupport::FixtureTranslation t{.language = "romeno", .name = "Romena"};
    t.books.push_back({chapter({"alfa beta.", "beta."})});
    testsupport::writeTranslation(dir / "datiRomena", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Romena"));
    // A correct search comes first, so the failures after it come from the expressions and not
    // from the translation.
    EsitoRicerca stato = RicercaErrore::Sintassi;
    EXPECT_EQ(testo.RicercaElenco("beta", "", {}, stato), CreaRif(1, 1, 1) + CreaRif(1, 1, 2));
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
    struct Caso {
        std::string espressione;
        int stato;
    } casi[] = {{"(alfa", 1}, {"alfa|beta)", 1}, {"alfa beta]", 2}, {"alfa@", 105}};
    for (const auto& c : casi) {
        EXPECT_EQ(testo.Ricerca(c.espressione, "", {}, stato), "") << c.espressione;
        EXPECT_EQ(NumeroErrore(stato), c.stato) << c.espressione;
    }
}

TEST_F(Ricerca, FermataAllInizio)
{
    // A callback returning 0 stops the search before any verse: the list is empty, yet the state
    // is no error.
    EXPECT_EQ(testo.RicercaElenco(
                  "alfa", "", [](int) { return 0; }, stato),
              "");
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
    testo.Formato.SetMultipleVolte(1);
    // Stopped at once, the document still carries the heading: the quoted expression, the empty
    // scope and a count of 0.
    EXPECT_EQ(testsupport::testoSemplice(testo.Ricerca(
                  "alfa beta", "", [](int) { return 0; }, stato)),
              "\"alfa beta\"; ; 0.\n\n\n");
}

TEST_F(Ricerca, DocumentoConIntestazioneEParoleEvidenziate)
{
    testo.Formato.SetMultipleVolte(0);
    const std::string rtf = testo.Ricerca("alfa beta", "", {}, stato);
    const std::string testoSemplice = testsupport::testoSemplice(rtf);
    // The heading is the quoted expression, the scope and the hit count before a colon, followed
    // by each hit verse with its reference in full.
    EXPECT_TRUE(testoSemplice.starts_with("\"alfa beta\"; ; 5:\n\n\nGenesi 1:1 alfa eta alfa beta.\n\nGenesi 2:2"))
        << testoSemplice;
    // Only the searched words are underlined, not the rest of the verse text.
    EXPECT_EQ(Sottolineate(rtf), (std::set<std::string>{"alfa", "beta"}));
    EXPECT_EQ(testo.Formato.NomeAzione(), 1);

    // The scope is printed in full in the heading, "Gn 2" becoming "Genesi 2:1-9" because the
    // chapter has nine verses.
    EXPECT_EQ(testsupport::testoSemplice(testo.Ricerca("nessuna", "Gn 2", {}, stato)),
              "\"nessuna\"; Genesi 2:1-9; 0.\n\n\n");
    // With these two settings the document for "alfa" holds the heading alone, ending in a period
    // as the zero-hit headings do; "{a}" fails with error 103.
    testo.Formato.SetTesto(3);
    testo.Formato.SetRifFormato(3);
    EXPECT_EQ(testo.Ricerca("{a}", "", {}, stato), "");
    EXPECT_EQ(NumeroErrore(stato), 103);
    EXPECT_EQ(testsupport::testoSemplice(testo.Ricerca("alfa", "", {}, stato)), "\"alfa\"; ; 8.\n\n\n");
}

// The expression is shown as typed: a backslash in it stays text.
TEST_F(Ricerca, IntestazioneEscapata)
{
    // The backslash typed before alfa reaches the heading unchanged inside the quotes.
    EXPECT_TRUE(testsupport::testoSemplice(testo.Ricerca("\\alfa", "", {}, stato)).starts_with("\"\\alfa\"; ; 13:\n"));
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
}

// Words that begin with a digit, or hold one, are words of the lexicon like any other: a prefix
// group takes every one of them, alone, beside other words and inside a phrase. (Typed, "*6" stays
// a syntax error: the check reads a digit after a prefix as a distance.)
TEST(RicercaParoleConCifre, IGruppiDeiPrefissiLeTengono)
{
    testsupport::TempDir dir;
    testsupport::FixtureTranslation t{.language = "inglese", .name = "Cifre"};
    // Each token pairs a word with the text that follows it, and the last one gets the verse's
    // closing period; "1/25th" is stored as the words "1" and "25th" with a slash between them.
    const auto versetto = [](std::vector<testsupport::FixtureToken> token) {
        token.back().punctuation = ".";
        return testsupport::FixtureVerse{.tokens = std::move(token)};
    };
    t.books.push_back({{versetto({{"seraphim", " "}, {"are", " "}, {"6-winged", " "}, {"angels"}}),
                        versetto({{"winged", " "}, {"birds"}}),
                        versetto({{"worth", " "}, {"1", "/"}, {"25th", " "}, {"of", " "}, {"it"}}),
                        versetto({{"2", " "}, {"goats", " "}, {"and", " "}, {"h2o"}})}});
    testsupport::writeTranslation(dir / "datiCifre", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Cifre"));
    testo.Formato.SetMultipleVolte(1);
    // "#" takes every word holding its text: "#th" finds worth and 25th, both in 1:3, and "#o"
    // finds worth and of in 1:3 and goats and h2o in 1:4, each listed once per word because the
    // setting is 1. "*h" is a prefix and takes only h2o.
    struct Caso {
        const char* espressione;
        ElencoVersetti attesi;
    } casi[] = {
        {"#winged", rifLibro1(1, 1) + rifLibro1(1, 2)},
        {"#th", rifLibro1(1, 3) + rifLibro1(1, 3)},
        {"*h", rifLibro1(1, 4)},
        {"#o", rifLibro1(1, 3) + rifLibro1(1, 3) + rifLibro1(1, 4) + rifLibro1(1, 4)},
        {"#winged ~birds", rifLibro1(1, 1)},
        {"#winged 1 #th", rifLibro1(1, 2)},
        {"[are #winged]", rifLibro1(1, 1)},
        {"[#winged angels]", rifLibro1(1, 1)},
        {"[worth 1 #th]", rifLibro1(1, 3)},
        {"[#th of]", rifLibro1(1, 3)},
        {"[goats and #o]", rifLibro1(1, 4)},
    };
    // "#winged 1 #th" keeps only 1:2, whose winged is one verse before 1:3, while the 6-winged of
    // 1:1 is two verses away.
    for (const auto& c : casi) {
        EsitoRicerca stato = RicercaErrore::Sintassi;
        EXPECT_EQ(testo.RicercaElenco(c.espressione, "", {}, stato), c.attesi) << c.espressione;
        EXPECT_EQ(stato, RicercaErrore::Nessuno) << c.espressione;
    }
}

// Debian's World English Bible holds "6-winged" in the glossary its export appends to Revelation
// 22:21: "#winged" finds the seven verses of the text, and "#e" every occurrence of every word
// with an "e", as the word index counts them.
TEST(RicercaParoleConCifre, WorldEnglishBible)
{
    // The test needs a real OSIS file; without the variable it is skipped rather than failed.
    const char* web = std::getenv("QUOREL_WEB_OSIS");
    if (web == nullptr || *web == '\0')
        GTEST_SKIP() << "QUOREL_WEB_OSIS is not set";
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::importaOsisKjv(web, dir / "Datiweb"));
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 1};
    ASSERT_TRUE(testo.CambiaVersione("World English Bible with Deuterocanon"));
    EsitoRicerca stato = RicercaErrore::Sintassi;
    testo.Formato.SetMultipleVolte(0);
    // With the setting 0 each hit verse counts once.
    EXPECT_EQ(testo.RicercaElenco("#winged", "", {}, stato).size() / 3, 7u);
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
    // The expected count sums the index's occurrence counts over every lexicon entry from 1 to
    // nParole that holds an "e".
    std::size_t occorrenze = 0;
    for (int n = 1; n <= testo.nParole(); ++n)
        if (testo.Vocaro(n).find('e') != std::string::npos)
            occorrenze += static_cast<std::size_t>(testo.nVolteVocaro(n));
    // Setting 1 lists one hit per occurrence, so the list length matches that sum.
    testo.Formato.SetMultipleVolte(1);
    EXPECT_EQ(testo.RicercaElenco("#e", "", {}, stato).size() / 3, occorrenze);
    EXPECT_EQ(stato, RicercaErrore::Nessuno);
}

TEST_F(Ricerca, OccorrenzeDiUnaParola)
{
    // TrovaVocaro gives a positive lexicon number for a word the translation holds.
    const int alfa = testo.TrovaVocaro("alfa");
    ASSERT_GT(alfa, 0);
    // With an empty range every occurrence is listed, so 1:1 comes twice.
    EXPECT_EQ(testo.RicercaVocaro(alfa, ""),
              rifLibro1(1, 1) + rifLibro1(1, 1) + rifLibro1(1, 3) + rifLibro1(2, 2) + rifLibro1(2, 3) +
                  rifLibro1(2, 4) + rifLibro1(2, 8) + rifLibro1(2, 9));
    // The second argument reads as the passage from 1:3 to 2:3: 2:2, between them, is kept, and
    // the alfa verses after 2:3 are dropped.
    EXPECT_EQ(testo.RicercaVocaro(alfa, rifLibro1(1, 3) + rifLibro1(2, 3)),
              rifLibro1(1, 3) + rifLibro1(2, 2) + rifLibro1(2, 3));
}

}  // namespace
