#include "engine/branoincorso.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TOpzioniBrano Opzioni()
{
    TOpzioniBrano op;
    op.enfasi[3] = "\\i1 ";
    op.enfasi[4] = "\\i0 ";
    op.enfasi[5] = "\\b1 ";
    op.enfasi[6] = "\\b0 ";
    return op;
}

std::string NessunTitolo()
{
    return "";
}

// Writes one verse of tokens (word, punctuation) under the reference "R 1:1" and gives the fragment.
std::string Versetto(const TOpzioniBrano& op, const std::vector<std::pair<std::string, std::string>>& token,
                     std::string titolo = "")
{
    TBranoInCorso brano(op);
    for (const auto& [parola, p] : token)
        brano.Token(parola, p, [&] { return titolo; });
    brano.ScriviVersetto({"R 1:1", 1, true, false});
    return brano.Finisci(false);
}

TEST(BranoInCorso, ParolaConRiferimentoPrima)
{
    EXPECT_EQ(Versetto(Opzioni(), {{"in", "\x01 "}, {"principio", ".\r"}}),
              "\\pard\\plain\\f2 \\b1 R 1:1\\b0  In principio.");
}

TEST(BranoInCorso, SegniDentroEAttornoAllaParola)
{
    struct Caso {
        std::string parola, p, atteso;
    } casi[] = {
        // Special words opening after four letters and closing after the word.
        {"abcdefg", "\x09$%\r", "abcd\\i1 efg\\i0"},
        // Opening and closing inside the same word count the word's own letters.
        {"abcdefg", "\x09\x22\x0A\x25\r", "ab\\i1 cde\\i0 fg"},
        {"abc", "\x09\x21\x0A\x21\r", "a\\i1 bc\\i0"},
        {"abc", "$ \r", "\\i1 abc \\i0"},
        {"abcdef", "\x07\x21\x08\x24\r", "a[bcd]ef"},
        // Offsets out of the word are held to it.
        {"abc", "\x09\x7F\r", "abc\\i1 \\i0"},
        {"abc", "\x07\x05\r", "[abc"},
        {"dio", "\x01\r", "Dio"},
        {"ab-cd", "\x02\r", "AB-cd"},
        {"ab-cd-ef", "\x03\r", "Ab-Cd-Ef"},
        {"ab-cd", "\x06\r", "AB-Cd"},
        {"abc", "\x06\r", "Abc"},
        {"abc", "\x05\xAB\x05\x01, \r",
         "\xAB"
         "Abc,"},
        // Text from data never becomes RTF control words.
        {"a}b", "{\\par}\r", "a\\}b\\{\\\\par\\}"},
        // Nor does a letter count that happens to be a backslash or a brace.
        {"abc", "\x07\\par\r", "abc[par"},
        {"abc", "\x09{\r", "abc\\i1 \\i0"},
        {"abc", "\x08}\x08}\r", "abc]\x08\\}"},
    };
    TOpzioniBrano op = Opzioni();
    op.enfasi[5] = op.enfasi[6] = "";
    for (const auto& c : casi)
        EXPECT_EQ(Versetto(op, {{c.parola, c.p}}), "\\pard\\plain\\f2 R 1:1 " + c.atteso) << c.parola;
}

TEST(BranoInCorso, TitoliDaiDatiEscapatiEConParoleSpeciali)
{
    TOpzioniBrano op = Opzioni();
    op.enfasi[5] = op.enfasi[6] = "";
    EXPECT_EQ(Versetto(op, {{"a", "\x05\x0E\x05\r"}}, "Il {nuovo} $Re% e"),
              "\\pard\\plain\\f2 \\titolo1Il \\{nuovo\\} \\i1 Re\\i0  e\\titolo0\\par R 1:1 a");
    op.titoliSezioni = false;
    EXPECT_EQ(Versetto(op, {{"a", "\x05\x0E\x05\r"}}, "Titolo"), "\\pard\\plain\\f2 R 1:1 a");
}

