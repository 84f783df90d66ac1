/*
 * Tests the interlinear layout. Componi fills a VersettoInterlineare and passes it to
 * ComponiInterlineare with Monospazio as the width function, so the alignment shows up as padding
 * spaces in the two returned lines. Other tests check how each line is split into words and how
 * LeggiDatiInterlineari decodes data bytes into groups and runs. A seeded random test feeds random
 * and cut data in both directions.
 */
#include "engine/interlineare.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Every byte one unit wide on both lines: the alignment can be read off the strings.
double Monospazio(int, std::string_view testo)
{
    return static_cast<double>(testo.size());
}

RigheInterlineari Componi(int direzione, std::string prima, std::string seconda, std::string dati)
{
    VersettoInterlineare v;
    v.direzione = direzione;
    // These numbers appear in the neighbour references the cases expect, such as "3:6/3".
    v.capitolo = 3;
    v.versetto = 7;
    v.dati = std::move(dati);
    v.primaRiga = std::move(prima);
    v.secondaRiga = std::move(seconda);
    // Every expected second line begins with two spaces to match this start.
    v.inizio = 2;  // "7 "
    return ComponiInterlineare(v, Monospazio);
}

}  // namespace

TEST(Interlineare, ComposesTheTwoLines)
{
    struct Caso {
        const char* nome;
        int direzione;
        std::string prima, seconda, dati;
        std::string riga1, riga2;
    };
    // Each case gives a direction, the two lines, the data bytes and the two expected lines.
    const Caso casi[] = {
        {"two words under one word; the next word's text does not run into them", 2, "In principio", "en arch",
         "\x81\x02\x7C", "In      principio", "  en arch -"},
        {"a word under two neighbours is written once, the second not aligned", 2, "a b c", "x y", "\x01\x01\x02",
         "a b c", "  x   y"},
        {"a word named again later gets a star", 2, "a b c", "x y", "\x01\x02\x01", "a b c", "  x y x*"},
        {"unused words follow the bar, a neighbour's word does not", 2, "a", "x y z", "\xFE\x02\x01\x01", "a",
         "  x | z"},
        {"no data: a question mark under each word", 2, "a b", "x y", "", "a b", "  ? ? | x y"},
        {"neighbour verses and a code past the words", 2, "a", "x", "\x80\xFE\x83\x05", "a", "  3:6/3 ? | x"},
        {"runs end before the words", 2, "a b", "x", "\x01", "a b", "  x ?"},
        {"no second-line words at all", 2, "a", "", "\x01", "a", "  -"},
        {"one translation word under each Greek word", 1, "en arch hn", "In principio era", "\x01\x02\x03",
         "en arch      hn", "  In principio era "},
        {"a translation word over two Greek words waits for the second", 1, "a b c", "x y", "\x81\x02\x03", "a b c",
         "  x   y "},
        {"no data: a dash under each word", 1, "a b", "x y", "", "a b", "  - -  | x y"},
        {"neighbour group of the previous verse", 1, "a", "x", "\xFF\x01\x04\x01", "a", "  3:6/4 x "},
        {"a word of the next verse is not listed as unused", 1, "a", "x y", "\x01\x7F\x05", "a", "  x "},
        {"a word named by no Greek word is listed", 1, "a", "x y", "\x01\x09", "a", "  x  | y"},
    };
    for (const Caso& c : casi) {
        const RigheInterlineari r = Componi(c.direzione, c.prima, c.seconda, c.dati);
        EXPECT_EQ(r.prima, c.riga1) << c.nome;
        EXPECT_EQ(r.seconda, c.riga2) << c.nome;
    }
}

TEST(Interlineare, SplitsWordsAsEachLineReadsThem)
{
    using V = std::vector<std::string>;
    // With 2, a lone "-" joins the word next to it and "dell'" is split from "uomo"; with 1,
    // "dell'uomo" stays whole.
    EXPECT_EQ(ParolePrimaRiga("  dell'uomo e - disse ", 2), (V{"dell'", "uomo", "e-", "disse"}));
    EXPECT_EQ(ParolePrimaRiga("- Va' via", 2), (V{"-Va'", "via"}));
    EXPECT_EQ(ParolePrimaRiga("dell'uomo", 1), (V{"dell'uomo"}));
    EXPECT_EQ(ParolePrimaRiga("   ", 2), V{});
    EXPECT_EQ(ParoleSecondaRiga("dell'uomo, e \"Dio\"!", 1), (V{"dell'", "uomo", "e", "Dio"}));
    // Brackets inside a word are removed, and the lone "1" and the "\x82" before "x" are not kept.
    EXPECT_EQ(ParoleSecondaRiga("l\xD2go[j] kai\x27 1 \x60\x41 \x82x", 2), (V{"l\xD2goj", "kai'", "`A", "x"}));
}

TEST(Interlineare, ReadsCodesAndCutsShortDataSafely)
{
    const auto d = LeggiDatiInterlineari("\xFF\x85\x02\xFE\x01\x83\x81\x02\x7E\x84\x03");
    ASSERT_EQ(d.gruppi.size(), 2u);
    EXPECT_TRUE(d.gruppi[0].precedente);
    EXPECT_EQ(d.gruppi[0].n, 5);
    EXPECT_EQ(d.gruppi[1].w, 3);
    ASSERT_EQ(d.serie.size(), 2u);
    EXPECT_EQ(d.serie[0].size(), 2u);
    EXPECT_EQ(d.serie[1][0].valore, 126);
    EXPECT_EQ(d.serie[1][0].parola, 4);
    EXPECT_EQ(d.serie[1][1].valore, 3);
    // A group or a neighbour code cut short by the end is dropped.
    EXPECT_TRUE(LeggiDatiInterlineari("\xFF\x01").gruppi.empty());
    EXPECT_TRUE(LeggiDatiInterlineari("\x7F").serie.empty());
    // A single byte still gives one run, unlike the cut neighbour codes above.
    EXPECT_EQ(LeggiDatiInterlineari("\x81").serie.size(), 1u);
}

// Damaged interlinear files: codes, groups and runs naming words that do not exist never read out
// of range (the sanitizers watch), whatever the bytes and wherever the text is cut.
TEST(Interlineare, RandomAndTruncatedDataNeverReadOutOfRange)
{
    // A fixed seed makes every run use the same bytes, so a failure can be repeated.
    std::mt19937 caso(21);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::string prime[] = {"", "a", "a b c d e", "dell'uomo - e"};
    const std::string seconde[] = {"", "x", "x y z w"};
    for (int giro = 0; giro < 3000; ++giro) {
        // Data length runs from 0 to 39 bytes, and each string is also tried cut to half its
        // length and to one byte.
        std::string dati(static_cast<size_t>(giro % 40), '\0');
        for (char& c : dati)
            c = static_cast<char>(byte(caso));
        for (size_t taglio : {dati.size(), dati.size() / 2, size_t{1}}) {
            for (int direzione : {1, 2}) {
                const auto r = Componi(direzione, prime[giro % 4], seconde[giro % 3], dati.substr(0, taglio));
                // The only value checked is that the second line still holds its two-character
                // start; the real test is that no read goes out of range.
                EXPECT_GE(r.seconda.size(), 2u);
            }
        }
    }
}
