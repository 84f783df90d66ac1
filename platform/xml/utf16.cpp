/*
 * Converts a UTF-16 document to UTF-8. The first two bytes choose the byte order, unit() builds
 * each 16-bit unit in that order, and the loop joins surrogate pairs before appending each code
 * point.
 */
#include "platform/xml/utf16.h"

#include "platform/text/utf8.h"

namespace platform {

namespace {

char32_t unit(std::string_view document, std::size_t at, bool bigEndian)
{
    const auto first = static_cast<unsigned char>(document[at]);
    const auto second = static_cast<unsigned char>(document[at + 1]);
    // Bytes 0x12 0x34 give 0x1234 big-endian and 0x3412 little-endian.
    return bigEndian ? char32_t(first) << 8 | second : char32_t(second) << 8 | first;
}

}  // namespace

std::optional<std::string> utf16DocumentToUtf8(std::string_view document)
{
    if (document.size() < 2)
        return std::nullopt;
    const std::string_view start = document.substr(0, 2);
    bool bigEndian;
    std::size_t at = 2;
    if (start == "\xFE\xFF") {
        bigEndian = true;
    } else if (start == "\xFF\xFE") {
        bigEndian = false;
    } else if (start == std::string_view("\0<", 2) || start == std::string_view("<\0", 2)) {
        // With no mark, the place of the zero byte tells the order; at stays 0 so the "<" itself
        // is converted.
        bigEndian = start[0] == '\0';
        at = 0;
    } else {
        return std::nullopt;
    }
    std::string out;
    out.reserve(document.size() / 2);
    for (; at + 1 < document.size(); at += 2) {
        char32_t cp = unit(document, at, bigEndian);
        // Bytes 0xD83D then 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the second
        // unit is consumed by the extra step.
        if (cp >= 0xD800 && cp <= 0xDBFF && at + 3 < document.size()) {
            const char32_t low = unit(document, at + 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                at += 2;
            }
        }
        // A high surrogate with no low one after it, or a lone low one, is still in this range
        // here.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace platform