// A title after the verse's words (the closing note of an epistle) follows them, after the last
// word as after any other, and ends its own line with no empty line after it; one before the first
// word heads the verse.
TEST(BranoInCorso, TitoloDopoLeParoleLeSegue)
{
    TOpzioniBrano op = Opzioni();
    op.enfasi[5] = op.enfasi[6] = "";
    EXPECT_EQ(Versetto(op, {{"amen", ". \x0E\r"}}, "Scritta"),
              "\\pard\\plain\\f2 R 1:1 amen. \\par\\titolo1Scritta\\titolo0");
    EXPECT_EQ(Versetto(op, {{"a", " \x0E"}, {"b", ".\r"}}, "Mezzo"),
              "\\pard\\plain\\f2 R 1:1 a \\par\\titolo1Mezzo\\titolo0\\par b.");
    EXPECT_EQ(Versetto(op, {{"a", "\x05\x0E\x05 "}, {"b", ".\r"}}, "Prima"),
              "\\pard\\plain\\f2 \\titolo1Prima\\titolo0\\par R 1:1 a b.");
}

TEST(BranoInCorso, FineDiCapitoloEVersettiVuoti)
{
    TOpzioniBrano op = Opzioni();
    op.enfasi[5] = op.enfasi[6] = "";
    TBranoInCorso brano(op);
    EXPECT_TRUE(brano.Token("a", ".\r\r\x0B\x0B", NessunTitolo));
    EXPECT_TRUE(brano.FineCapitolo());
    brano.ScriviVersetto({"R 1:1", 1, true, false});
    brano.Vuoto({"R 2:1", 1, false, false});
    EXPECT_FALSE(brano.Token("b", " ", NessunTitolo));
    EXPECT_TRUE(brano.Token("c", "\r", NessunTitolo));
    EXPECT_FALSE(brano.FineCapitolo());
    brano.ScriviVersetto({"R 2:2", 2, false, false});
    EXPECT_EQ(brano.Finisci(false), "\\pard\\plain\\f2 R 1:1 a.\\par\\par R 2:1 ...\\par R 2:2 b c");
}

TEST(BranoInCorso, PostoDelRiferimento)
{
    struct Caso {
        int testo, rifFormato, rifPosto;
        std::string atteso;
    } casi[] = {
        {1, 1, 1, "R 1:1 a.\\par R 1:2 b."},
        {2, 1, 1, "R 1:1 a. R 1:2 b."},
        {1, 2, 1, "R 1:1 a.\\par 2 b."},
        {1, 1, 2, "R 1:1\\par a.\\par R 1:2\\par b."},
        {1, 1, 3, "a. - R 1:1 \\par b. - R 1:2"},
        {2, 1, 3, "a. - R 1:1 b. - R 1:2"},
        {3, 1, 1, "R 1:1 R 1:2"},
        {3, 1, 3, "R 1:1 R 1:2"},
    };
    for (const auto& c : casi) {
        TOpzioniBrano op = Opzioni();
        op.enfasi[5] = op.enfasi[6] = "";
        op.testo = c.testo;
        op.rifFormato = c.rifFormato;
        op.rifPosto = c.rifPosto;
        TBranoInCorso brano(op);
        brano.Token("a", ".\r", NessunTitolo);
        brano.ScriviVersetto({"R 1:1", 1, true, false});
        brano.Token("b", ".\r", NessunTitolo);
        brano.ScriviVersetto({"R 1:2", 2, false, false});
        EXPECT_EQ(brano.Finisci(false), "\\pard\\plain\\f2 " + c.atteso)
            << c.testo << " " << c.rifFormato << " " << c.rifPosto;
    }
}

