/*
 * Checks how names from the server are judged. EOnline accepts a name only when it ends in the
 * exact online suffix. NomeOnlineSicuro and LeggiElencoOnlineSicuro reject names that are empty,
 * longer than 64 bytes, or that hold path pieces, control bytes, quotes or a percent sign.
 */
#include "engine/nomeonline.h"
#include "engine/suffissoonline.h"

#include <gtest/gtest.h>

namespace {

TEST(EOnline, OnlyANameEndingInTheSuffixIsOnline)
{
    for (const char* online : {"Nuova Riveduta (I)", " (I)"})
        EXPECT_TRUE(EOnline(online)) << online;
    // A bare "(I)" lacks the leading blank, and a trailing blank or a lower-case letter breaks the
    // match, so the suffix must be " (I)" exactly, compared with case.
    for (const char* installata : {"Nuova Riveduta", "(I)", "Riveduta (I) ", "Riveduta (i)", ""})
        EXPECT_FALSE(EOnline(installata)) << installata;
}

TEST(NomeOnline, OnlyNamesSafeAsCaptionPathAndQueryAreTaken)
{
    const struct {
        std::string nome;
        bool sicuro;
    } casi[] = {{"Nuova Riveduta", true},
                {"Diodati 1649, rivista", true},
                {std::string(64, 'a'), true},
                {"Gesù", true},
                {"", false},
                {std::string(65, 'a'), false},
                {"../../etc", false},
                {"a/b", false},
                {"a\\b", false},
                {"a..b", false},
                {"tab\there", false},
                {std::string("nul\0x", 5), false},
                {"x\x7f", false},
                {"it's", false},
                {"a\"b", false},
                {"100%", false}};
    // 64 bytes is the longest name taken and 65 is refused; a non-ASCII letter such as ù is
    // accepted.
    for (const auto& c : casi)
        EXPECT_EQ(NomeOnlineSicuro(c.nome), c.sicuro) << c.nome;
}

TEST(NomeOnline, UnsafeEntriesAreDroppedAndTheLinesBounded)
{
    // Only five lines are read, so the sixth entry, Oltre, is never reached. A bare CR also ends a
    // line. A line is dropped when its name or its fourth-field substitute name is unsafe, or when
    // its name is empty.
    const auto elenco = LeggiElencoOnlineSicuro("Buona,v,66,\r\n"
                                                "../chiave,v,66,\r\n"
                                                "Sostituto,v,66,../../x\r\n"
                                                ",v,66,\r"
                                                "Collezione,c,0,\n"
                                                "Oltre,v,66,\n",
                                                5);
    // Of the five lines read, only Buona and Collezione survive, and they keep the order they have
    // in the text.
    ASSERT_EQ(elenco.size(), 2u);
    EXPECT_EQ(elenco[0].Nome, "Buona");
    EXPECT_EQ(elenco[1].Nome, "Collezione");
}

}  // namespace
