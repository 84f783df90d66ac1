/*
 * Builds, at compile time, three 256-entry tables for Windows-1252 bytes: the upper-case and the
 * lower-case byte and whether the byte is a letter. Every function here only looks bytes up in
 * them, so a byte with no case partner maps to itself.
 */
#include "platform/text/case1252.h"

#include <array>

namespace platform {
namespace {

struct Tables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<bool, 256> letter{};
};

constexpr Tables makeTables()
{
    Tables t;
    for (int c = 0; c < 256; ++c) {
        t.upper[c] = static_cast<unsigned char>(c);
        t.lower[c] = static_cast<unsigned char>(c);
    }
    auto pair = [&t](int upper, int lower) {
        t.lower[upper] = static_cast<unsigned char>(lower);
        t.upper[lower] = static_cast<unsigned char>(upper);
        t.letter[upper] = t.letter[lower] = true;
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    // Pairs 0xC0 to 0xDE with 0xE0 to 0xFE; 0xD7 is skipped, so it and 0xF7 map to themselves and
    // are no letters.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7)
            pair(c, c + 32);
    }
    pair(0x8A, 0x9A);                             // Š š
    pair(0x8C, 0x9C);                             // Œ œ
    pair(0x8E, 0x9E);                             // Ž ž
    pair(0x9F, 0xFF);                             // Ÿ ÿ
    // These map to themselves in both tables: upper1252(0xDF) stays 0xDF.
    for (int c : {0x83, 0xAA, 0xB5, 0xBA, 0xDF})  // ƒ ª µ º ß: letters without a case partner
        t.letter[c] = true;
    return t;
}

constexpr Tables kTables = makeTables();

}  // namespace

unsigned char upper1252(unsigned char c)
{
    return kTables.upper[c];
}
unsigned char lower1252(unsigned char c)
{
    return kTables.lower[c];
}
bool isLetter1252(unsigned char c)
{
    return kTables.letter[c];
}

std::string upper1252(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(kTables.upper[static_cast<unsigned char>(c)]);
    return out;
}

std::string lower1252(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(kTables.lower[static_cast<unsigned char>(c)]);
    return out;
}

// Compares the lowered bytes as unsigned values, so a shorter prefix sorts first: "ab" against
// "AbC" gives -1.
int compareNoCase1252(std::string_view a, std::string_view b)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const int ca = kTables.lower[static_cast<unsigned char>(a[i])];
        const int cb = kTables.lower[static_cast<unsigned char>(b[i])];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool equalNoCase1252(std::string_view a, std::string_view b)
{
    // The size test comes first and spares the byte loop when the lengths differ.
    return a.size() == b.size() && compareNoCase1252(a, b) == 0;
}

}  // namespace platform