// Lines of poetry: verse 1 ends its line, verse 2 begins a new paragraph before its first word.
// Each verse stands on its own line with no empty line between, and a line end at a verse's start
// goes before its reference.
TEST(BranoInCorso, RigheDiPoesia)
{
    struct Caso {
        int testo, rifPosto;
        bool aCapo;
        std::string atteso;
    } casi[] = {
        {1, 1, true, "R 1:1 a.\\nuovopar\\par R 1:2 b c.\\par R 1:3 d."},
        {2, 1, true, "R 1:1 a.\\nuovopar\\par R 1:2 b c. R 1:3 d."},
        {1, 3, true, "a.\\nuovopar - R 1:1 \\par b c. - R 1:2 \\par d. - R 1:3"},
        {2, 1, false, "R 1:1 a. R 1:2  b c. R 1:3 d."},
    };
    for (const auto& c : casi) {
        TOpzioniBrano op = Opzioni();
        op.enfasi[5] = op.enfasi[6] = "";
        op.testo = c.testo;
        op.rifPosto = c.rifPosto;
        op.aCapoFineRiga = c.aCapo;
        TBranoInCorso brano(op);
        brano.Token("a", ".\x10\r", NessunTitolo);
        brano.ScriviVersetto({"R 1:1", 1, true, false});
        brano.Token("b", "\x05\x10\x05 ", NessunTitolo);
        brano.Token("c", ".\r", NessunTitolo);
        brano.ScriviVersetto({"R 1:2", 2, false, false});
        brano.Token("d", ".\r", NessunTitolo);
        brano.ScriviVersetto({"R 1:3", 3, false, false});
        EXPECT_EQ(brano.Finisci(false), "\\pard\\plain\\f2 " + c.atteso)
            << c.testo << " " << c.rifPosto << " " << c.aCapo;
    }
}

TEST(BranoInCorso, NoteCollegamentiEParoleEvidenziate)
{
    TOpzioniBrano op = Opzioni();
    op.enfasi[5] = op.enfasi[6] = "";
    const std::vector<std::string> parole = {"Alfa", "beta"};
    op.EvidenziaParole(&parole);
    op.evidenzia = "\\ul1";
    op.collegamenti = true;
    TBranoInCorso brano(op);
    brano.Token("alfa", " ", NessunTitolo);
    brano.Token("gamma", " ", NessunTitolo);
    brano.Token("beta", "\r", NessunTitolo);
    brano.ScriviVersetto({"R 1:1", 1, true, true});
    EXPECT_EQ(brano.Finisci(false),
              "\\pard\\plain\\f2 \\ul1\\cf1 \\ul1\\cf2 R 1:1\\cf0\\ul0 \\cf0\\ul0  {\\ul1alfa} gamma {\\ul1beta}");
}

// Capitals on a token without markers, written straight into the verse: the same word as the full
// path gives, escaped characters and accented letters included, both ways a token is written.
TEST(BranoInCorso, MaiuscoleSenzaSegni)
{
    struct Caso {
        std::string parola, p, atteso;
        int lingua = 0;
    } casi[] = {
        {"dio", "\x01 ", "Dio "},           {"\xE9lie", "\x04,", "\xC9lie,"},
        {"lord's", "\x02.", "LORD's."},     {"lord's", "\x02.", "LORD'S.", 11},
        {"ab-cd-ef", "\x03 ", "Ab-Cd-Ef "}, {"ab-cd", "\x06 ", "AB-Cd "},
        {"abc", "\x06 ", "Abc "},           {"{ab}", "\x02 ", "\\{AB\\} "},
        {"a\\b", "\x01 ", "A\\\\b "},       {"", "\x01 ", ""},
    };
    for (const Caso& c : casi) {
        TOpzioniBrano op = Opzioni();
        op.lingua = c.lingua;
        const std::string atteso = "\\pard\\plain\\f2 \\b1 R 1:1\\b0  " + c.atteso;
        const std::string tutta = atteso.substr(0, atteso.find_last_not_of(' ') + 1);
        TBranoInCorso brano(op);
        brano.Token(c.parola, c.p, NessunTitolo);
        brano.ScriviVersetto({"R 1:1", 1, true, false});
        EXPECT_EQ(brano.Finisci(false), tutta) << c.parola;
        TBranoInCorso semplice(op);
        semplice.TokenSemplice(c.parola, PreparaPunteggiatura(c.p), false);
        semplice.ScriviVersetto({"R 1:1", 1, true, false});
        EXPECT_EQ(semplice.Finisci(false), tutta) << c.parola;
    }
}

