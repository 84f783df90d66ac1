/*
 * Tests for expression checking and the helpers around it. The checks run against a small test
 * word list. A table gives typed expressions per language, each with the status number it must
 * yield and, when that status is 0, the rewritten text. Further tests cover reading one term at an
 * offset with TermineDa, per-language letter classes, random input that must end with a known
 * status, and the cap on how many words prefix operators may expand to. ControllaEspressione
 * rewrites its string argument in place, so each test passes a copy and compares it afterwards.
 */
#include "engine/espressione.h"
#include "tests/support/lessicodiprova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/text/case1252.h"

namespace {

// A fresh list for each test. In the second list amare, amato and amore share "am", which is why
// the "/am" and "\\amore" rows expect exactly those three words.
LessicoDiProva Lessico()
{
    return LessicoDiProva({"amare", "amico", "amore", "anima", "casa", "dio", "padre", "amato"},
                          {{"amare", "am"}, {"amato", "am"}, {"amore", "am"}, {"casa", "cas"}});
}

// One table row: the language, the typed text, the expected status, and the rewritten text that
// status 0 must produce.
struct Caso {
    int lingua;
    std::string scritta;
    int stato;
    std::string normale;  // checked only with status 0
};

class Espressioni : public ::testing::TestWithParam<Caso> { };

TEST_P(Espressioni, NormaleEStato)
{
    // The text is copied into e because the check rewrites it. The failure message shows the text
    // both before and after the rewrite.
    const Caso& caso = GetParam();
    auto lessico = Lessico();
    // The word list uses the row's language, so prefix expansion and the check agree on which
    // characters are letters.
    lessico.lingua = caso.lingua;
    std::string e = caso.scritta;
    EXPECT_EQ(NumeroErrore(ControllaEspressione(e, caso.lingua, lessico)), caso.stato) << caso.scritta << " -> " << e;
    if (caso.stato == 0) {
        EXPECT_EQ(e, caso.normale) << caso.scritta;
    }
}

constexpr int It = LinguaItaliano;
constexpr int En = 1;

// The rows show the rewriting rules. Spaces between terms become '0', as in "a b" -> "a0b". A
// single digit between terms replaces that separator, as in "a  5  b" -> "a5b", while "12" is
// refused with 103. Prefix operators expand to a parenthesised, sorted list of words, or to "()"
// when nothing matches. "!" becomes "|" and "^" becomes "~". Unmatched round brackets give 1, and
// misused square ones give 2.
INSTANTIATE_TEST_SUITE_P(
    Tabella, Espressioni,
    ::testing::Values(
        Caso{En, "   ", 3, ""}, Caso{En, "a", 0, "a"}, Caso{En, "a b", 0, "a0b"}, Caso{En, "a  5  b", 0, "a5b"},
        Caso{En, "Dio Padre", 0, "dio0padre"}, Caso{En, "a 12 b", 103, ""}, Caso{En, "(a b", 1, ""},
        Caso{En, "a b)", 1, ""}, Caso{En, "[a b", 2, ""}, Caso{En, "[[a] b]", 2, ""}, Caso{En, "[(a) b]", 0, "[(a)0b]"},
        Caso{En, "[a (b c)]", 0, "[a0(b0c)]"}, Caso{En, "(x) [a (b c)]", 2, ""}, Caso{En, "(a|b) c", 0, "(a|b)0c"},
        Caso{En, "a (b)", 0, "a0(b)"}, Caso{En, "a ~b", 0, "a0~b"}, Caso{En, "a 3~b", 0, "a3~b"},
        Caso{En, "~a", 101, ""}, Caso{En, "[a b|c]", 0, "[a0(b|c)]"}, Caso{En, "[a b|c 1 d]", 0, "[a0(b|c)1d]"},
        Caso{En, "[a b|c d]", 0, "[a0(b|c0d)]"}, Caso{En, "[a ~b]", 0, "[a0~(b)]"},
        Caso{En, "((a|b) c)", 0, "((a|b)0c)"}, Caso{En, "a:b", 102, ""}, Caso{En, "[a:b]", 0, "[a:b]"},
        Caso{It, "dell'uomo", 0, "dell'0uomo"}, Caso{En, "dell'uomo", 0, "dell'uomo"}, Caso{En, "*xyz", 0, "()"},
        Caso{En, "*ami", 0, "(amico)"}, Caso{En, "*am", 0, "(amare|amato|amico|amore)"},
        Caso{En, "dio *am", 0, "dio0(amare|amato|amico|amore)"}, Caso{En, "#ma", 0, "(amare|amato|anima)"},
        Caso{En, "/am", 0, "(amare|amato|amore)"}, Caso{En, "\\amore", 0, "(amare|amato|amore)"},
        Caso{En, "/zz", 0, "()"}, Caso{En, "a !b", 0, "a|b"}, Caso{En, "a ^b", 0, "a0~b"}, Caso{En, "a|", 102, ""},
        Caso{En, "a|b)", 1, ""}, Caso{En, "**a", 102, ""}, Caso{En, "a ]", 2, ""}, Caso{En, "a b\xA0", 0, "a0b"},
        Caso{En, "-a", 101, ""}, Caso{En, "a-b c'd", 0, "a-b0c'd"}, Caso{En, "(a)b", 0, "(a)0b"},
        Caso{En, "[a] [b]", 0, "[a]0[b]"}, Caso{En, "a @", 102, ""},
        // Hebrew: operators are bytes of the Hebrew font, "|" and "(" are letters or unknown there.
        Caso{LinguaEbraico,
             "\xD5"
             "b g\xC0",
             0,
             "\xD5"
             "b0g\xC0"},
        Caso{LinguaEbraico, "b{g", 0, "b{g"}, Caso{LinguaEbraico, "b 3 g", 0, "b3g"},
        Caso{LinguaEbraico, "b(g", 102, ""},
        Caso{LinguaEbraico,
             "\x84"
             "b g",
             1, ""},
        // Mongolian and Romanian keyboards: characters mapped, then only the character set checked.
        Caso{LinguaMongolo, "Ab Cd", 0, "ab0cd"}, Caso{LinguaMongolo, "a(b", 0, "a~b"},
        Caso{LinguaMongolo, "a@b", 102, ""}, Caso{LinguaRomeno, "A*b [c", 0, "a+b0*c"},
        Caso{LinguaRomeno, "ab\x80", 103, ""}));

// The term is read from the given offset up to the first character that is not part of a word. An
// operator at the offset, or an offset past the end, gives an empty term.
TEST(Termine, LegeLaParolaDopoLaPosizione)
{
    // '0' ends "dio", and reading again from offset 4 gives "padre".
    EXPECT_EQ(TermineDa(En, "dio0padre", 0), "dio");
    EXPECT_EQ(TermineDa(En, "dio0padre", 4), "padre");
    // Digits form a term of their own and stop where letters start.
    EXPECT_EQ(TermineDa(En, "12ab", 0), "12");
    EXPECT_EQ(TermineDa(En, "dell'uomo|x", 0), "dell'uomo");
    EXPECT_EQ(TermineDa(En, "love\x92s|x", 0), "love\x92s");
    EXPECT_EQ(TermineDa(LinguaRomeno, "c+nt", 0), "c+nt");
    EXPECT_EQ(TermineDa(En, "(a", 0), "");
    EXPECT_EQ(TermineDa(En, "abc", 9), "");
}

// The same byte can be a letter in one language and not in another. In Hebrew '+' is a letter and
// 0xD5 is not, matching the table row where 0xD5 acts as an operator.
TEST(Lettere, PerLingua)
{
    EXPECT_TRUE(ELetteraLingua(En, 0xE9));
    EXPECT_FALSE(ELetteraLingua(En, 0xD7));
    EXPECT_FALSE(ELetteraLingua(En, '\''));
    EXPECT_TRUE(ELetteraLingua(LinguaGrecoTraslitterato, '\''));
    EXPECT_TRUE(ELetteraLingua(LinguaGreco, 150));
    EXPECT_FALSE(ELetteraLingua(LinguaGreco, 196));
    EXPECT_TRUE(ELetteraLingua(LinguaEbraico, '+'));
    EXPECT_FALSE(ELetteraLingua(LinguaEbraico, 0xD5));
    EXPECT_TRUE(ELetteraLingua(LinguaEbraicoTraslitterato, '-'));
    EXPECT_TRUE(ELetteraLingua(LinguaMongolo, ';'));
}

// Whatever is typed, the check ends and gives a status it knows.
TEST(Espressioni, CasualiFinisconoConUnoStatoNoto)
{
    auto lessico = Lessico();
    // The fixed seed makes every run produce the same 5000 expressions, so a failure can be
    // repeated.
    std::mt19937 caso(12345);
    // "ab " appears twice, which makes letters and spaces more likely. The high bytes are
    // operators or letters only in some of the languages.
    const std::string alfabeto = "ab ab ()[]*#/\\|!~^:'-0123456789\x91\x92\xA0\x84\x96\xD5\xC0{\xD4\xA8\xD6\xF4";
    const int lingue[] = {It, En, LinguaEbraicoTraslitterato, LinguaGreco, LinguaEbraico, LinguaMongolo, LinguaRomeno};
    for (int i = 0; i < 5000; ++i) {
        // The seven languages are used in turn.
        const int lingua = lingue[i % std::size(lingue)];
        lessico.lingua = lingua;
        // Each expression is 1 to 20 characters long.
        std::string e(1 + caso() % 20, ' ');
        for (char& c : e)
            c = alfabeto[caso() % alfabeto.size()];
        std::string normale = e;
        const int stato = NumeroErrore(ControllaEspressione(normale, lingua, lessico));
        // A status above 100 may reach 100 plus the length of the longer of the typed and
        // rewritten strings, because prefix expansion can make the rewritten text longer.
        const bool noto = (stato >= 0 && stato <= 3) ||
            (stato > 100 && stato <= 100 + static_cast<int>(std::max(e.size(), normale.size())));
        // ASSERT stops at the first unknown status, so one bad input does not bury the report
        // under thousands more.
        ASSERT_TRUE(noto) << "'" << e << "' lingua " << lingua << " stato " << stato;
    }
}

// The prefix operators of one expression may stand for LimiteAlternative words together, and
// not one more: the check refuses without building the long expression.
TEST(Espressioni, TroppeAlternativeRifiutate)
{
    std::vector<std::string> parole;
    const std::size_t n = 1000;
    for (std::size_t i = 0; i < n; ++i)
        parole.push_back({'w', char('a' + i / 676), char('a' + i / 26 % 26), char('a' + i % 26)});
    LessicoDiProva lessico(parole);
    // Each "#w" stands for all 1000 words, so this many terms together stay within
    // LimiteAlternative.
    const std::size_t termini = LimiteAlternative / n;
    std::string alPiu;
    for (std::size_t t = 0; t < termini; ++t)
        alPiu += (t ? " #w" : "#w");
    std::string e = alPiu;
    EXPECT_EQ(ControllaEspressione(e, En, lessico), RicercaErrore::Nessuno);
    // Each suffix adds one more prefix-operator term, joined in a different way: as a new term, as
    // an alternative with '|', or with a longer prefix.
    for (const char* oltre : {" *w", "|#a", " *wa"}) {
        e = alPiu + oltre;
        EXPECT_EQ(ControllaEspressione(e, En, lessico), RicercaErrore::TroppeAlternative) << oltre;
    }
    // A plain word adds no alternatives, so the expression is still accepted.
    e = alPiu + " waaa";
    EXPECT_EQ(ControllaEspressione(e, En, lessico), RicercaErrore::Nessuno);
}

}  // namespace
