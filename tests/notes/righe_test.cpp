#include <gtest/gtest.h>

#include "notes/righe.h"

// Key and index files written on Windows, on old Macs and here all read the same.
TEST(Righe, LinesEndedByCrLfOrEither)
{
    using Righe = std::vector<std::string>;
    const std::pair<std::string, Righe> casi[] = {
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}}, {"a\r\n", {"a"}}, {"\r\n", {""}}, {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},           {"", {}},
    };
    for (const auto& [testo, righe] : casi)
        EXPECT_EQ(notes::splitLines(testo), righe) << testo;
    EXPECT_EQ(notes::joinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}
