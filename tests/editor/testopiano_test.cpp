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

// Read a piece at a time, however small, a file comes out as read whole: a character whose bytes
// fall in two pieces, a byte-order mark in the middle of the text and an odd last byte of UTF-16
// included.
TEST(TestoPiano, ReadInPiecesAsReadWhole)
{
    const std::string utf8 = "\xEF\xBB\xBF"
                             "Citt\xC3\xA0\r\n\xE2\x80\x9Cx\xE2\x80\x9D \xEF\xBB\xBF\xF0\x9F\x98\x80\r\nfine";
    const std::string casi[] = {
        utf8,
        "Citt\xE0 \x93x\x94\r\n\xEF\xBB\xBF",
        std::string("\xFF\xFE"
                    "a\0\r\0\n\0\xE0\0=\xD8\0\xDE!",
                    15),
        std::string("\xFE\xFF\0a\0\n\x03\xB1", 8),
        "",
    };
    for (const std::string& byte : casi) {
        SCOPED_TRACE(byte);
        const TestoPiano intero = TestoPiano::Leggi(byte);
        for (const std::size_t pezzo : {1, 2, 3, 7}) {
            TestoPiano::Lettura lettura(byte);
            while (lettura.Passo(pezzo))
                ;
            const TestoPiano aPezzi = lettura.Fine();
            EXPECT_EQ(aPezzi.testo, intero.testo) << pezzo;
            EXPECT_EQ(aPezzi.codifica, intero.codifica);
            EXPECT_EQ(aPezzi.crlf, intero.crlf);
            EXPECT_EQ(aPezzi.intero, intero.intero);
        }
    }
    EXPECT_EQ(TestoPiano::Leggi(utf8).testo, QString::fromUtf8(utf8.substr(3)).replace("\r\n", "\n"));
}
