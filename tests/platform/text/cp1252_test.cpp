/*
 * Checks the Windows-1252 conversions. Each byte round-trips through its code point, and the whole
 * 256-byte string round-trips through UTF-8. A sample of bytes maps to known code points. A code
 * point with no byte gives -1, and bad or unmappable UTF-8 becomes a single replacement byte, '?'
 * unless another is given.
 */
#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, EveryByteRoundTripsThroughUnicodeAndUtf8)
{
    std::string all;
    // All 256 bytes must survive the trip through a code point and back, including bytes such as
    // 0x81 that map to themselves.
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
        all += static_cast<char>(b);
    }
    // The same round trip over one string of every byte, through UTF-8 this time.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCodePoints)
{
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    // The sample covers the euro byte 0x80, a byte that maps to itself (0x81), two bytes of the
    // 0x80–0x9F row with their own code points, a Latin-1 byte and ASCII.
    for (const Case& c : {Case{0x80, 0x20AC}, Case{0x81, 0x81}, Case{0x8A, 0x160}, Case{0x93, 0x201C},
                          Case{0x9F, 0x178}, Case{0xE8, 0xE8}, Case{'A', 'A'}}) {
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.cp) << int(c.byte);
    }
    EXPECT_EQ(cp1252ToUtf8("Giosu\xE8"), "Giosu\xC3\xA8");
}

TEST(Cp1252, UnmappableAndMalformedBecomeTheReplacement)
{
    EXPECT_EQ(unicodeToCp1252(0x3B1), -1);  // Greek alpha
    EXPECT_EQ(utf8ToCp1252("a\xCE\xB1z"), "a?z");
    // The second argument replaces the default '?' for characters that have no byte.
    EXPECT_EQ(utf8ToCp1252("a\xCE\xB1z", '\xBF'), "a\xBFz");
    EXPECT_EQ(utf8ToCp1252("\xC3"), "?");             // truncated sequence
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "?");         // overlong form
    EXPECT_EQ(utf8ToCp1252("\xED\xA0\x80"), "?");     // surrogate
    EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");  // euro sign
}
