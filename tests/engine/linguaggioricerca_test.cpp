/*
 * Tests LinguaggioRicerca, which reads search expressions by the rules of one script. Its prefix,
 * operator and term readers each consume from a string_view, and DescriviEspressione turns a whole
 * expression into RTF words. The table cases go through Verifica, which checks both the value read
 * and what is left. The description tests take interface words from Testo, and the last test
 * pushes every byte value and deep brackets through each script.
 */
#include "engine/linguaggioricerca.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/espressione.h"

namespace {

// Maps interface text codes to fixed Italian words. at() throws for any code not listed, so a
// describer asking for an unexpected text fails the test.
std::string Testo(int n)
{
    static const std::map<int, std::string> testi{
        {3821, "radice"},  {3822, "stessa radice"}, {3823, "comincia"}, {3824, "contiene"}, {3830, "e"},
        {3831, "o"},       {3832, "non"},           {3833, "entro 1"},  {3834, "entro 2"},  {3835, "entro 3"},
        {3836, "entro 9"}, {3837, "salta"},         {3843, "frase"},    {6100, "Versetti"}, {6200, "Parole"}};
    return testi.at(n);
}

// One row serves all three readers; resto is what must remain in the view after the read.
struct CasoParser {
    int lingua;
    const char* espressione;
    int risultato;  // the prefix or operator read; unused for terms
    const char* termine;
    const char* resto;
};

// Runs one parser operation over a table: what it reads, and the rest of the expression after it.
template <std::size_t N, typename Leggi, typename Atteso>
void Verifica(const CasoParser (&casi)[N], Leggi leggi, Atteso atteso)
{
    for (const auto& c : casi) {
        const LinguaggioRicerca l(c.lingua);
        // The view is passed by reference, so after the read it holds the rest, which is compared
        // with resto.
        std::string_view s = c.espressione;
        EXPECT_EQ(leggi(l, s), atteso(c)) << c.espressione;
        EXPECT_EQ(s, c.resto) << c.espressione;
    }
}

int Risultato(const CasoParser& c)
{
    return c.risultato;
}

TEST(LinguaggioRicerca, PrefissoLeggeIlCarattereEISpaziDopo)
{
    // Codes: '/' 1, '\' 2, '*' 3, '#' 4, none 0. Spaces before and after a prefix are eaten with
    // it, and without a prefix nothing is read.
    const CasoParser casi[] = {
        {LinguaItaliano, "  / ama", 1, "", "ama"}, {LinguaItaliano, "\\ama", 2, "", "ama"},
        {LinguaItaliano, "*am", 3, "", "am"},      {LinguaItaliano, "#am", 4, "", "am"},
        {LinguaItaliano, "am", 0, "", "am"},       {LinguaEbraico, "\xD6x", 1, "", "x"},
        {LinguaEbraico, "#am", 0, "", "#am"},  // no contains prefix in Hebrew: "#" is a letter
    };
    Verifica(
        casi, [](const LinguaggioRicerca& l, std::string_view& s) { return l.EstraiPrefisso(s); }, Risultato);
}

TEST(LinguaggioRicerca, OperatoreSenzaCarattereEUnoENonLeggeNulla)
{
    // With no operator character the result is 1, as for '0', and the view is untouched. '|' and
    // '!' give 2, '~' and '^' 3, the digits 1, 2, 7 and 9 give 4 to 7, and ':' gives 8. In Hebrew,
    // '{' and one high byte take the place of '|' and '~'.
    const CasoParser casi[] = {
        {LinguaItaliano, "b c", 1, "", "b c"},
        {LinguaItaliano, "0b", 1, "", "b"},
        {LinguaItaliano, "| b", 2, "", "b"},
        {LinguaItaliano, "!b", 2, "", "b"},
        {LinguaItaliano, "~b", 3, "", "b"},
        {LinguaItaliano, "^b", 3, "", "b"},
        {LinguaItaliano, "1b", 4, "", "b"},
        {LinguaItaliano, "2b", 5, "", "b"},
        {LinguaItaliano, "7b", 6, "", "b"},
        {LinguaItaliano, "9b", 7, "", "b"},
        {LinguaItaliano, ": b", 8, "", "b"},
        {LinguaEbraico, "{b", 2, "", "b"},
        {LinguaEbraico,
         "\xF4"
         "b",
         3, "", "b"},
        {LinguaEbraico, "!b", 1, "", "!b"},  // a letter of the Hebrew font, not an operator
        {LinguaEbraico, "|b", 1, "", "|b"},
    };
    Verifica(
        casi, [](const LinguaggioRicerca& l, std::string_view& s) { return l.EstraiOperatore(s); }, Risultato);
}

TEST(LinguaggioRicerca, TermineSecondoLaScrittura)
{
    // An unclosed '(' runs to the end. '?' cannot start a term, so nothing is read. Apostrophes,
    // hyphens and backquotes stay inside an Italian word, and which high bytes belong to a term
    // depends on the script.
    const CasoParser casi[] = {
        {LinguaItaliano, "((a b) c) d", 0, "((a b)", "c) d"},  // a nested group ends at the first close
        {LinguaItaliano, "[a b] c", 0, "[a b]", "c"},
        {LinguaItaliano, "(a b", 0, "(a b", ""},
        {LinguaItaliano, "?x", 0, "", "?x"},
        {LinguaItaliano, "  carit\xE0 x", 0, "carit\xE0", "x"},
        {LinguaItaliano,
         "a\xD7"
         "b",
         0, "a",
         "\xD7"
         "b"},
        {LinguaItaliano, "l'uomo-`x|y", 0, "l'uomo-`x", "|y"},
        {LinguaGreco,
         "\x81\xFF"
         "a b",
         0,
         "\x81\xFF"
         "a",
         "b"},
        {LinguaEbraicoTraslitterato,
         "a\x91"
         "b-c\xE0 d",
         0,
         "a\x91"
         "b-c",
         "\xE0 d"},
        {LinguaEbraico,
         "\x84"
         "ab\x96 c",
         0,
         "\x84"
         "ab\x96",
         "c"},
        {LinguaEbraico, "a}\\b{c", 0, "a}\\b", "{c"},
    };
    Verifica(
        casi, [](const LinguaggioRicerca& l, std::string_view& s) { return l.EstraiTermine(s); },
        [](const CasoParser& c) { return std::string(c.termine); });
}

TEST(LinguaggioRicerca, DescrizioneInParole)
{
    struct Caso {
        int lingua;
        const char* espressione;
        const char* descrizione;
    };
    // Operators become italic words from Testo, and a window digit is told as 'entro' with its
    // number: in verses outside a phrase, in words inside one. A '/' term is shown bare, and other
    // prefixed terms are quoted. Hebrew terms go into \febraico groups, with braces escaped.
    const Caso casi[] = {
        {LinguaItaliano, "", ""},
        {LinguaItaliano, "  amore\xA0 ", "amore"},
        {LinguaItaliano, "a b", "a \\i e\\i0  b"},
        {LinguaItaliano, "a 1 b", "a \\i entro 1 versetti\\i0  b"},
        {LinguaItaliano, "a 5 b", "a \\i entro 5 versetti\\i0  b"},
        {LinguaItaliano, "[a 2 b]", "\\i frase \\i0(a \\i entro 2 parole\\i0  b)"},
        {LinguaItaliano, "[a b] 3 c", "\\i frase \\i0(a \\i e\\i0  b) \\i entro 3 versetti\\i0  c"},
        {LinguaItaliano, "(a|b) ~c", "(a \\i o\\i0  b) \\i non\\i0  c"},
        {LinguaItaliano, "/radice", "\\i radice\\i0  radice"},
        {LinguaItaliano, "\\ama *cre #or",
         "\\i stessa radice\\i0  'ama' \\i e\\i0  \\i comincia\\i0  'cre' \\i e\\i0  "
         "\\i contiene\\i0  'or'"},
        {LinguaItaliano, "a : b", "a \\i salta\\i0  b"},
        // Characters no rule reads stand as terms of their own, and RTF specials are escaped.
        {LinguaItaliano, "a ?", "a \\i e\\i0  ?"},
        {LinguaItaliano, "a {", "a \\i e\\i0  \\{"},
        {LinguaItaliano, "??", "? \\i e\\i0  ?"},
        // A word the import stores in pieces is told as the phrase it is searched as.
        {1, "don't", "\\i frase \\i0(don' \\i e\\i0  t)"},
        {1, "don\x92t know", "\\i frase \\i0(don' \\i e\\i0  t) \\i e\\i0  know"},
        {1, "[i don't]", "\\i frase \\i0(i \\i e\\i0  don' \\i e\\i0  t)"},
        {1, "lord's *don't", "lord's \\i e\\i0  \\i comincia\\i0  'don't'"},
        {LinguaItaliano, "dell'uomo", "\\i frase \\i0(dell' \\i e\\i0  uomo)"},
        {LinguaItaliano, "l' uomo|po'", "\\i frase \\i0(l' \\i e\\i0  uomo) \\i o\\i0  po'"},
        {LinguaGreco,
         "a\xA0"
         "b",
         "a\xA0"
         "b"},
        {LinguaEbraico,
         "a}{\xD6"
         "b",
         "{\\febraicoa\\}} \\i o\\i0  \\i radice\\i0  {\\febraicob}"},
    };
    for (const auto& c : casi) {
        const LinguaggioRicerca l(c.lingua);
        EXPECT_EQ(l.DescriviEspressione(c.espressione, Testo), c.descrizione) << c.espressione;
    }
}

// Any bytes at all give a description: the walk must always move forward.
TEST(LinguaggioRicerca, DescrizioneFinisceSempre)
{
    // Two inputs for each script: every byte value from 1 to 255, twice over, and 5000 '(' with no
    // close.
    std::string tutti;
    for (int c = 1; c < 256; ++c)
        tutti += static_cast<char>(c);
    for (const int lingua : {LinguaItaliano, LinguaGreco, LinguaEbraico, LinguaEbraicoTraslitterato}) {
        const LinguaggioRicerca l(lingua);
        EXPECT_FALSE(l.DescriviEspressione(tutti + tutti, Testo).empty());
        EXPECT_FALSE(l.DescriviEspressione(std::string(5000, '('), Testo).empty());
    }
}

}  // namespace
