/*
 * Checks the Windows-1252 case helpers. Known upper and lower pairs map both ways and count as
 * letters. Signs and digits keep their byte and are not letters. The comparisons fold case first
 * and then order by unsigned byte value.
 */
#include "platform/text/case1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Case1252, PairsOfTheTable)
{
    struct Case {
        unsigned char upper, lower;
    };
    // Beyond ASCII, the pairs are 0xC0–0xDE, each 0x20 below its lower form, three pairs in the
    // 0x8A–0x9E row that lie 0x10 apart, and 0x9F with 0xFF.
    for (const Case& c : {Case{'A', 'a'}, Case{'Z', 'z'}, Case{0xC0, 0xE0}, Case{0xDE, 0xFE}, Case{0x8A, 0x9A},
                          Case{0x8C, 0x9C}, Case{0x8E, 0x9E}, Case{0x9F, 0xFF}}) {
        EXPECT_EQ(lower1252(c.upper), c.lower) << int(c.upper);
        EXPECT_EQ(upper1252(c.lower), c.upper) << int(c.lower);
        EXPECT_TRUE(isLetter1252(c.upper));
        EXPECT_TRUE(isLetter1252(c.lower));
    }
}

TEST(Case1252, SignsKeepTheirCaseAndAreNoLetters)
{
    // 0xD7 and 0xF7 lie inside the 0xC0–0xFE letter ranges, yet they must neither change case nor
    // count as letters.
    for (int i : {0xD7, 0xF7, int('1'), int(' '), 0xA2, 0x80}) {
        const auto c = static_cast<unsigned char>(i);
        EXPECT_EQ(upper1252(c), c);
        EXPECT_EQ(lower1252(c), c);
        EXPECT_FALSE(isLetter1252(c)) << int(c);
    }
    EXPECT_EQ(upper1252(0xDF), 0xDF);  // sharp s has no capital here
    EXPECT_TRUE(isLetter1252(0xDF));
}

TEST(Case1252, CompareFoldsCaseThenOrdersUnsignedBytes)
{
    EXPECT_EQ(compareNoCase1252("GENESI", "genesi"), 0);
    // A string that is a prefix of another orders first.
    EXPECT_LT(compareNoCase1252("gen", "genesi"), 0);
    EXPECT_LT(compareNoCase1252("zeta", "\xE8"), 0);  // accented letters after z
    EXPECT_TRUE(equalNoCase1252("\xC8sodo", "\xE8SODO"));
    EXPECT_FALSE(equalNoCase1252("a", "ab"));
}
