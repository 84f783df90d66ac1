/*
 * Tests the lexicon of a loaded translation: words numbered alphabetically from 1, lookup by text,
 * occurrence counts, roots and their file offsets, and each script's ordering and sort keys. Each
 * test builds a one-verse translation with Parole and loads it through Apri. Apri writes it to a
 * temporary directory, rescans the directory and switches to it, so a later Apri in the same test
 * changes the language under test.
 */
#include "engine/testo.h"

#include "engine/traduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

namespace {

using testsupport::FixtureToken;
using testsupport::FixtureTranslation;
using testsupport::FixtureVerse;

// One verse per word list, each word once but "e", which is there three times.
FixtureTranslation Parole(std::vector<std::string> parole, const std::string& lingua)
{
    // Each word becomes a token followed by a space, in the order given. The name is the language,
    // so its folder is 'dati' plus the language, as the root test relies on.
    FixtureVerse versetto;
    for (const auto& parola : parole)
        versetto.tokens.push_back(FixtureToken{parola, " "});
    return {.books = {{{versetto}}}, .language = lingua, .name = lingua};
}

class Lessico : public ::testing::Test {
protected:
    // CercaVersioni must run after the write for the new folder to be found.
    void Apri(const FixtureTranslation& traduzione)
    {
        testsupport::writeTranslation(dir / ("dati" + traduzione.name), traduzione);
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione(traduzione.name));
    }

    testsupport::TempDir dir;
    TTesto testo{QUOREL_INSTALL_DIR, {}, nullptr, 0};
};

