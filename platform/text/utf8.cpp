/*
 * Encodes a code point as UTF-8 and decodes one UTF-8 sequence at a time, moving the caller's
 * position forward. The decoder checks each continuation byte and rejects overlong forms,
 * surrogates and values above U+10FFFF.
 */
#include "platform/text/utf8.h"

namespace platform {

// The length follows the value. U+00E9 is below 0x800, so it becomes 0xC0|3 = 0xC3 and 0x80|0x29 =
// 0xA9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

long decodeUtf8(std::string_view s, std::size_t& pos)
{
    // Precondition: pos < s.size(), since the lead byte is read without a bound check.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t cp;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        // A stray continuation byte or a lead of 0xF8 and above fails here, having consumed only
        // itself.
        return -1;
    }
    // A sequence cut short at the end also consumes only its lead.
    if (s.size() - pos < static_cast<size_t>(extra))
        return -1;
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        // pos has not yet moved past this byte, so the next call reads it again as a lead.
        if ((next & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += extra;
    // The smallest value each length may encode. C0 80 decodes to 0, which is below kMin[1] =
    // 0x80, so it is rejected; the whole sequence has already been consumed by then.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    return static_cast<long>(cp);
}

}  // namespace platform
