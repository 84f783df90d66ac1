/*
 * Splits a page into lines at CR, LF or CR LF and looks in each for a META HTTP-EQUIV name among
 * the wanted ones, then takes the quoted CONTENT after it on the same line. readMetaLines walks
 * the lines and readLine handles one, using findAnyCase to find the keywords in any case and
 * quoted to cut a value at its closing quote. Values land in a vector indexed like `names`, so a
 * later line overwrites an earlier one.
 */
#include "platform/http/metalines.h"

#include <algorithm>

namespace platform {
namespace {

char lowerAscii(char c)
{
    // Only ASCII letters are lowered; bytes above 0x7F compare as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Where `lowerKey` (in lower case) first stands in `text` from `from` on, in any case; npos when nowhere.
std::size_t findAnyCase(std::string_view text, std::string_view lowerKey, std::size_t from)
{
    // A start past the end gives npos instead of an iterator beyond the view.
    if (from > text.size())
        return std::string_view::npos;
    // Only the text's side is lowered, so the key must already be in lower case.
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), lowerKey.begin(),
                                   lowerKey.end(), [](char a, char b) { return lowerAscii(a) == b; });
    return found == text.end() ? std::string_view::npos : static_cast<std::size_t>(found - text.begin());
}

// The text from `from` up to the next double quote; false when the line has none.
bool quoted(std::string_view line, std::size_t from, std::string_view& value)
{
    const std::size_t end = line.find('"', from);
    if (end == std::string_view::npos)
        return false;
    value = line.substr(from, end - from);
    return true;
}

void readLine(std::string_view line, const std::vector<std::string>& names, std::vector<std::string>& values)
{
    constexpr std::string_view tagKey = "meta http-equiv=\"";
    constexpr std::string_view contentKey = "content=\"";
    const std::size_t tag = findAnyCase(line, tagKey, 0);
    std::string_view name;
    if (tag == std::string_view::npos || !quoted(line, tag + tagKey.size(), name) || name.empty())
        return;
    // With a name listed twice, only its first index ever receives a value.
    const auto wanted = std::find(names.begin(), names.end(), name);
    if (wanted == names.end())
        return;
    std::string_view value;
    // The search starts just past the name's closing quote: in `<meta http-equiv="x" content="1">`
    // the tag is at 1, the key is 17 long, and the name "x" starts at 18, so the search starts at
    // 20.
    const std::size_t content = findAnyCase(line, contentKey, tag + tagKey.size() + name.size() + 1);
    if (content == std::string_view::npos || !quoted(line, content + contentKey.size(), value))
        value = {};
    values[static_cast<std::size_t>(wanted - names.begin())] = std::string(value);
}

}  // namespace

std::vector<std::string> readMetaLines(std::string_view page, const std::vector<std::string>& names)
{
    std::vector<std::string> values(names.size());
    while (!page.empty()) {
        const std::size_t end = page.find_first_of("\r\n");
        readLine(page.substr(0, end), names, values);
        if (end == std::string_view::npos)
            break;
        // CR LF is skipped as one end, so no empty line lies between them; the end + 1 test keeps
        // page[end + 1] in range.
        page.remove_prefix(end + (page[end] == '\r' && end + 1 < page.size() && page[end + 1] == '\n' ? 2 : 1));
    }
    return values;
}

}  // namespace platform
