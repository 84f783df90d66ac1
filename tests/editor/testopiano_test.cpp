#include "editor/testopiano.h"

#include <gtest/gtest.h>

namespace {

// A text whose first line ends in CR LF holds its line ends as "\n" and writes every one back as
// CR LF; a CR that is no part of a line end stays what it is, both ways.
TEST(TestoPiano, LineEndsComeInAsNewLinesAndGoBackAsCrLf)
{
    const struct {
        std::string byte;
        QString testo;
        std::string scritto;
    } casi[] = {
        {"uno\r\ndue\r\n", "uno\ndue\n", "uno\r\ndue\r\n"},
        {"uno\r\n\r\rdue\r\r\n", "uno\n\r\rdue\r\n", "uno\r\n\r\rdue\r\r\n"},
        {"a\r\nb\rc\r", "a\nb\rc\r", "a\r\nb\rc\r"},
        {"a\r\nb\nc", "a\nb\nc", "a\r\nb\r\nc"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.byte);
        const TestoPiano letto = TestoPiano::Leggi(caso.byte);
        EXPECT_TRUE(letto.crlf);
        EXPECT_EQ(letto.testo, caso.testo);
        EXPECT_EQ(letto.Scrivi(), caso.scritto);
    }
}

}  // namespace
