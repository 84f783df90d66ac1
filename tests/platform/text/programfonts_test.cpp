#include "platform/text/programfonts.h"

#include "platform/text/hebrewfont.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace platform;

namespace {

constexpr ProgramFont kFonts[] = {ProgramFont::Greek, ProgramFont::Vodevedu, ProgramFont::Saihan95,
                                  ProgramFont::Dezedo};

std::u16string shown(ProgramFont font, std::string_view bytes)
{
    std::u16string out;
    for (char c : bytes)
        out += programFontCharacters(font)[static_cast<unsigned char>(c)];
    return out;
}

bool unknown(char16_t c)
{
    return c >= 0xF000 && c <= 0xF0FF;
}

}  // namespace

TEST(ProgramFonts, EveryByteHasItsOwnCharacter)
{
    for (ProgramFont font : kFonts) {
        std::map<char16_t, int> bytes;
        for (int b = 0; b < 256; ++b) {
            const char16_t c = programFontCharacters(font)[static_cast<size_t>(b)];
            const auto [at, added] = bytes.emplace(c, b);
            EXPECT_TRUE(added) << "font " << static_cast<int>(font) << ": bytes " << at->second << " and " << b
                               << " both show U+" << std::hex << static_cast<int>(c);
        }
        EXPECT_EQ(bytes.size(), 256u);
        // Blanks and line ends stay what they are, so that lines still break between words.
        for (unsigned char b : {' ', '\r', '\n', '\t'})
            EXPECT_EQ(programFontCharacters(font)[b], b);
    }
}

TEST(ProgramFonts, WordsShowAsTheirLetters)
{
    struct Case {
        ProgramFont font;
        std::string bytes;
        std::u16string letters;
    };
    const Case cases[] = {
        // Marks on vowels: smooth, rough, acute, circumflex, iota subscript, diaeresis; final sigma.
        {ProgramFont::Greek, "\x99n \xA2rc\xCD \xC3n \xD0 l\xD2goj", u"ἐν ἀρχῇ ἦν ὁ λόγος"},
        {ProgramFont::Greek,
         "\xB7\xC1ma \xDB \xE3 \xB4 \x90"
         "e",
         u"ῥῆμα ὕ ϋ ᾷ ῒε"},
        {ProgramFont::Greek, "QEOS \x27\x41 \x60\x49 \x93O v J V", u"ΘΕΟΣ ᾿Α ῾Ι ῞Ο ᾳ ῳ ῃ"},
        {ProgramFont::Greek, "1:1, qyc\xEE\xFC\xFD", u"1:1, θψχῶ\u1F73\u1F79"},
        // Points follow their letter; dagesh letters, final forms, shin and sin dots.
        {ProgramFont::Vodevedu, "B:rEaciyt b]r]a",
         u"\uFB31\u05B0\u05E8\u05B5\u05D0\uFB2A\u05B4\u05D9\u05EA "
         u"\u05D1\u05B8\u05E8\u05B8\u05D0"},
        {ProgramFont::Vodevedu, "kKmMnNpPxX vV",
         u"\u05DB\u05DA\u05DE\u05DD\u05E0\u05DF\u05E4\u05E3\u05E6\u05E5 "
         u"\uFB2B\uFB2D"},
        {ProgramFont::Vodevedu, "wAh. {", u"\u05D5\u05BE\u05D4\u05C3 \u05C0"},
        {ProgramFont::Vodevedu, "\x84\xD5\xC0\x96 12", u"([]) 12"},
        {ProgramFont::Saihan95, "Bkyukl ;kj[", u"Монгол дорк"},
        {ProgramFont::Saihan95, "\"'<,>.?/:;_-+=}]{[", u"ПпЬьВвЮюДдЕеЩщЪъКк"},
        {ProgramFont::Dezedo, "Rom\xF9n\xE8 C+ntarea \xC8\xD9", u"Română Cîntarea ĂÂ"},
        {ProgramFont::Dezedo, "Genesa 1:1", u"Genesa 1:1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.font, c.bytes), c.letters) << c.bytes;
}

// The codes that no known letter stands for: the Hebrew points and accents left over, and in
// "Dezedo" the three bytes whose Windows-1252 letters the Romanian letters took; none in the others.
TEST(ProgramFonts, CodesWithoutKnownLetter)
{
    for (ProgramFont font : {ProgramFont::Greek, ProgramFont::Saihan95}) {
        for (int b = 0; b < 256; ++b)
            EXPECT_FALSE(unknown(programFontCharacters(font)[static_cast<size_t>(b)])) << b;
    }
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(unknown(programFontCharacters(ProgramFont::Dezedo)[static_cast<size_t>(b)]),
                  b == 0xC2 || b == 0xE2 || b == 0xEE)
            << b;
    std::set<int> letters;
    for (char c : kHebrewAlphabet)
        letters.insert(static_cast<unsigned char>(c));
    int unknownLetters = 0;
    for (int b = 0; b < 256; ++b) {
        if (!unknown(programFontCharacters(ProgramFont::Vodevedu)[static_cast<size_t>(b)]))
            continue;
        EXPECT_TRUE(letters.contains(b) || b == '(' || b == ')') << b;
        unknownLetters += letters.contains(b) ? 1 : 0;
    }
    // 144 letters, points and accents: 52 letter forms, maqaf and 15 points are known.
    EXPECT_EQ(unknownLetters, 144 - 52 - 1 - 15);
}

TEST(ProgramFonts, FamilyNamesIgnoreCase)
{
    EXPECT_EQ(programFont("Greek"), ProgramFont::Greek);
    EXPECT_EQ(programFont("VODEVEDU"), ProgramFont::Vodevedu);
    EXPECT_EQ(programFont("saihan95"), ProgramFont::Saihan95);
    EXPECT_EQ(programFont("Dezedo"), ProgramFont::Dezedo);
    EXPECT_EQ(programFont("Greek Old Face"), ProgramFont::None);
    EXPECT_EQ(programFont(""), ProgramFont::None);
}
