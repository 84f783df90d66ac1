#include "engine/terminicercati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Built by appending: GCC 12 at -O3 warns falsely (-Wstringop-overflow) on "w" + std::string.
std::string ParolaNumerata(int n)
{
    std::string parola = "w";
    parola += std::to_string(n);
    return parola;
}

// Every term is looked up in the lexicon once and then answered from the table, whatever the
// order it is asked in: the order it came (as a prefix's words are asked search after search),
// backwards, at random, and mixed with terms the table does not hold yet.
TEST(TerminiCercati, OgniTermineECercatoUnaVoltaInQualunqueOrdine)
{
    TTerminiCercati termini;
    int ricerche = 0;
    auto cerca = [&ricerche](std::string_view t) {
        ++ricerche;
        return t.empty() ? 0 : std::stoi(std::string(t.substr(1))) * 3 - 7;
    };
    const int n = 5000;
    std::vector<int> ordine(n);
    for (int i = 0; i < n; ++i)
        ordine[static_cast<std::size_t>(i)] = i;
    for (const int i : ordine)
        ASSERT_EQ(termini.Numero(ParolaNumerata(i), cerca), i * 3 - 7);
    EXPECT_EQ(ricerche, n);
    std::vector<std::vector<int>> giri = {ordine, {ordine.rbegin(), ordine.rend()}, ordine};
    std::shuffle(giri[2].begin(), giri[2].end(), std::mt19937(7));
    for (const std::vector<int>& giro : giri)
        for (const int i : giro)
            ASSERT_EQ(termini.Numero(ParolaNumerata(i), cerca), i * 3 - 7) << i;
    EXPECT_EQ(ricerche, n);
    for (int i = 0; i < n; i += 2) {
        ASSERT_EQ(termini.Numero(ParolaNumerata(i), cerca), i * 3 - 7);
        ASSERT_EQ(termini.Numero(ParolaNumerata(n + i), cerca), (n + i) * 3 - 7);
    }
    EXPECT_EQ(ricerche, n + n / 2);
    EXPECT_EQ(termini.Numero("", cerca), 0);
    EXPECT_EQ(termini.Numero("", cerca), 0);
    EXPECT_EQ(ricerche, n + n / 2 + 1);
}

// Typed terms that are all different never make the table grow past its bound, and it still
// answers right after it has been emptied.
TEST(TerminiCercati, NonCresceOltreIlLimite)
{
    TTerminiCercati termini;
    auto cerca = [](std::string_view t) { return static_cast<int>(t.size()); };
    const std::size_t n = TTerminiCercati::kMassimiTermini + 1000;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string t = ParolaNumerata(static_cast<int>(i));
        ASSERT_EQ(termini.Numero(t, cerca), static_cast<int>(t.size()));
        ASSERT_LE(termini.size(), TTerminiCercati::kMassimiTermini);
    }
    EXPECT_EQ(termini.Numero(ParolaNumerata(3), cerca), 2);
    const std::string lungo(TTerminiCercati::kMassimiByte / 2 + 1, 'x');
    for (int volta = 0; volta < 3; ++volta)
        ASSERT_EQ(termini.Numero(lungo + std::to_string(volta), cerca), static_cast<int>(lungo.size() + 1));
    EXPECT_LE(termini.size(), 2u);
}

}  // namespace
