/*
 * Pins down two conversions to RTF. DocumentoRtf wraps a body in a whole document, with a fixed
 * font table whose slot f2 takes the requested font, a colour table, and the default font and
 * size. Input that already starts as an RTF document comes back unchanged. HtmlInRtf turns a
 * server page into an RTF fragment: headings, paragraphs, line breaks, bold and italic survive,
 * other tags go, character references are decoded, and RTF's special characters are escaped.
 */
#include "engine/documentortf.h"

#include <gtest/gtest.h>

namespace {

// Counts overlapping matches, because each search restarts one position past the last hit:
// conta("aaa", "aa") is 2.
size_t conta(const std::string& testo, const std::string& cosa)
{
    size_t n = 0;
    for (size_t p = testo.find(cosa); p != std::string::npos; p = testo.find(cosa, p + 1))
        ++n;
    return n;
}

}  // namespace

TEST(DocumentoRtf, ADocumentComesBackUnchanged)
{
    // Input starting with "\rtf1", braced or not, counts as a finished document, so the font and
    // size are ignored.
    EXPECT_EQ(DocumentoRtf("{\\rtf1 \\f2 x}", "Arial", 12), "{\\rtf1 \\f2 x}");
    EXPECT_EQ(DocumentoRtf("\\rtf1 x", "", 10), "\\rtf1 x");
}

TEST(DocumentoRtf, Header)
{
    // An empty font name leaves Times New Roman in f2, and size 10 becomes \fs20 because RTF sizes
    // are in half-points.
    const std::string d = DocumentoRtf("Gv 3:16", "", 10);
    EXPECT_EQ(
        d,
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Times New Roman;}"
        "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fnil Times New Roman;}{\\f3\\fnil Greek;}"
        "{\\f4\\fnil Saihan95;}{\\f5\\fnil\\fcharset2 Vodevedu;}{\\f6\\fnil\\fcharset2 Dezedo;}}"
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue;}"
        "\\deflang1040\\pard\\plain\\f2\\fs20\\cf0 Gv 3:16}");
    EXPECT_NE(DocumentoRtf("x", "Vodevedu", 10).find("{\\f2\\fnil \\fcharset2 Vodevedu;}"), std::string::npos);
    EXPECT_NE(DocumentoRtf("x", "Arial", 10).find("{\\f2\\fnil Arial;}"), std::string::npos);
}

TEST(DocumentoRtf, SizesFollowEveryFontSwitchOfTheBody)
{
    // Size 12 gives \fs24 after each \f2 and \fs30 after each \f3. The header's \f2\fs24 plus the
    // body's one make the count of two.
    const std::string d = DocumentoRtf("a\\f3 b\\f2 c\\f3 d", "", 12);
    EXPECT_NE(d.find("{\\f2\\fnil Times New Roman;}{\\f3\\fnil Greek;}"), std::string::npos);
    EXPECT_EQ(conta(d, "\\f2\\fs24"), 2u);
    EXPECT_EQ(conta(d, "\\f3\\fs30"), 2u);
    EXPECT_NE(d.find("{\\f0\\fswiss Times New Roman;}"), std::string::npos);
}

TEST(HtmlInRtf, PageOfTheServer)
{
    struct Caso {
        std::string html;
        std::string rtf;
    };
    // When the page has an <h3>, text before the first one is dropped. Unclosed tags stay as text,
    // stray </h3> vanish, and a trailing line end is trimmed.
    const Caso casi[] = {
        {"<h3>Title</h3><p>One<br>\r\n two</p>", "\\i Title\\i0 \r\n\\par\\par One\r\n\\par \r\ntwo"},
        {"<html><body>x<h3>T</h3>y</body></html>", "\\i T\\i0 y"},
        {"drop<h3>a</h3></h3>b<h3>c", "\\i a\\i0 bc"},
        {"<b>g</b> <i>c</i>", "\\b g\\b0  \\i c\\i0 "},
        {"<p>a<p>b", "a\r\n\\par\\par b"},
        {"a<p class=\"x\">b<p c", "a\r\n\\par\\par b<p c"},
        {"a<a href=\"x\">Gv 3</a> <a href=\"y\">Mostra capitolo</a><center>c</center>", "aGv 3 c"},
        {"a<a href", "a<a href"},
        {"plain\r\n", "plain"},
        {"<h3>T</h3>x:</p>\r\n<h3>U</h3>", "\\i T\\i0 x:\r\n\\par\\par \\i U\\i0 "},
        {"<h3>a</h3>b</h3>c</h3><h3>d</h3>e", "\\i a\\i0 bc\\i d\\i0 e"},
        {"<h3>a<h3>b</h3>c<h3>d", "\\i a<h3>b\\i0 cd"},
        {"<p><p>a<br />b<br>\r\n c<br>", "a\r\n\\par b\r\n\\par \r\nc\r\n\\par "},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(HtmlInRtf(c.html), c.rtf) << c.html;
}

TEST(HtmlInRtf, CharacterReferences)
{
    struct Caso {
        std::string html;
        std::string rtf;
    };
    // A reference is decoded only once. One with no usable digits becomes a space, and one that is
    // too long or has no nearby ';' stays as written.
    const Caso casi[] = {
        {"&#232;", "\xe8"},
        {"&#x;", " "},
        {"&#abc;", " "},
        {"&#8217;", "\x92"},
        {"&#x2019;", "\x92"},
        {"&#488;", "?"},     // no byte in Windows-1252: not 488 modulo 256
        {"&#0;&#7;", "??"},  // control characters never reach the text
        {"&#92;&#123;&#125;", "\\\\\\{\\}"},
        {"&#38;#65;", "&#65;"},
        {"a &# b; c", "a   c"},
        {"a &# and then much later; c", "a &# and then much later; c"},
        {"&#1234567890123;", "&#1234567890123;"},
        {"&#", "&#"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(HtmlInRtf(c.html), c.rtf) << c.html;
}

TEST(HtmlInRtf, ThePageCannotInjectControlWords)
{
    EXPECT_EQ(HtmlInRtf("<h3>a</h3>{\\field{\\*\\fldinst x}}\\par}"),
              "\\i a\\i0 \\{\\\\field\\{\\\\*\\\\fldinst x\\}\\}\\\\par\\}");
}
