#include "platform/xml/utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace std::string_literals;

// Only a document that shows itself as UTF-16 is read as such; what cannot be a character reads
// as U+FFFD, and an odd last byte is left out.
TEST(Utf16, DocumentsKnownByTheirStart)
{
    const struct {
        const char* nome;
        std::string documento;
        std::optional<std::string> utf8;
    } casi[] = {
        {"little-endian mark", "\xFF\xFE<\0\xE9\0"s, "<\xC3\xA9"s},
        {"big-endian mark", "\xFE\xFF\0<\0\xE9"s, "<\xC3\xA9"s},
        {"no mark, little-endian", "<\0a\0"s, "<a"s},
        {"no mark, big-endian", "\0<\0a"s, "<a"s},
        {"surrogate pair", "\xFF\xFE\x35\xD8\x38\xDD"s, "\xF0\x9D\x94\xB8"s},
        {"lone high surrogate", "\xFF\xFE\x35\xD8<\0"s, "\xEF\xBF\xBD<"s},
        {"lone low surrogate", "\xFF\xFE\x38\xDD"s, "\xEF\xBF\xBD"s},
        {"odd last byte", "\xFF\xFE<\0a"s, "<"s},
        {"UTF-8", "<?xml version=\"1.0\"?><a/>"s, std::nullopt},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<a/>"s, std::nullopt},
        {"one byte", "<"s, std::nullopt},
        {"empty", ""s, std::nullopt},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(platform::utf16DocumentToUtf8(caso.documento), caso.utf8) << caso.nome;
}
