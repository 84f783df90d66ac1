// The linear search behind InStr, InStrRev, Replace and Split finds what the plain search finds,
// at every starting place, on texts of few letters where borders and overlaps abound.
#include "automation/vbscript/textsearch.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(TextSearch, FindsWhatThePlainSearchFinds)
{
    std::mt19937 random(7);
    auto text = [&](size_t most) {
        std::u16string t(random() % (most + 1), u'a');
        for (char16_t& c : t)
            c = random() % 3 == 0 ? u'b' : u'a';
        return t;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::u16string hay = text(24), needle = text(5);
        const vbs::TextSearch search(needle);
        for (size_t at = 0; at <= hay.size() + 1; ++at) {
            ASSERT_EQ(search.find(hay, at), hay.find(needle, at)) << round << " from " << at;
            ASSERT_EQ(search.findLast(hay, at), hay.rfind(needle, at)) << round << " last " << at;
        }
    }
}

}  // namespace
