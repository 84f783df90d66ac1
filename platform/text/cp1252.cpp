/*
 * Converts between Windows-1252 bytes and Unicode. Each byte maps to one code point, through the
 * 32-entry table for 0x80-0x9F and unchanged elsewhere, and the reverse search walks the same
 * table, so both directions agree. The UTF-8 forms go through appendUtf8 and decodeUtf8, one code
 * point for each byte either way.
 */
#include "platform/text/cp1252.h"

#include "platform/text/utf8.h"

#include <array>

namespace platform {
namespace {

// Code points of bytes 0x80-0x9F; the rest of the bytes are their own code point.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

int unicodeToCp1252(char32_t codePoint)
{
    // Bytes 0x00-0x7F and 0xA0-0xFF are their own code point. Any other value is searched for in
    // the table, and index i gives byte 0x80 + i, so a match at index 3 gives 0x83.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Leaves some room for bytes of 0x80 and above, which take two or three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8, char replacement)
{
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        // decodeUtf8 moves pos by at least one byte even when it fails, so the loop always ends
        // and each malformed piece becomes one replacement byte.
        const long cp = decodeUtf8(utf8, pos);
        const int byte = cp < 0 ? -1 : unicodeToCp1252(static_cast<char32_t>(cp));
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

}  // namespace platform