TEST_F(Lessico, WordsByNumberAndByText)
{
    // Seven tokens make five words, numbered alphabetically: cielo 1, dio 2, e 3, terra 4, zeta 5.
    // Numbers outside 1..5 give an empty word.
    Apri(Parole({"e", "dio", "e", "cielo", "terra", "e", "zeta"}, "italiano"));
    ASSERT_EQ(testo.nParole(), 5);
    EXPECT_EQ(testo.nRadici(), 0);
    EXPECT_EQ(testo.Vocaro(1), "cielo");
    EXPECT_EQ(testo.Vocaro(5), "zeta");
    EXPECT_EQ(testo.Vocaro(0), "");
    EXPECT_EQ(testo.Vocaro(6), "");
    struct Caso {
        const char* testo;
        int numero;
    };
    // Lookup ignores case. A miss gives minus the number of the first word sorting after it, or of
    // the last word if none does: 'dal' falls before 'dio' and gives -2, 'ci' before 'cielo' gives
    // -1, 'zzz' gives -5. The empty text gives 0.
    const Caso casi[] = {
        {"", 0},        {"cielo", 1}, {"Dio", 2},    {"E", 3},    {"terra", 4}, {"zeta", 5},
        {"abisso", -1}, {"dal", -2},  {"fuoco", -4}, {"zzz", -5}, {"ci", -1},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(testo.TrovaVocaro(caso.testo), caso.numero) << caso.testo;
    // nVolteFinoA(n) totals the occurrences of words 1 to n: 1 for cielo alone, 7 for all five,
    // since 'e' counts three.
    EXPECT_EQ(testo.nVolteVocaro(3), 3);
    EXPECT_EQ(testo.nVolteVocaro(1), 1);
    EXPECT_EQ(testo.nVolteFinoA(1), 1);
    EXPECT_EQ(testo.nVolteFinoA(5), 7);
    EXPECT_EQ(testo.nVolteVocaro(6), 0);
    EXPECT_EQ(testo.RadiceDiVocaro("dio"), "");
    EXPECT_EQ(testo.TrovaRadice("dio"), 0);
    EXPECT_EQ(testo.Radice(1), "");
}

TEST_F(Lessico, OneEntry)
{
    // With one word, a miss after it ('tutto') and a miss before it ('altro') both give -1.
    Apri(Parole({"solo"}, "italiano"));
    EXPECT_EQ(testo.TrovaVocaro("solo"), 1);
    EXPECT_EQ(testo.TrovaVocaro("altro"), -1);
    EXPECT_EQ(testo.TrovaVocaro("tutto"), -1);
}

TEST_F(Lessico, Roots)
{
    FixtureTranslation t = Parole({"amare", "amore", "cantare", "amato"}, "italiano");
    t.roots = {{"amare", "Am"}, {"amore", "Am"}, {"amato", "Am"}, {"cantare", "Cant"}};
    Apri(t);
    // Roots are numbered Am 1, Cant 2 and looked up ignoring case. ParoleDiRadice lists a root's
    // words in word order, separated by spaces.
    ASSERT_EQ(testo.nRadici(), 2);
    EXPECT_EQ(testo.Radice(1), "Am");
    EXPECT_EQ(testo.Radice(2), "Cant");
    EXPECT_EQ(testo.Radice(3), "");
    EXPECT_EQ(testo.TrovaRadice("am"), 1);
    EXPECT_EQ(testo.TrovaRadice("CANT"), 2);
    EXPECT_EQ(testo.RadiceDiVocaro("Amore"), "Am");
    EXPECT_EQ(testo.RadiceDiVocaro("odio"), "");
    EXPECT_EQ(testo.ParoleDiRadice("am"), "amare amato amore");
    EXPECT_EQ(testo.ParoleDiRadice("cant"), "cantare");
    EXPECT_EQ(testo.ParoleDiRadice("bo"), "");
    int primo = 0, ultimo = 0;
    // Words are numbered amare 1, amato 2, amore 3, cantare 4, so Cant spans 4 to 4. A root that
    // does not exist sets both ends to 0.
    testo.VociRadice(2, primo, ultimo);
    EXPECT_EQ(primo, 4);
    EXPECT_EQ(ultimo, 4);
    testo.VociRadice(3, primo, ultimo);
    EXPECT_EQ(primo + ultimo, 0);
}

TEST_F(Lessico, RootOffsetsWrapAfterRoot8000)
{
    FixtureTranslation t = Parole({"a"}, "italiano");
    t.roots = {{"a", "r"}};
    Apri(t);
    TcTraduzione& traduzione = *testo.Traduzione();
    // 8001 roots whose stored ends are small: root 8001 lies 65536 bytes further on.
    std::string indice;
    // Each end is written as two bytes, high byte first, so a stored value cannot pass 65535. The
    // lambda appends to the same index later.
    auto aggiungi = [&indice](unsigned fine) { indice += {static_cast<char>(fine >> 8), static_cast<char>(fine)}; };
    for (int r = 1; r <= 7999; ++r)
        aggiungi(100);
    aggiungi(103);
    aggiungi(106);
    std::string lista(65536 + 200, '.');
    lista.replace(100, 3, "abc");
    lista.replace(65536 + 103, 3, "xyz");
    testsupport::writeFile(dir / "datiitaliano" / "radici.ind", indice);
    testsupport::writeFile(dir / "datiitaliano" / "radici.lst", lista);
    // Set by hand before reopening, since the translation itself holds only the one fixture root.
    traduzione.nRadici = 8002;
    ASSERT_TRUE(traduzione.ApriFile(dir / "datiitaliano"));
    // Root n runs from entry n-1 to entry n. Root 8000 is 100..103, 'abc'. From 8001 on, 65536 is
    // added, so 103..106 is read at 65639..65642, 'xyz'. Root 7999 runs 100..100 and is empty.
    EXPECT_EQ(testo.Radice(8000), "abc");
    EXPECT_EQ(testo.Radice(8001), "xyz");
    EXPECT_EQ(testo.Radice(7999), "");
    // Stored values of 32000 or more are never raised; an end before its start, or a run longer
    // than a root can be, gives nothing.
    aggiungi(40000);
    aggiungi(40003);
    lista.replace(40000, 3, "uvw");
    testsupport::writeFile(dir / "datiitaliano" / "radici.ind", indice);
    testsupport::writeFile(dir / "datiitaliano" / "radici.lst", lista);
    traduzione.nRadici = 8003;
    ASSERT_TRUE(traduzione.ApriFile(dir / "datiitaliano"));
    EXPECT_EQ(testo.Radice(8003), "uvw");
    EXPECT_EQ(testo.Radice(8002), "");
    traduzione.nRadici = 9000;
    // With the count raised past the entries written, root 8500 also gives nothing.
    EXPECT_EQ(testo.Radice(8500), "");
}

TEST_F(Lessico, GreekAccentsAndOrder)
{
    // "\xA2" is alpha with a breathing, "\xE6" omega with one; "'" followed by a capital is how a
    // breathing over a capital is typed.
    Apri(Parole({"\xA2mhn", "\xA2nhr", "\xE6ra"}, "greco"));
    EXPECT_EQ(testo.VersioneLingua(), 101);
    EXPECT_EQ(testo.TrovaVocaro("\xA2mhn"), 1);
    EXPECT_EQ(testo.TrovaVocaro("'Amhn"), 1);
    EXPECT_EQ(testo.TrovaVocaro("amhn"), 1);
    // Plain letters find the marked entries, and the entries keep the order of their letters
    // without marks: 'anhr' is 2, after the marked 'amhn'.
    EXPECT_EQ(testo.TrovaVocaro("wra"), 3);
    EXPECT_EQ(testo.TrovaVocaro("anhr"), 2);
    EXPECT_LE(testo.TrovaVocaro("bhma"), 0);

    EXPECT_EQ(testo.GrecoSenzaSegni("\xA2v\xB7J\x8Aj"), "aarwis");
    // The sign gives the order and the size the kind of difference: 1 below the letters, as a
    // marked alpha after a plain one, and 2 where the letters differ, as 'b' before 'g'. Equal
    // words give 0.
    EXPECT_EQ(testo.ConfrontaVoci("aJ", "aw"), 1);
    EXPECT_EQ(testo.ConfrontaVoci("aw", "aJ"), -1);
    EXPECT_EQ(testo.ConfrontaVoci("aV", "ah"), 1);
    EXPECT_EQ(testo.ConfrontaVoci("ah", "aV"), -1);
    EXPECT_EQ(testo.ConfrontaVoci("\xA2", "a"), 1);
    EXPECT_EQ(testo.ConfrontaVoci("b", "g"), -2);
    EXPECT_EQ(testo.ConfrontaVoci("w", "c"), 2);
    EXPECT_EQ(testo.ConfrontaVoci("qa", "qa"), 0);
}

TEST_F(Lessico, AlphabetsOfOtherScripts)
{
    // Worked orders: in Romanian '+' sorts after 'i' and before 'j'; in Mongolian 'd' after 'g';
    // in Hebrew 'b' before 'B'. GrecoSenzaSegni leaves non-Greek text as it is.
    Apri(Parole({"casa"}, "romeno"));
    EXPECT_EQ(testo.ChiaveAlfabetica("a+j"), "!*+");
    EXPECT_EQ(testo.ConfrontaVoci("+", "i"), 2);
    EXPECT_EQ(testo.ConfrontaVoci("+", "j"), -2);
    EXPECT_EQ(testo.GrecoSenzaSegni("\xA2"), "\xA2");
    Apri(Parole({"gd"}, "mongolo"));
    EXPECT_EQ(testo.ConfrontaVoci("d", "g"), 2);
    EXPECT_EQ(testo.ChiaveAlfabetica("z?"), "C ");
    Apri(Parole({"ab"}, "ebraico"));
    EXPECT_EQ(testo.NormalizzaVoce("AB"), "AB");
    EXPECT_EQ(testo.ConfrontaVoci("b", "B"), -2);
    EXPECT_EQ(testo.ChiaveAlfabetica("\xFD"), std::string(1, static_cast<char>(32 + 144)));
    // English keys keep case, and NormalizzaVoce lowers case, accented letters included, where the
    // Hebrew one does not.
    Apri(Parole({"ab"}, "inglese"));
    EXPECT_EQ(testo.ChiaveAlfabetica("Ab"), "Ab");
    EXPECT_EQ(testo.NormalizzaVoce("\xC0G"), "\xE0g");
}

TEST_F(Lessico, OnlineHasNoLexicon)
{
    // The online version has no lexicon, even for a word the local translation has. Every lookup
    // gives zero or empty, and a miss is 0, not a negative position.
    Apri(Parole({"solo"}, "italiano"));
    testo.AggiungiVersioneOnline("Rete (I)", 66);
    ASSERT_TRUE(testo.CambiaVersione("Rete (I)"));
    EXPECT_EQ(testo.nParole(), 0);
    EXPECT_EQ(testo.TrovaVocaro("solo"), 0);
    EXPECT_EQ(testo.Vocaro(1), "");
    EXPECT_EQ(testo.ParoleDiRadice("solo"), "");
    EXPECT_EQ(testo.nVolteVocaro(1), 0);
}

}  // namespace