TEST(BranoInCorso, EbraicoSenzaVocali)
{
    EXPECT_EQ(TBranoInCorso::EbraicoSenzaVocali("B:R\x81'+*&/%"), "bra^^^^");
    EXPECT_EQ(TBranoInCorso::TraslitteratoSenzaVocali("b\xE2r\x92\xEA"
                                                      "a"),
              "br\x92");
}

}  // namespace

namespace {

// Punctuation strings with any bytes, markers in any order and offsets of any value, are written
// without reading outside the word or the string.
TEST(BranoInCorso, PunteggiatureCasuali)
{
    std::mt19937 caso(99);
    for (const int lingua : {0, 10, 100, 101}) {
        TOpzioniBrano op = Opzioni();
        op.lingua = lingua;
        op.ebraicoVocali = false;
        TBranoInCorso brano(op);
        for (int i = 0; i < 3000; ++i) {
            std::string p(caso() % 8, ' ');
            for (char& c : p)
                c = static_cast<char>(caso() % 4 ? caso() % 20 : caso() % 256);
            std::string parola(caso() % 6, 'a');
            for (char& c : parola)
                c = static_cast<char>(caso() % 256);
            if (brano.Token(parola, p, [] {
                    return std::string("T$i%t\x10"
                                       "olo");
                }))
                brano.ScriviVersetto({"R 1:1", 1, false, false});
        }
        EXPECT_TRUE(brano.Finisci(false).starts_with("\\pard\\plain\\f"));
    }
}

}  // namespace

namespace {

// The plain tokens of a verse are gathered in a run of their own: written with the rest, in any
// mix, they give what the full path gives. Words are read from a word list up to its last byte
// (the list's last words among them), long words and long verses fill the run more than once.
TEST(BranoInCorso, TokenLisciComeIlPercorsoIntero)
{
    std::mt19937 caso(7);
    std::string lettere;
    std::vector<std::pair<std::size_t, std::size_t>> posti;
    for (std::size_t n = 0; n < 60; ++n) {
        const std::size_t lunghezza = n < 40 ? n : 60 - n;  // the list ends with words of 20 to 1 letters
        posti.emplace_back(lettere.size(), lunghezza);
        // Past the first ten, words hold hyphens, apostrophes and accented letters as well, and
        // some begin with a digit.
        for (std::size_t k = n; k < n + lunghezza; ++k)
            lettere += n < 10 || k % 4 ? static_cast<char>('a' + k % 26) : "-'\xE9"[k % 3];
        if (n >= 10 && n % 10 == 5)
            lettere[posti.back().first] = '7';
    }
    const std::string elenco(lettere);  // no spare room after the list: a read past it is seen
    const std::vector<std::string> punteggiature = {
        " ", "\x01 ", ", ", " -- a long aside of punctuation -- ", "", "$ ", "% ", "\x02;", "\x03's ", "\x0E "};
    // Highlighted, in a code that ends with a digit: a word that begins with one, and two others.
    const std::vector<std::string> evidenziate = {elenco.substr(posti[25].first, posti[25].second), "def", "hijklmn"};
    struct Caso {
        int testo;
        bool paroleInRtf;
        int lingua;  // Greek has capitals of its own; 11 raises an "'s" too
    } casi[] = {{1, true, 0}, {2, true, 0}, {3, true, 0}, {1, false, 0}, {1, true, 101}, {1, true, 11}};
    for (const Caso& c : casi) {
        TOpzioniBrano op = Opzioni();
        op.testo = c.testo;
        op.paroleInRtf = c.paroleInRtf;
        op.lingua = c.lingua;
        op.elencoParole = elenco;
        op.evidenzia = "\\cf2\\highlight3\\b1\\i1\\strike1\\ul1";  // longer than a word's block
        op.EvidenziaParole(&evidenziate);
        TBranoInCorso intero(op), misto(op);
        for (int versetto = 1; versetto <= 8; ++versetto) {
            const int token = versetto % 4 == 0 ? 100 : static_cast<int>(caso() % 20) + 1;
            for (int i = 0; i < token; ++i) {
                const auto [da, lunghezza] = posti[caso() % posti.size()];
                const std::string_view parola = std::string_view(elenco).substr(da, lunghezza);
                // The long verses have plain punctuation only: one run of tokens fills more than once.
                std::string tutta = punteggiature[caso() % (versetto % 4 == 0 ? 4 : punteggiature.size())];
                if (i + 1 == token)
                    tutta += versetto % 3 ? "\r" : "\r\r";
                intero.Token(parola, tutta, NessunTitolo);
                const TPunteggiaturaPronta pronta = PreparaPunteggiatura(tutta);
                if (pronta.semplice)
                    misto.TokenSemplice(parola, pronta, op.Evidenziata(parola));
                else
                    misto.Token(parola, tutta, NessunTitolo);
            }
            const TRiferimentoVersetto rif{"R 1:" + std::to_string(versetto), versetto, versetto == 1, false};
            intero.ScriviVersetto(rif);
            misto.ScriviVersetto(rif);
        }
        EXPECT_EQ(misto.Finisci(false), intero.Finisci(false)) << c.testo << c.paroleInRtf << c.lingua;
    }
}

}  // namespace

