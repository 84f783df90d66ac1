/*
 * Checks how LeggiElencoOnline parses the server's translation list into TVoceOnline entries, and
 * how VersioniOnlineDaAggiungere filters them against the installed names. Each line holds
 * comma-separated fields: name, type letter, book count and an optional substitute name. The
 * parser keeps usable lines and can report the lines it skips. NomeLista gives the name with the
 * online suffix.
 */
#include "engine/onlinelista.h"

#include <gtest/gtest.h>

namespace {

// Collects each entry's listed name, suffix included, so whole lists can be compared.
std::vector<std::string> Nomi(const std::vector<TVoceOnline>& voci)
{
    std::vector<std::string> nomi;
    for (const auto& v : voci)
        nomi.push_back(v.NomeLista());
    return nomi;
}

TEST(OnlineLista, ReadsTheUsableLinesOfTheList)
{
    // Six of the nine lines are kept. A line with three fields, one whose type is neither v nor c,
    // and the empty line are dropped. A non-numeric count gives 0, and an empty name is kept. The
    // fourth field runs to the end of the line, so its comma stays in the substitute name, and the
    // last line needs no line break.
    const auto elenco = LeggiElencoOnline("Nuova Riveduta,v,66,\r\n"
                                          "Solo due,v,66\r\n"
                                          "Diodati,v,73,Diodati 1649, rivista\n"
                                          "Studi biblici,c,0,\r"
                                          "Altro,x,66,\r\n"
                                          "Numero,v,sessantasei,\r\n"
                                          ",v,66,\r\n"
                                          "\r\n"
                                          "Ultima,v,66,");
    ASSERT_EQ(elenco.size(), 6u);
    EXPECT_EQ(elenco[0].Nome, "Nuova Riveduta");
    EXPECT_EQ(elenco[0].nLibri, 66);
    EXPECT_EQ(elenco[0].NomeSostituto(), "Nuova Riveduta");
    EXPECT_EQ(elenco[1].Nome, "Diodati");
    EXPECT_EQ(elenco[1].nLibri, 73);
    EXPECT_EQ(elenco[1].NomeSostituto(), "Diodati 1649, rivista");
    EXPECT_EQ(elenco[2].Tipo, 'c');
    EXPECT_EQ(elenco[3].Nome, "Numero");
    EXPECT_EQ(elenco[3].nLibri, 0);
    EXPECT_EQ(elenco[4].Nome, "");
    EXPECT_EQ(elenco[5].Nome, "Ultima");
    // Empty text gives an empty list.
    EXPECT_TRUE(LeggiElencoOnline("").empty());
}

TEST(OnlineLista, ATranslationWithABookCountNoTranslationHasIsSkippedAndItsLineKept)
{
    const struct {
        std::string campo;
        int libri;  // -1: the line is skipped
    } casi[] = {{"0", 0},
                {"66", 66},
                {"73", 73},
                {"74", -1},
                {"-1", -1},
                {"-0", 0},
                {"2147483647", -1},
                {"2147483648", -1},
                {"-2147483649", -1},
                {"99999999999999999999", -1},
                {"x", 0},
                {"", 0},
                {"7x", 0}};
    // Counts from 0 to 73 are kept. A negative count, one that is too large, or one that overflows
    // int skips the line and reports it without its line break. Text that is not wholly a number
    // reads as 0. The collection line with the same field is kept in every case.
    for (const auto& c : casi) {
        const std::string riga = "Tr,v," + c.campo + ",";
        std::vector<std::string> scartate;
        const auto elenco = LeggiElencoOnline("Prima,v,66,\r\n" + riga + "\r\nColl,c," + c.campo + ",\r\n", &scartate);
        if (c.libri < 0) {
            EXPECT_EQ(scartate, std::vector<std::string>{riga}) << c.campo;
            EXPECT_EQ(Nomi(elenco), (std::vector<std::string>{"Prima (I)", "Coll (I)"})) << c.campo;
        } else {
            EXPECT_TRUE(scartate.empty()) << c.campo;
            ASSERT_EQ(elenco.size(), 3u) << c.campo;
            EXPECT_EQ(elenco[1].nLibri, c.libri) << c.campo;
        }
    }
}

TEST(OnlineLista, AnInstalledTranslationMakesTheOnlineOneUnnecessary)
{
    const auto elenco = LeggiElencoOnline("Nuova Riveduta,v,66,\r\n"
                                          "Riveduta,v,66,Riveduta (Luzzi)\r\n"
                                          "CEI,v,73,C.E.I.\r\n"
                                          "Studi,c,0,\r\n"
                                          "King James,v,66,\r\n");
    // Each entry is matched exactly, with case, by NomeSostituto. So Riveduta is hidden by
    // "Riveduta (Luzzi)" but not by its bare name, and "c.e.i." does not hide CEI. The collection
    // is never offered.
    EXPECT_EQ(Nomi(VersioniOnlineDaAggiungere(elenco, {"Nuova Riveduta", "Riveduta (Luzzi)", "c.e.i."})),
              (std::vector<std::string>{"CEI (I)", "King James (I)"}));
    EXPECT_EQ(Nomi(VersioniOnlineDaAggiungere(elenco, {"Riveduta"})),
              (std::vector<std::string>{"Nuova Riveduta (I)", "Riveduta (I)", "CEI (I)", "King James (I)"}));
}

}  // namespace
