/*
 * Checks which translation becomes current and how its flags change: a callback says whether an
 * index opens, the chosen index is returned and the flags vector is rewritten in place.
 */
#include "shell/traduzionecorrente.h"

#include <gtest/gtest.h>

#include <set>

TEST(ScegliTraduzioneCorrente, MarkedThenPreferredThenFirst)
{
    struct Caso {
        const char* descrizione;
        std::vector<std::string> nomi;
        std::vector<int> flag;
        int attesa;
        std::vector<int> flagAttesi;
    };
    // Traced from the rows: the first entry with bit 2 wins and later ones lose that bit (3
    // becomes 1); the chosen one gains bit 2, and bit 1 too when no entry has it, so {0,1} becomes
    // {2,1}; bits such as 4 stay.
    const Caso casi[] = {
        {"two marked: the first wins", {"A", "B", "C"}, {0, 2, 3}, 1, {0, 2, 1}},
        {"Nuova Riveduta wherever it stands", {"C.E.I.", "Nuova Diodati", "Nuova Riveduta"}, {0, 0, 0}, 2, {0, 0, 3}},
        {"first of the other three", {"C.E.I.", "Riveduta (Luzzi)"}, {0, 0}, 0, {3, 0}},
        {"none of the names", {"KJV", "Vulgata"}, {0, 0}, 0, {3, 0}},
        {"listed elsewhere", {"KJV", "Vulgata"}, {0, 1}, 0, {2, 1}},
        {"a marked one takes no part in the names", {"KJV", "Nuova Riveduta"}, {0, 2}, 1, {0, 3}},
        {"interlinear flags stay", {"Interlineare a X", "X"}, {4, 8}, 0, {7, 8}},
    };
    for (const Caso& c : casi) {
        std::vector<int> flag = c.flag;
        EXPECT_EQ(ScegliTraduzioneCorrente(c.nomi, flag, [](int) { return true; }), c.attesa) << c.descrizione;
        EXPECT_EQ(flag, c.flagAttesi) << c.descrizione;
    }
}

TEST(ScegliTraduzioneCorrente, ThatDoesNotOpenGivesWayToTheFirstThatOpens)
{
    std::vector<int> flag = {0, 0, 0};
    const std::set<int> apribili = {2};
    EXPECT_EQ(
        ScegliTraduzioneCorrente({"A", "Nuova Riveduta", "C"}, flag, [&](int i) { return apribili.count(i) > 0; }), 2);
    EXPECT_EQ(flag, (std::vector<int>{0, 3, 0})) << "the mark stays where it was";

    flag = {0, 0};
    // -1 comes back when no entry opens, and likewise for an empty list.
    EXPECT_EQ(ScegliTraduzioneCorrente({"A", "B"}, flag, [](int) { return false; }), -1);
    std::vector<int> nessuno;
    EXPECT_EQ(ScegliTraduzioneCorrente({}, nessuno, [](int) { return true; }), -1);
}

TEST(FlagDelNome, InterlinearNamesByTheirExactBeginning)
{
    EXPECT_EQ(FlagDelNome("Interlineare a NR"), FlagInterlineareA);
    EXPECT_EQ(FlagDelNome("Interlineare da NR"), FlagInterlineareDa);
    // The prefix must match exactly, case included, and the bare word without what follows gives
    // 0.
    EXPECT_EQ(FlagDelNome("interlineare a NR"), 0);
    EXPECT_EQ(FlagDelNome("Interlineare"), 0);
}