namespace {

// One writer for many passages: whatever a passage leaves open (special words, a title, a verse
// without its reference, a line end before it), the next one is written as by a writer of its own.
TEST(BranoInCorso, UnoScrittorePerMoltiBrani)
{
    std::mt19937 caso(11);
    const std::vector<std::string> punteggiature = {
        " ", ",\r", "$ ", "\x05\x10(a)\x05 ", "\x0E ", "\x0E\x05(b)\x05 ", "\x10 ", " \\par \\i0  ", "\x01;\r\r", "% "};
    for (const bool mantieni : {false, true}) {
        TOpzioniBrano op = Opzioni();
        TBranoInCorso riusato(op);
        std::string insieme, separati;
        for (int brano = 0; brano < 60; ++brano) {
            TBranoInCorso nuovo(op);
            const int token = static_cast<int>(caso() % 12);
            for (int i = 0; i < token; ++i) {
                const std::string parola(1 + caso() % 5, static_cast<char>('a' + caso() % 26));
                const std::string& p = punteggiature[caso() % punteggiature.size()];
                const auto titolo = [] { return std::string("Titolo"); };
                const bool fine = nuovo.Token(parola, p, titolo);
                riusato.Token(parola, p, titolo);
                if (fine || caso() % 5 == 0) {
                    const TRiferimentoVersetto rif{"R 1:" + std::to_string(i + 1), i + 1, i == 0, false};
                    nuovo.ScriviVersetto(rif);
                    riusato.ScriviVersetto(rif);
                }
            }
            separati += nuovo.Finisci(mantieni);
            riusato.Finisci(mantieni, insieme);
        }
        EXPECT_EQ(insieme, separati) << mantieni;
    }
}

}  // namespace

namespace {

// The reference is written in the text's font and back in the script's own: Greek, Mongolian,
// Romanian and Hebrew (with the Hebrew font's size) each have theirs.
TEST(BranoInCorso, RiferimentoNelFontDellaScrittura)
{
    const struct {
        int lingua;
        std::string atteso;
    } casi[] = {
        {0, "\\pard\\plain\\f2 \\b1 R 1:1\\b0  a."},
        {101, "\\pard\\plain\\f3 \\f2 \\b1 R 1:1\\b0 \\f3  a."},
        {110, "\\pard\\plain\\f2 \\f2 \\b1 R 1:1\\b0 \\f4  a."},
        {111, "\\pard\\plain\\f2 \\f2 \\b1 R 1:1\\b0 \\f6  a."},
        {100, "\\pard\\plain\\f2 \\f2\\fs32 \\b1 R 1:1\\b0 \\f5\\fs32  a."},
    };
    for (const auto& c : casi) {
        TOpzioniBrano op = Opzioni();
        op.lingua = c.lingua;
        EXPECT_EQ(Versetto(op, {{"a", ".\r"}}), c.atteso) << c.lingua;
    }
}

}  // namespace
