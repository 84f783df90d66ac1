#pragma once

#include <string>
#include <string_view>
#include <vector>

// Finding one text in another in time linear in both, whatever their letters: the tables of the
// text sought are made once, and every search goes through the text searched at most once.
namespace vbs {

class TextSearch {
public:
    explicit TextSearch(std::u16string_view needle);
    // The first place at or after `from` where the text starts, or npos.
    size_t find(std::u16string_view hay, size_t from) const;
    // The last place at or before `last` where the text starts, or npos.
    size_t findLast(std::u16string_view hay, size_t last) const;

private:
    std::u16string needle_;
    std::vector<size_t> forward_;   // longest border of each prefix
    std::vector<size_t> backward_;  // the same for the text read backwards
};

}  // namespace vbs
