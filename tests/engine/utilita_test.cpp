#include "engine/ordinastringhe.h"
#include "engine/utilita.h"

#include "platform/text/case1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

TEST(Utilita, FunzioniSuStringhe)
{
    struct Caso {
        std::string ottenuto, atteso;
    };
    const Caso casi[] = {
        {TogliFine("abc", 3), ""},
        {TogliFine("abc", 5), ""},
        {TogliFine("abc", 0), "abc"},
        {TogliFine("abc", -2), "abc"},
        {TogliFine("abc", 1), "ab"},
        {Destra("abc", 0), ""},
        {Destra("abc", 9), "abc"},
        {Destra("abc", 2), "bc"},
        {DopoCarattere("1,2,3", ','), "2,3"},
        {DopoCarattere("abc", ','), "abc"},
        {DopoCarattere("abc,", ','), ""},
        {PrimaDiCarattere("abc", ','), "abc"},
        {PrimaDiCarattere("ab,c", ','), "ab"},
        {TogliSuffisso("nome.txt", ".txt"), "nome"},
        {TogliSuffisso("nome.TXT", ".txt"), "nome.TXT"},
        {TogliSuffisso("nome", ""), "nome"},
        {TogliSuffisso("xt", ".txt"), "xt"},
        {TogliCarattere("a-b-c-", '-'), "abc"},
        {PulisciTermine("\xAB"
                        "parola\xBB,"),
         "parola"},
        {PulisciTermine("..."), ""},
        {PulisciTermine(""), ""},
        {PulisciTermine("(l'uomo)"), "l'uomo"},
        {PulisciTermine("\xD7\xE8"
                        "1\xF7"),
         "\xE8"
         "1"},
        {AggiungiBarra(""), ""},
        {AggiungiBarra("/dati"), "/dati/"},
        {AggiungiBarra("/dati/"), "/dati/"},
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
    const Caso casi[] = {
        {"a  b  c", "  ", " ", "a b c"}, {"aaa", "aa", "b", "ba"}, {"<b>x</b>", "<b>", "\\b ", "\\b x</b>"},
        {"abc", "", "x", "abc"},         {"abc", "d", "x", "abc"},
    };
    for (Caso c : casi) {
        SostituisciTutti(c.testo, c.cosa, c.con);
        EXPECT_EQ(c.testo, c.atteso);
    }
}

TEST(Utilita, Posizioni)
{
    EXPECT_EQ(PosizioneDa("abcabc", "bc", 3), 5);
    EXPECT_EQ(PosizioneDa("abcabc", "bc", 0), 2);
    EXPECT_EQ(PosizioneDa("abcabc", "bc", -4), 2);
    EXPECT_EQ(PosizioneDa("abcabc", "bc", 6), 0);
    EXPECT_EQ(PosizioneDa("abcabc", "bc", 99), 0);
    EXPECT_EQ(PosizioneDa("abcabc", "", 1), 0);
    EXPECT_EQ(PosizioneDa("abcabc", "x", 1), 0);
    EXPECT_EQ(UltimaPosizione("aaa", "aa"), 2);
    EXPECT_EQ(UltimaPosizione("abcabc", "abc"), 4);
    EXPECT_EQ(UltimaPosizione("abc", ""), 0);
    EXPECT_EQ(UltimaPosizione("abc", "abcd"), 0);
}

TEST(Utilita, ClassiDiCaratteri)
{
    for (int c = 0; c < 256; ++c) {
        const char b = static_cast<char>(c);
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        EXPECT_EQ(ECifra(b), c >= '0' && c <= '9') << c;
        EXPECT_EQ(ELettera(b), ascii) << c;
        EXPECT_EQ(ELetteraAnsi(b), ascii || (c >= 192 && c != 215 && c != 247)) << c;
    }
}

TEST(OrdinaStringhe, ChiaviMinuscole)
{
    std::vector<std::string> lista = {"b", "A", "a", "\xE9", "z"};
    std::vector<int> accanto = {0, 1, 2, 3, 4};
    OrdinaStringhe(lista, 0, 4, [&](int i, int j) { std::swap(accanto[i], accanto[j]); });
    std::vector<std::string> chiavi;
    for (const auto& s : lista)
        chiavi.push_back(platform::lower1252(s));
    EXPECT_EQ(chiavi, (std::vector<std::string>{"a", "a", "b", "z", "\xE9"}));
    const std::vector<std::string> originale = {"b", "A", "a", "\xE9", "z"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lista[i], originale[accanto[i]]);
}

TEST(OrdinaStringhe, IntervalliVuotiEParziali)
{
    std::vector<std::string> vuota;
    OrdinaStringhe(vuota, 0, -1);
    OrdinaStringhe(vuota, 0, 0);
    std::vector<std::string> lista = {"d", "c", "b", "a"};
    OrdinaStringhe(lista, 1, 2);
    EXPECT_EQ(lista, (std::vector<std::string>{"d", "b", "c", "a"}));
    OrdinaStringhe(lista, 2, 9);
    EXPECT_EQ(lista, (std::vector<std::string>{"d", "b", "c", "a"}));
}

TEST(OrdinaStringhe, ComeUnOrdinamentoPerChiave)
{
    std::mt19937 caso(7);
    std::vector<std::string> lista;
    for (int n = 0; n < 3000; ++n) {
        std::string s;
        for (int k = static_cast<int>(caso() % 6); k >= 0; --k)
            s += "aAbBzZ\xE0\xC0\x8A\x9A"[caso() % 10];
        lista.push_back(s);
    }
    std::vector<std::string> atteso;
    for (const auto& s : lista)
        atteso.push_back(platform::lower1252(s));
    std::sort(atteso.begin(), atteso.end());
    OrdinaStringhe(lista, 0, static_cast<int>(lista.size()) - 1);
    for (std::size_t i = 0; i < lista.size(); ++i)
        EXPECT_EQ(platform::lower1252(lista[i]), atteso[i]) << i;
}

}  // namespace
