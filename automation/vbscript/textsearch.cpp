/*
 * Finds a UTF-16 needle in a haystack by the Knuth–Morris–Pratt method. The constructor builds
 * failure tables for the needle read forwards and backwards. find scans the haystack forwards from
 * a start, and findLast scans it backwards from the last allowed start. On a mismatch, both fall
 * back along a table instead of stepping back in the haystack.
 */
#include "automation/vbscript/textsearch.h"

#include <algorithm>

namespace vbs {
namespace {

// b[i] is the length of the longest proper prefix of the first i+1 letters that is also their
// suffix: "abab" gives 0, 0, 1, 2.
template <typename At>
std::vector<size_t> borders(size_t m, At at)
{
    std::vector<size_t> b(m, 0);
    size_t k = 0;
    for (size_t i = 1; i < m; ++i) {
        // On a mismatch, fall back to the next shorter border until one can be extended or none is
        // left.
        while (k > 0 && at(i) != at(k))
            k = b[k - 1];
        if (at(i) == at(k))
            ++k;
        b[i] = k;
    }
    return b;
}

}  // namespace

TextSearch::TextSearch(std::u16string_view needle) : needle_(needle)
{
    const size_t m = needle_.size();
    forward_ = borders(m, [&](size_t i) { return needle_[i]; });
    backward_ = borders(m, [&](size_t i) { return needle_[m - 1 - i]; });
}

size_t TextSearch::find(std::u16string_view hay, size_t from) const
{
    const size_t m = needle_.size();
    // An empty needle matches at `from` itself, which may equal the haystack's length.
    if (m == 0)
        return from <= hay.size() ? from : std::u16string::npos;
    size_t k = 0;
    for (size_t i = from; i < hay.size(); ++i) {
        // k letters of the needle match up to i; on a mismatch, the border table gives how many of
        // them can still count.
        while (k > 0 && hay[i] != needle_[k])
            k = forward_[k - 1];
        if (hay[i] == needle_[k] && ++k == m)
            return i + 1 - m;
    }
    return std::u16string::npos;
}

size_t TextSearch::findLast(std::u16string_view hay, size_t last) const
{
    const size_t m = needle_.size();
    if (m > hay.size())
        return std::u16string::npos;
    // An empty needle matches at `last`, held to the haystack's length.
    if (m == 0)
        return std::min(last, hay.size());
    // For a haystack of 10 letters, a needle of 3 and `last` 20, end is 7 + 3 = 10.
    const size_t end = std::min(last, hay.size() - m) + m;  // one past the last letter a match may use
    size_t k = 0;
    // Walking backwards, k counts needle letters matched from its end; when all m match, i is
    // where the match starts.
    for (size_t i = end; i-- > 0;) {
        while (k > 0 && hay[i] != needle_[m - 1 - k])
            k = backward_[k - 1];
        if (hay[i] == needle_[m - 1 - k] && ++k == m)
            return i;
    }
    return std::u16string::npos;
}

}  // namespace vbs
