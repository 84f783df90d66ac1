/*
 * Tests the string helpers and character-class predicates against tables of expected results,
 * including edge counts, absent separators and every byte value.
 */
#include "engine/utilita.h"

#include <gtest/gtest.h>

namespace {

TEST(Utilita, FunzioniSuStringhe)
{
    struct Caso {
        std::string ottenuto, atteso;
    };
    // A count at or past the length empties the string, and zero or a negative count leaves it
    // whole; suffix removal is case-sensitive.
    const Caso casi[] = {
        {TogliFine("abc", 3), ""},
        {TogliFine("abc", 5), ""},
        {TogliFine("abc", 0), "abc"},
        {TogliFine("abc", -2), "abc"},
        {TogliFine("abc", 1), "ab"},
        {DopoCarattere("1,2,3", ','), "2,3"},
        {DopoCarattere("abc", ','), "abc"},
        {DopoCarattere("abc,", ','), ""},
        {PrimaDiCarattere("abc", ','), "abc"},
        {PrimaDiCarattere("ab,c", ','), "ab"},
        {TogliSuffisso("nome.txt", ".txt"), "nome"},
        {TogliSuffisso("nome.TXT", ".txt"), "nome.TXT"},
        {TogliSuffisso("nome", ""), "nome"},
        {TogliSuffisso("xt", ".txt"), "xt"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.ottenuto, c.atteso);
}

TEST(Utilita, SostituisciTutti)
{
    struct Caso {
        std::string testo;
        std::string_view cosa, con;
        std::string atteso;
    };
    // Matches are replaced left to right without rescanning: "aaa" with "aa" becomes "ba". An
    // empty pattern leaves the text unchanged.
    const Caso casi[] = {
        {"a  b  c", "  ", " ", "a b c"}, {"aaa", "aa", "b", "ba"}, {"<b>x</b>", "<b>", "\\b ", "\\b x</b>"},
        {"abc", "", "x", "abc"},         {"abc", "d", "x", "abc"},
    };
    // Each case is copied, because SostituisciTutti changes testo in place.
    for (Caso c : casi) {
        SostituisciTutti(c.testo, c.cosa, c.con);
        EXPECT_EQ(c.testo, c.atteso);
    }
}

TEST(Utilita, ClassiDiCaratteri)
{
    for (int c = 0; c < 256; ++c) {
        const char b = static_cast<char>(c);
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        EXPECT_EQ(ECifra(b), c >= '0' && c <= '9') << c;
        EXPECT_EQ(ELettera(b), ascii) << c;
        // Beyond ASCII letters, ELetteraAnsi accepts every byte from 192 up except 215 and 247.
        EXPECT_EQ(ELetteraAnsi(b), ascii || (c >= 192 && c != 215 && c != 247)) << c;
    }
}

}  // namespace
