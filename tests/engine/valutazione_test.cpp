#include "engine/valutazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/espressione.h"

namespace {

// A word index over verses given as text: verse i + 1 is testi[i]. With `treByte` it also gives the
// verses as tokens of three bytes, as a translation stored so does.
class IndiceDiProva : public TIndiceRicerca {
public:
    explicit IndiceDiProva(const std::vector<std::string>& testi, bool treByte = false) : treByte_(treByte)
    {
        std::map<std::string, std::vector<int>> posti;
        for (std::size_t v = 0; v < testi.size(); ++v) {
            std::istringstream parole(testi[v]);
            for (std::string p; parole >> p;)
                posti[p].push_back(static_cast<int>(v) + 1);
        }
        for (auto& [parola, elenco] : posti) {
            parole_.push_back(parola);
            posti_.push_back(elenco);
        }
        for (const auto& testo : testi) {
            std::istringstream parole(testo);
            std::vector<int> numeri;
            for (std::string p; parole >> p;)
                numeri.push_back(TrovaVocaro(p));
            versetti_.push_back(numeri);
            std::string token;
            for (const int n : numeri)
                token += {static_cast<char>(n >> 8), static_cast<char>(n & 0xFF), '\x01'};
            token_.push_back(token);
        }
    }
    int TrovaVocaro(const std::string& termine) override
    {
        const auto i = std::find(parole_.begin(), parole_.end(), termine);
        return i == parole_.end() ? -1 : static_cast<int>(i - parole_.begin()) + 1;
    }
    void Posti(int parola, std::vector<int>& posti) override
    {
        const std::vector<int>& mie = posti_.at(parola - 1);
        posti.insert(posti.end(), mie.begin(), mie.end());
    }
    void ParoleDelVersetto(int versetto, std::vector<int>& parole) override
    {
        ++letture;
        parole = versetti_.at(versetto - 1);
    }
    std::string_view TokenTreByte(int versetto) override
    {
        if (!treByte_)
            return {};
        ++letture;
        return token_.at(static_cast<std::size_t>(versetto) - 1);
    }
    int letture = 0;

private:
    std::vector<std::string> parole_;
    std::vector<std::vector<int>> posti_;
    std::vector<std::vector<int>> versetti_;
    bool treByte_;
    std::vector<std::string> token_;
};

const std::vector<std::string> RigheTesto = {
    "a x a b",  // 1
    "c",        // 2
    "a",        // 3: a chapter's last verse
    "b",        // 4: the next chapter's first verse
    "a b c",    // 5
    "c d",      // 6
    "b a",      // 7
    "a z z b",  // 8
    "d",        // 9
    "d",        // 10
    "d",        // 11
    "a d",      // 12
    "a c",      // 13
};

struct CasoValutazione {
    std::string espressione;
    std::vector<int> attesi;
    int stato = 0;
};

class Valutazione : public ::testing::TestWithParam<CasoValutazione> { };

// The verses read as lists of word numbers or as tokens of three bytes.
TEST_P(Valutazione, Colpi)
{
    for (const bool treByte : {false, true}) {
        IndiceDiProva indice(RigheTesto, treByte);
        TScortaRicerca scorta;
        std::vector<std::string> cercate;
        EsitoRicerca stato = RicercaErrore::Sintassi;
        EXPECT_EQ(ValutaEspressione(GetParam().espressione, 1, {}, indice, scorta, cercate, stato), GetParam().attesi)
            << GetParam().espressione << " " << treByte;
        EXPECT_EQ(NumeroErrore(stato), GetParam().stato) << GetParam().espressione << " " << treByte;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabella, Valutazione,
    ::testing::Values(CasoValutazione{"a", {1, 1, 3, 5, 7, 8, 12, 13}}, CasoValutazione{"a0b", {1, 1, 5, 7, 8}},
                      CasoValutazione{"a1b", {1, 1, 3, 5, 7, 8}},
                      CasoValutazione{"a|b", {1, 1, 1, 3, 4, 5, 5, 7, 7, 8, 8, 12, 13}},
                      CasoValutazione{"a2~b", {12, 13}}, CasoValutazione{"a0~b", {3, 12, 13}},
                      CasoValutazione{"(a|d)0c", {5, 6, 13}}, CasoValutazione{"a0(b|c)", {1, 1, 5, 7, 8, 13}},
                      CasoValutazione{"nessuna", {}}, CasoValutazione{"a0nessuna", {}},
                      // A group that is the whole expression (what a prefix operator expands into),
                      // and groups that are only part of it.
                      CasoValutazione{"(a|b)", {1, 1, 1, 3, 4, 5, 5, 7, 7, 8, 8, 12, 13}},
                      CasoValutazione{"((a|b))", {1, 1, 1, 3, 4, 5, 5, 7, 7, 8, 8, 12, 13}},
                      CasoValutazione{"(a|b)0c", {5, 5, 13}}, CasoValutazione{"c0(a|b)", {5, 13}},
                      CasoValutazione{"(a|b)|d", {1, 1, 1, 3, 4, 5, 5, 6, 7, 7, 8, 8, 9, 10, 11, 12, 12, 13}},
                      CasoValutazione{"(a|b)0(c|d)", {5, 5, 12, 13}},
                      // Phrases: the words in order inside one verse.
                      CasoValutazione{"[a0b]", {1, 5}}, CasoValutazione{"[a:b]", {1, 1, 5, 8}},
                      CasoValutazione{"[a2b]", {1, 1, 5, 8}}, CasoValutazione{"[a0~(b)]", {1, 3, 7, 8, 12, 13}},
                      CasoValutazione{"[a0(b|c)]", {1, 5, 13}}, CasoValutazione{"[b0a]", {7}},
                      CasoValutazione{"[a0x0a0b]", {1}}, CasoValutazione{"[a0b0c]", {5}}, CasoValutazione{"[x:b]", {1}},
                      CasoValutazione{"[a0b]|d", {1, 5, 6, 9, 10, 11, 12}},
                      // A word near itself, and phrases that repeat a word: a place after a negated
                      // one is not read, so it asks no second occurrence of the word.
                      CasoValutazione{"a1a", {1, 1, 3, 5, 7, 8, 12, 13}}, CasoValutazione{"a0~a", {}},
                      CasoValutazione{"[a0a]", {}}, CasoValutazione{"[a1a]", {1}},
                      CasoValutazione{"[a0~b0a]", {1, 3, 7, 8, 12, 13}}, CasoValutazione{"[a:a|b]", {1, 1, 5, 8}},
                      CasoValutazione{"~a", {}}, CasoValutazione{"[]", {}}, CasoValutazione{"()", {}},
                      // Texts only the character-set check lets through end with a fault.
                      CasoValutazione{"(a", {}, 1}, CasoValutazione{"a0(b", {}, 1}, CasoValutazione{"a)", {}, 1},
                      CasoValutazione{"[a0b", {}, 2}, CasoValutazione{"a]", {}, 2}, CasoValutazione{"@a", {}, 101},
                      CasoValutazione{"a0b@", {}, 104}));

// Asked for each verse once, the evaluation gives the verses of the hits with repeats, each once,
// and still counts every hit.
TEST_P(Valutazione, OgniVersettoUnaVolta)
{
    IndiceDiProva indice(RigheTesto);
    TScortaRicerca scorta;
    scorta.unaVolta = true;
    std::vector<std::string> cercate;
    EsitoRicerca stato = RicercaErrore::Sintassi;
    std::vector<int> attesi = GetParam().attesi;
    attesi.erase(std::unique(attesi.begin(), attesi.end()), attesi.end());
    EXPECT_EQ(ValutaEspressione(GetParam().espressione, 1, {}, indice, scorta, cercate, stato), attesi)
        << GetParam().espressione;
    EXPECT_EQ(scorta.contati, GetParam().attesi.size()) << GetParam().espressione;
}

TEST(Valutazione, AmbitoLimitaIColpiAiBrani)
{
    IndiceDiProva indice(RigheTesto);
    TScortaRicerca scorta;
    std::vector<std::string> cercate;
    EsitoRicerca stato;
    EXPECT_EQ(ValutaEspressione("a", 1, {{3, 7}}, indice, scorta, cercate, stato), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(ValutaEspressione("a", 1, {{1, 1}, {13, 13}}, indice, scorta, cercate, stato),
              (std::vector<int>{1, 1, 13}));
    EXPECT_EQ(ValutaEspressione("a", 1, {{9, 11}}, indice, scorta, cercate, stato), (std::vector<int>{}));
    EXPECT_EQ(ValutaEspressione("b", 1, {{2, 4}}, indice, scorta, cercate, stato), (std::vector<int>{4}));
}

TEST(Valutazione, RegistraLeParoleTrovate)
{
    IndiceDiProva indice(RigheTesto);
    TScortaRicerca scorta;
    std::vector<std::string> cercate;
    EsitoRicerca stato;
    ValutaEspressione("[a0nessuna]|c", 1, {}, indice, scorta, cercate, stato);
    EXPECT_EQ(cercate, (std::vector<std::string>{"a", "c"}));
}

// A phrase of one word repeated, against a verse of that word repeated: every place of each word
// could be tried against every place of the next, which would not end in a lifetime.
TEST(Valutazione, FraseDiParoleRipetuteFinisce)
{
    std::string versetto;
    for (int i = 0; i < 60; ++i)
        versetto += "a ";
    IndiceDiProva indice({versetto});
    for (const auto& [gruppi, attesi] : {std::pair{60, std::vector<int>{1}}, std::pair{61, std::vector<int>{}}}) {
        std::string frase = "[a";
        for (int i = 1; i < gruppi; ++i)
            frase += ":a";
        frase += "]";
        TScortaRicerca scorta;
        std::vector<std::string> cercate;
        EsitoRicerca stato;
        EXPECT_EQ(ValutaEspressione(frase, 1, {}, indice, scorta, cercate, stato), attesi) << gruppi;
        EXPECT_EQ(stato, RicercaErrore::Nessuno);
    }
}

// Verses of the same length one after another: what the phrase found at a place of one verse
// holds nothing for the same place of the next.
TEST(Valutazione, LaFraseRispondeDiOgniVersettoDaCapo)
{
    IndiceDiProva indice({"a b c", "a b d", "a b c", "d b c"});
    const std::pair<std::string, std::vector<int>> casi[] = {
        {"[a0b0c]", {1, 3}},        {"[a0b:c]", {1, 3}},  {"[a0b0~c]", {2}},
        {"[(a|d)0b0c]", {1, 3, 4}}, {"[b0c]", {1, 3, 4}}, {"[a0b]|[b0c]", {1, 1, 2, 3, 3, 4}},
    };
    TScortaRicerca scorta;
    for (const auto& [espressione, attesi] : casi) {
        std::vector<std::string> cercate;
        EsitoRicerca stato;
        EXPECT_EQ(ValutaEspressione(espressione, 1, {}, indice, scorta, cercate, stato), attesi) << espressione;
        EXPECT_EQ(stato, RicercaErrore::Nessuno) << espressione;
    }
}

TEST(Valutazione, LaFraseLeggeOgniVersettoCandidatoUnaVolta)
{
    IndiceDiProva indice(RigheTesto);
    TScortaRicerca scorta;
    std::vector<std::string> cercate;
    EsitoRicerca stato;
    ValutaEspressione("[a:b]", 1, {}, indice, scorta, cercate, stato);
    EXPECT_EQ(indice.letture, 4);  // verses 1, 5, 7, 8
}

// A phrase that repeats a word reads only the verses that hold the word as often.
TEST(Valutazione, LaFraseNonLeggeIVersettiConTroppoPocheOccorrenze)
{
    const struct {
        std::string espressione;
        std::vector<int> attesi;
        int letture;
    } casi[] = {
        {"[a0a]", {1, 5}, 3}, {"[a:a]", {1, 2, 5, 5}, 3}, {"[a0x0a0a]", {5}, 1},
        {"[a0a0a]", {}, 1},   {"[a:b:a]", {2}, 1},
    };
    for (const bool treByte : {false, true}) {
        IndiceDiProva indice({"a a", "a b a", "a", "b a", "a x a a", "a b"}, treByte);
        for (const auto& c : casi) {
            TScortaRicerca scorta;
            std::vector<std::string> cercate;
            EsitoRicerca stato;
            indice.letture = 0;
            EXPECT_EQ(ValutaEspressione(c.espressione, 1, {}, indice, scorta, cercate, stato), c.attesi)
                << c.espressione << " " << treByte;
            EXPECT_EQ(indice.letture, c.letture) << c.espressione << " " << treByte;
        }
    }
}

}  // namespace

namespace {

// Whatever text reaches the evaluation, checked or not (the Mongolian and Romanian keyboards are
// only checked for their characters), it ends, and its hits are verses of the text. The lists kept
// from the searches before change none of them, asked for each verse once it gives the same verses
// and count, and verses read as tokens of three bytes give the same hits.
TEST(Valutazione, TestiCasualiFinisconoSempre)
{
    IndiceDiProva indice(RigheTesto);
    IndiceDiProva treByte(RigheTesto, true);
    std::mt19937 caso(4321);
    const std::string alfabeto = "abcxz ()[]|~:0123456789@\x91\x7F";
    TScortaRicerca usata;
    for (int i = 0; i < 5000; ++i) {
        std::string e(1 + caso() % 16, ' ');
        for (char& c : e)
            c = alfabeto[caso() % alfabeto.size()];
        TScortaRicerca nuova;
        std::vector<std::string> cercate;
        EsitoRicerca esito;
        const std::vector<int> colpi = ValutaEspressione(e, 1, {}, indice, nuova, cercate, esito);
        const int stato = NumeroErrore(esito);
        for (const int v : colpi)
            ASSERT_TRUE(v >= 1 && v <= static_cast<int>(RigheTesto.size())) << e;
        ASSERT_TRUE(stato == 0 || stato == 1 || stato == 2 ||
                    (stato > 100 && stato <= 100 + static_cast<int>(e.size())))
            << e;
        EsitoRicerca statoUsata;
        ASSERT_EQ(ValutaEspressione(e, 1, {}, indice, usata, cercate, statoUsata), colpi) << e;
        ASSERT_EQ(NumeroErrore(statoUsata), stato) << e;
        // Each verse once: the same verses, the same count.
        std::vector<int> unici = colpi;
        unici.erase(std::unique(unici.begin(), unici.end()), unici.end());
        TScortaRicerca unaVolta;
        unaVolta.unaVolta = true;
        ASSERT_EQ(ValutaEspressione(e, 1, {}, indice, unaVolta, cercate, statoUsata), unici) << e;
        ASSERT_EQ(unaVolta.contati, colpi.size()) << e;
        TScortaRicerca perToken;
        ASSERT_EQ(ValutaEspressione(e, 1, {}, treByte, perToken, cercate, statoUsata), colpi) << e;
        ASSERT_EQ(NumeroErrore(statoUsata), stato) << e;
    }
}

// Only a phrase that starts with a word and holds words alone (no number, no operator in front)
// has a verse's entries follow the occurrences of its first word; any other reads every candidate.
TEST(Valutazione, LaFraseContaLeOccorrenzeSoloDiUnaParolaInTesta)
{
    const struct {
        std::vector<std::string> versetti;
        std::string espressione;
        std::vector<int> attesi;
    } casi[] = {
        {{"b a a a"}, "[5a0a0a|b]", {1}},  // the candidates are the verses' "b"
        {{"12 a a 2"}, "[a0a12]", {1}},    // the candidates are the verses' "12"
    };
    for (const auto& c : casi) {
        IndiceDiProva indice(c.versetti, true);
        TScortaRicerca scorta;
        std::vector<std::string> cercate;
        EsitoRicerca stato = RicercaErrore::Sintassi;
        EXPECT_EQ(ValutaEspressione(c.espressione, 1, {}, indice, scorta, cercate, stato), c.attesi) << c.espressione;
        EXPECT_EQ(stato, RicercaErrore::Nessuno) << c.espressione;
    }
}

// Phrases of a few common words, repeated, against verses that repeat them: a phrase finds the same
// verses when its first word stands in brackets, where no count of the words' occurrences may pass
// over a verse before it is read.
TEST(Valutazione, FrasiCasualiComeColPrimoPostoInGruppo)
{
    const std::vector<std::string> versetti = {"a a", "a b a", "a",         "b a",     "a x a a",
                                               "a b", "a a a", "b a b a a", "x a x a", "a a x a a"};
    const std::string parole[] = {"a", "a", "a", "b", "x", "a|b", "5a"};
    const std::string operatori[] = {"0", "0", "1", ":", "0~", "2"};
    std::mt19937 caso(97);
    for (const bool treByte : {false, true}) {
        IndiceDiProva indice(versetti, treByte);
        for (int i = 0; i < 2000; ++i) {
            const std::string primo = parole[caso() % std::size(parole)];
            std::string resto;
            for (std::uint32_t p = caso() % 5; p > 0; --p)
                resto.append(operatori[caso() % std::size(operatori)]).append(parole[caso() % std::size(parole)]);
            TScortaRicerca scorta;
            std::vector<std::string> cercate;
            EsitoRicerca stato;
            const std::string frase = std::string("[").append(primo).append(resto).append("]");
            const std::vector<int> colpi = ValutaEspressione(frase, 1, {}, indice, scorta, cercate, stato);
            const std::string inGruppo = std::string("[(").append(primo).append(")").append(resto).append("]");
            ASSERT_EQ(ValutaEspressione(inGruppo, 1, {}, indice, scorta, cercate, stato), colpi) << frase;
        }
    }
}

// Groups inside groups as deep as a pasted or scripted text may go: a fault at the first opening
// too deep, never the end of the program. Nesting of ordinary depth is evaluated.
TEST(Valutazione, GruppiAnnidatiTroppoProfondiSonoUnErrore)
{
    IndiceDiProva indice(RigheTesto);
    auto annidata = [](char apri, int n, char chiudi) { return std::string(n, apri) + "b" + std::string(n, chiudi); };
    struct Profondo {
        std::string espressione;
        std::vector<int> attesi;
        int stato;
    } casi[] = {
        {annidata('(', 50, ')'), {1, 4, 5, 7, 8}, 0},
        {annidata('(', 200000, ')'), {}, 301},
        {annidata('[', 200000, ']'), {}, 2},
    };
    for (const auto& c : casi) {
        TScortaRicerca scorta;
        std::vector<std::string> cercate;
        EsitoRicerca stato;
        EXPECT_EQ(ValutaEspressione(c.espressione, 1, {}, indice, scorta, cercate, stato), c.attesi)
            << c.espressione.size();
        EXPECT_EQ(NumeroErrore(stato), c.stato) << c.espressione.size();
    }
}

}  // namespace
