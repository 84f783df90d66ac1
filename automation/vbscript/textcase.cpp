/*
 * Maps single UTF-16 units to upper, lower and folded case. ASCII is handled by arithmetic, and
 * every other unit by binary search in tables of pairs sorted by source letter. A unit that is
 * absent from a table comes back unchanged.
 */
#include "automation/vbscript/textcase.h"

#include <algorithm>
#include <iterator>

namespace vbs {
namespace {

struct CaseMapping {
    char16_t from;
    char16_t to;
};

#include "automation/vbscript/casetables.inc"

// lower_bound needs the table sorted by `from` in ascending order; a unit found nowhere maps to
// itself.
template <size_t N>
char16_t mapped(const CaseMapping (&table)[N], char16_t c)
{
    const auto it = std::lower_bound(std::begin(table), std::end(table), c,
                                     [](const CaseMapping& m, char16_t x) { return m.from < x; });
    return it != std::end(table) && it->from == c ? it->to : c;
}

}  // namespace

char16_t upperChar(char16_t c)
{
    // Upper and lower case ASCII letters lie 32 apart: 'a' minus 32 is 'A'.
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    return mapped(kUpperCase, c);
}

char16_t lowerChar(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    return mapped(kLowerCase, c);
}

char16_t foldChar(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    return mapped(kCaseFolding, c);
}

std::u16string foldText(std::u16string s)
{
    for (char16_t& c : s)
        c = foldChar(c);
    return s;
}

}  // namespace vbs
