/*
 * Tests the RTF reader against small inline documents and sample files. Each test parses with
 * readRtf or readRtfOrText, then checks fonts, colours, runs, paragraph formats or the text they
 * give. Many tests also pass the result through expectRoundTrip, which writes with writeRtf and
 * reads back, requiring the document and the written bytes to stay the same after one cycle. The
 * RtfParagraphReader tests read the same inputs in steps through next, either by paragraph count
 * or with a byte budget that may cut a paragraph into parts. They then compare the joined
 * paragraphs with the whole-document read. The helpers in the anonymous namespace flatten runs,
 * find a run by its text, render shown text as UTF-8 and drive the stepped reader.
 */
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include "platform/text/cp1252.h"
#include "tests/support/rtfdati.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace platform;
using namespace std::string_literals;

namespace {

using testsupport::kRtfHeader;
using testsupport::readRtfData;
using testsupport::rtfBody;

// Collects pointers to the runs of all paragraphs in document order; they point into doc, so they
// stay valid only while doc lives unchanged.
std::vector<const RtfRun*> runs(const RtfDocument& doc)
{
    std::vector<const RtfRun*> out;
    for (const RtfParagraph& p : doc.paragraphs) {
        for (const RtfRun& r : p.runs)
            out.push_back(&r);
    }
    return out;
}

// Returns the first run in document order whose text contains `text` as a substring, or nullptr;
// callers that dereference the result without an ASSERT rely on the text being present, and a
// short search such as "x" matches any run containing that letter.
const RtfRun* runWithText(const RtfDocument& doc, const std::string& text)
{
    for (const RtfRun* r : runs(doc)) {
        if (r->text.find(text) != std::string::npos)
            return r;
    }
    return nullptr;
}

// The text as shown, in UTF-8, a line a paragraph.
std::string shownText(const RtfDocument& doc)
{
    std::string out;
    for (const RtfParagraph& p : doc.paragraphs) {
        // Paragraphs are separated, not ended, by '\n': comparing addresses leaves out the newline
        // only before the first paragraph. For example, paragraphs "Fine." and an empty last one
        // give "Fine.\n", and an empty document gives "".
        if (&p != &doc.paragraphs.front())
            out += '\n';
        // Text runs are decoded as Windows-1252 and Unicode runs already hold UTF-8; pictures,
        // objects and any other kind add nothing to the shown text.
        for (const RtfRun& r : p.runs) {
            if (r.kind == RtfRunKind::Text)
                out += cp1252ToUtf8(r.text);
            else if (r.kind == RtfRunKind::Unicode)
                out += r.text;
        }
    }
    return out;
}

// The paragraphs of `text` read `count` and about `bytes` at a time, the parts of a paragraph joined.
std::vector<RtfParagraph> readInSteps(const std::string& text, size_t count, size_t bytes)
{
    RtfParagraphReader reader(text);
    std::vector<RtfParagraph> read;
    // True when the previous step's last paragraph was cut off by the byte budget, so the next
    // paragraph read is its continuation and must be merged rather than appended.
    bool continues = false;
    // The cap on turns keeps a reader that does not reach its end from looping forever; the check
    // after the loop then reports it.
    for (int turns = 0; !reader.atEnd() && turns < 100000; ++turns) {
        bool part = false;
        // next sets `part` to say whether the last paragraph it returned is incomplete.
        std::vector<RtfParagraph> step = reader.next(count, bytes, part);
        for (RtfParagraph& p : step) {
            // std::exchange reads and clears the flag at once, so only the first paragraph of a
            // step can be joined to the one before; the rest are new paragraphs.
            if (std::exchange(continues, false))
                joinPart(read.back(), std::move(p));
            else
                read.push_back(std::move(p));
        }
        // A step that read no text leaves the paragraph as open as it was.
        if (!step.empty())
            continues = part;
    }
    EXPECT_TRUE(reader.atEnd());
    return read;
}

// Write-then-read must reproduce doc exactly, and writing the re-read document must give the same
// bytes, so the writer reaches a fixed point after one cycle; the written RTF is printed on
// failure.
void expectRoundTrip(const RtfDocument& doc)
{
    const std::string written = writeRtf(doc);
    const RtfDocument again = readRtf(written);
    EXPECT_EQ(again, doc) << written;
    EXPECT_EQ(writeRtf(again), written);
}

}  // namespace

TEST(RtfReader, ProgramHeaderGivesFontsColoursAndDefaults)
{
    // The header that rtfBody supplies declares seven fonts and four colours; in these tables,
    // fonts[i] holds the font numbered i. The single run takes font 2 and size 20 from the header,
    // since the body sets neither.
    const RtfDocument doc = readRtf(rtfBody("Gv 3:16"));
    ASSERT_EQ(doc.fonts.size(), 7u);
    EXPECT_EQ(doc.fonts[1], (RtfFont{1, "Symbol", 2, "roman"}));
    EXPECT_EQ(doc.fonts[3], (RtfFont{3, "Greek", 0, "nil"}));
    EXPECT_EQ(doc.fonts[5], (RtfFont{5, "Vodevedu", 2, "nil"}));
    ASSERT_EQ(doc.colors.size(), 4u);
    EXPECT_EQ(doc.colors[1], (RtfColor{0, 128, 0, false}));
    EXPECT_EQ(doc.colors[3], (RtfColor{255, 0, 0, false}));  // "\blue;" without a number is 0
    EXPECT_EQ(doc.defaultLanguage, 1040);
    EXPECT_EQ(doc.defaultTab, 720);
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "Gv 3:16");
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.font, 2);
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.size, 20);
}

// A font number given twice keeps its first place in the table and takes the later font.
TEST(RtfReader, FontNumberGivenTwice)
{
    // Font 4 is declared as A, then B as font 1, then font 4 again as C with charset 2. The vector
    // keeps font 4 in its first slot with the later name and charset, so table order is order of
    // first appearance, not numeric order.
    const RtfDocument doc = readRtf("{\\rtf1{\\fonttbl{\\f4 A;}{\\f1 B;}{\\f4\\fcharset2 C;}}x}");
    EXPECT_EQ(doc.fonts, (std::vector<RtfFont>{{4, "C", 2, "nil"}, {1, "B", 0, "nil"}}));
}

// Paragraphs with the same tab stops hold one list of them, however often the stops are given.
TEST(RtfReader, EqualTabStopsAreHeldOnce)
{
    // Paragraphs 0 and 1 each set \tx100\tx200 after \pard; paragraph 2 keeps them (no \pard) and
    // adds \tx300; paragraph 3 keeps all three.
    const RtfDocument doc = readRtf("{\\rtf1\\pard\\tx100\\tx200 a\\par\\pard\\tx100\\tx200 b\\par\\tx300 c\\par d}");
    ASSERT_EQ(doc.paragraphs.size(), 4u);
    EXPECT_EQ(doc.paragraphs[1].format.tabs.list(), (std::vector<int>{100, 200}));
    // Comparing the addresses of list() checks that equal stop lists are stored once, not merely
    // that they are equal.
    EXPECT_EQ(&doc.paragraphs[0].format.tabs.list(), &doc.paragraphs[1].format.tabs.list());
    EXPECT_EQ(doc.paragraphs[2].format.tabs.list(), (std::vector<int>{100, 200, 300}));
    // Paragraph 1 is checked again after paragraph 2 added a stop, so the extension made a new
    // list rather than growing the shared one.
    EXPECT_EQ(doc.paragraphs[1].format.tabs.list(), (std::vector<int>{100, 200}));
    EXPECT_EQ(&doc.paragraphs[2].format.tabs.list(), &doc.paragraphs[3].format.tabs.list());
}

TEST(RtfReader, TextOfTheProgramsOwnControlWords)
{
    struct Case {
        std::string rtf;
        std::string text;
    };
    // plainText ends paragraphs with "\r\n" and gives special characters as single bytes, e.g.
    // \lquote as 0x91. A cell ends with a tab and a row with "\r\n" ("A\cell B\cell\row C" gives
    // "A\tB\t\r\nC"). Groups opened with \* are dropped unless known, and a field shows only its
    // \fldrslt.
    const Case cases[] = {
        {"a\\par b", "a\r\nb"},
        {"a\\par ", "a\r\n"},
        {"\\titolo1 Titolo\\titolo0\\nuovopar x", "Titolox"},
        {"\\febraico abc", "abc"},
        {"Citt\\'e0 e citt\xe0", "Citt\xe0 e citt\xe0"},
        {"\\lquote a\\rquote \\ldblquote b\\rdblquote \\endash\\emdash\\bullet",
         "\x91"
         "a\x92\x93"
         "b\x94\x96\x97\x95"},
        {"\\\\ \\{ \\} \\~x\\_y\\-z", "\\ { } \xa0x-y\xadz"},
        {"uno\\tab due\\line tre", "uno\tdue\r\ntre"},
        {"a\r\n\\par }", "a\r\n"},
        {"{\\f5\\fs32 \\\\\\}\xe0}", "\\}\xe0"},
        {"{\\*\\unknown hidden}shown{\\*\\fldinst x}", "shown"},
        {"{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}", "link"},
        {"A\\cell B\\cell\\row C", "A\tB\t\r\nC"},
        {"{\\listtext\\'b7\\tab}\\ls1 item", "\xb7\titem"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRtf(rtfBody(c.rtf)).plainText(), c.text) << c.rtf;
}

TEST(RtfReader, UnicodeAndItsFallback)
{
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"\\u232?x", "\xe8x"},          {"\\uc2\\u232??x", "\xe8x"}, {"\\uc0\\u232 x", "\xe8x"},
        {"\\u8217\\'92x", "\x92x"},     {"\\u-3920?", "?"},  // U+F0B0 in a font that is not a symbol font
        {"{\\f5 \\u-3920?}", "\xb0"},                        // a symbol font takes U+F0xx as its byte
        {"\\u945?\\u946?", "??"},                            // Greek letters: no byte in Windows-1252
        {"{\\uc1\\u945{\\b x}}", "?x"},                      // a group ends the fallback
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRtf(rtfBody(c.rtf)).plainText(), c.text) << c.rtf;

    // Font 1 has charset 161, so a byte written in it would be read in that font's code page. The
    // character is therefore kept as a Unicode run, while plainText still gives its Windows-1252
    // byte.
    const RtfDocument greek = readRtf("{\\rtf1{\\fonttbl{\\f1\\fcharset161 Arial Greek;}}\\f1\\u233?}");
    EXPECT_EQ(greek.paragraphs[0].runs[0].kind, RtfRunKind::Unicode);  // not byte 0xE9, which is iota there
    EXPECT_EQ(greek.plainText(), "\xe9");

    const RtfDocument doc = readRtf(rtfBody("\\u945?\\u946?"));
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].kind, RtfRunKind::Unicode);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, "\xce\xb1\xce\xb2");
}

TEST(RtfReader, CharacterAndParagraphFormats)
{
    const RtfDocument doc =
        readRtf(rtfBody("\\pard\\qc\\li720\\ri360\\fi-360\\sb120\\sa240\\tx1440 {\\b\\i\\ul\\cf2\\super\\f3\\fs26 x}"
                        "\\ul\\cf1 link\\cf0\\ul0 \\par\\pard\\rtlpar\\qr {\\sub y}\\b1 z\\b0\\i1 w\\i0\\ulnone"));
    const RtfRun* x = runWithText(doc, "x");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->format, (RtfCharFormat{3, 26, 2, true, true, true, RtfVertical::Super}));
    const RtfRun* link = runWithText(doc, "link");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->format.color, 1);
    EXPECT_TRUE(link->format.underline);
    EXPECT_EQ(runWithText(doc, "y")->format.vertical, RtfVertical::Sub);
    EXPECT_TRUE(runWithText(doc, "z")->format.bold);
    EXPECT_TRUE(runWithText(doc, "w")->format.italic);

    ASSERT_EQ(doc.paragraphs.size(), 2u);
    const RtfParaFormat& first = doc.paragraphs[0].format;
    EXPECT_EQ(first.align, RtfAlign::Center);
    EXPECT_EQ(first.leftIndent, 720);
    EXPECT_EQ(first.rightIndent, 360);
    EXPECT_EQ(first.firstIndent, -360);
    EXPECT_EQ(first.spaceBefore, 120);
    EXPECT_EQ(first.spaceAfter, 240);
    EXPECT_EQ(first.tabs.list(), std::vector<int>{1440});
    EXPECT_TRUE(doc.paragraphs[1].format.rightToLeft);
    EXPECT_EQ(doc.paragraphs[1].format.align, RtfAlign::Right);
}

// Character formats of other word processors, read and written back.
TEST(RtfReader, OtherWordProcessorsFormatsAreKept)
{
    struct Case {
        std::string rtf;
        void (*expected)(RtfCharFormat&);
        std::string written;
    };
    // Each case gives the RTF group, a function that sets the expected fields on a default
    // RtfCharFormat, and a fragment the writer must produce. \striked1 is read as strike and
    // written as \strike, so the written form can differ from the input.
    const Case cases[] = {
        {"{\\v x}", [](RtfCharFormat& f) { f.hidden = true; }, "\\v x\\v0"},
        {"{\\strike x}", [](RtfCharFormat& f) { f.strike = true; }, "\\strike x\\strike0"},
        {"{\\striked1 x}", [](RtfCharFormat& f) { f.strike = true; }, "\\strike x\\strike0"},
        {"{\\caps x}", [](RtfCharFormat& f) { f.caps = true; }, "\\caps x\\caps0"},
        {"{\\scaps x}", [](RtfCharFormat& f) { f.smallCaps = true; }, "\\scaps x\\scaps0"},
        {"{\\highlight2 x}", [](RtfCharFormat& f) { f.highlight = 2; }, "\\highlight2 x\\highlight0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfDocument doc = readRtf("{\\rtf1 a" + c.rtf + "b}");
        RtfCharFormat expected;
        c.expected(expected);
        ASSERT_TRUE(runWithText(doc, "x"));
        EXPECT_EQ(runWithText(doc, "x")->format, expected);
        // The text after the group must be back to the default format, showing that the group's
        // end restored the state.
        EXPECT_EQ(runWithText(doc, "b")->format, RtfCharFormat{});
        EXPECT_NE(writeRtf(doc).find(c.written), std::string::npos) << writeRtf(doc);
        expectRoundTrip(doc);
    }
}

// A paragraph mark written while \v is on is hidden, and written back so; one after the hidden
// text is over stays shown.
TEST(RtfReader, HiddenParagraphMarksAreKept)
{
    struct Case {
        std::string rtf;
        std::vector<bool> hiddenMarks;
    };
    // The last paragraph has no mark, so its entry is false. In "{\v secret}\par b" the group, and
    // with it \v, ended before \par, so that mark is shown.
    const Case cases[] = {
        {"a\\par{\\v secret\\par}b", {false, true, false}},
        {"a\\par\\v secret\\par\\v0 b", {false, true, false}},
        {"{\\v secret}\\par b", {false, false}},
        {"{\\v\\par}{\\v\\par}b", {true, true, false}},
        {"a{\\v x\\par}", {true, false}},
        // The note's last mark, hidden in the note, ends nothing at the end of the document.
        {"a{\\footnote\\v x\\par}", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfDocument doc = readRtf("{\\rtf1 " + c.rtf + "}");
        std::vector<bool> marks;
        for (const RtfParagraph& p : doc.paragraphs)
            marks.push_back(p.format.hiddenMark);
        EXPECT_EQ(marks, c.hiddenMarks);
        expectRoundTrip(doc);
    }
}

// An empty paragraph keeps the format of its mark, in which it is shown; one with text, and the
// last paragraph, which has no mark, keep none. Read in steps, a paragraph is marked as read whole.
TEST(RtfReader, EmptyParagraphsKeepTheFormatOfTheirMark)
{
    struct Case {
        std::string rtf;
        std::vector<int> sizes;  // of each paragraph's mark, 0 for none
    };
    // Second case traced: paragraph 0 has text, so 0; paragraph 1 is empty and its \par is inside
    // {\fs18 }, so 18. Paragraph 2 is empty with its \par back at the size outside the group,
    // which reads as 24; the last paragraph has no mark, so 0.
    const Case cases[] = {
        {"\\pard\\plain\\f0\\fs20\\par\\fs16\\par text\\par", {20, 16, 0, 0}},
        {"{\\fs18 a}\\par{\\fs18\\par}\\par", {0, 18, 24, 0}},
        {"{\\b a}{\\i b}{\\b c}{\\i d}{\\b e}\\par\\fs16\\par", {0, 16, 0}},
        // Notes come after the paragraph that refers to them, which is marked as a paragraph end would.
        {"\\fs20\\par{\\footnote\\fs16\\par n}", {20, 20, 16, 0}},
        {"\\fs20 a{\\footnote\\fs16 n\\par}\\par", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfDocument doc = readRtf("{\\rtf1 " + c.rtf + "}");
        std::vector<int> sizes;
        for (const RtfParagraph& p : doc.paragraphs)
            sizes.push_back(p.mark ? p.mark->size : 0);
        EXPECT_EQ(sizes, c.sizes);
        expectRoundTrip(doc);

        // Each case is also read one paragraph per step with budgets down to one byte, so a
        // paragraph cut into parts must end up with the same mark as one read whole.
        for (const size_t bytes : {1, 2, 3, 5, 8})
            EXPECT_EQ(readInSteps("{\\rtf1 " + c.rtf + "}", 1, bytes), doc.paragraphs) << bytes;
    }
}

TEST(RtfReader, HeaderlessWrapsAndPlainText)
{
    EXPECT_EQ(readRtf("{\\rtf1\\pard\\plain abc}").plainText(), "abc");
    // "{\rtf" without a version number is still RTF, and a \cf1 with no colour table keeps index 1
    // while the table stays empty.
    const RtfDocument bare = readRtf("{\\rtf \\ul\\cf1 Gv 3:16\\cf0\\ul0 }");
    EXPECT_TRUE(bare.colors.empty());
    EXPECT_EQ(runWithText(bare, "Gv")->format.color, 1);

    // isRtf needs "{\rtf" at the very first byte, so a leading space makes the input plain text.
    EXPECT_FALSE(isRtf(" {\\rtf1 x}"));
    // Read as plain text, braces and backslashes stay literal, and \r\n, \r and \n each end a
    // paragraph: four paragraphs, shown with "\r\n" between them.
    const RtfDocument text = readRtfOrText("uno {\\b due}\r\ntre\rquattro\ncinque");
    EXPECT_EQ(text.plainText(), "uno {\\b due}\r\ntre\r\nquattro\r\ncinque");
    EXPECT_EQ(text.paragraphs.size(), 4u);
}

TEST(RtfReader, PicturesObjectsAndBinaryData)
{
    const std::string rtf = readRtfData("word.rtf");
    const RtfDocument doc = readRtf(rtf);
    std::vector<const RtfRun*> pictures;
    const RtfRun* object = nullptr;
    for (const RtfRun* r : runs(doc)) {
        if (r->kind == RtfRunKind::Picture)
            pictures.push_back(r);
        if (r->kind == RtfRunKind::Object)
            object = r;
    }
    // The Word picture once (its metafile twin skipped), and the bitmap given as binary data.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->picture.kind, RtfPictureKind::Png);
    // The picture data holds decoded bytes, not the hex digits, so bytes 1 to 3 read as letters.
    EXPECT_EQ(pictures[0]->picture.data.substr(1, 3), "PNG");
    EXPECT_EQ(pictures[0]->picture.scaleX, 50);
    EXPECT_EQ(pictures[0]->picture.goalWidth, 30);
    EXPECT_EQ(pictures[1]->picture.kind, RtfPictureKind::Dib);
    // Data given with \bin is taken raw, so braces and backslashes inside it are content, not
    // syntax.
    EXPECT_EQ(pictures[1]->picture.data, "}{}\\\\");
    ASSERT_TRUE(object);
    // The object run keeps its whole source group as text and also carries a picture, PNG here.
    EXPECT_TRUE(object->text.starts_with("{\\object\\objemb"));
    EXPECT_TRUE(object->text.ends_with("}}}"));
    EXPECT_EQ(object->picture.kind, RtfPictureKind::Png);
    EXPECT_EQ(doc.plainText(), "Prima riga con \xe8 e grassetto.\r\n\r\n\r\n\r\nDopo il binario\r\n");
}

TEST(RtfReader, WordProcessorDocuments)
{
    const RtfDocument wordpad = readRtf(readRtfData("wordpad.rtf"));
    EXPECT_EQ(wordpad.plainText(),
              "Nel principio era la Parola, e la Parola era presso Dio.\r\n"
              "Rosso sottolineato\r\n"
              "Citt\xe0 \x93virgolette\x94 \x96 fine\r\n"
              "abc\xe1\r\n"
              "Uno\tdue\r\ntre\r\n");
    EXPECT_FALSE(wordpad.paragraphs[0].format.bullet);
    // Paragraph flags come from the file: the first paragraph has no bullet while the next two do.
    EXPECT_TRUE(wordpad.paragraphs[1].format.bullet);
    EXPECT_TRUE(wordpad.paragraphs[2].format.bullet);
    const RtfDocument numbered = readRtf("{\\rtf1{\\listtext 1.\\tab}\\pard\\ls1 a\\par\\pard\\ls1 b}");
    EXPECT_FALSE(numbered.paragraphs[0].format.bullet);  // its number shows instead
    EXPECT_TRUE(numbered.paragraphs[1].format.bullet);
    EXPECT_FALSE(wordpad.paragraphs[3].format.bullet);
    // Bullets are written back in the older \pntext form, with font 1 and a tab after the byte.
    EXPECT_NE(writeRtf(wordpad).find("{\\pntext\\f1\\'b7\\tab}"), std::string::npos);
    ASSERT_EQ(wordpad.colors.size(), 3u);
    // The first colour entry is flagged automatic rather than read as an explicit colour.
    EXPECT_TRUE(wordpad.colors[0].automatic);
    EXPECT_EQ(runWithText(wordpad, "abc")->format.font, 2);
    EXPECT_EQ(wordpad.paragraphs[1].format.firstIndent, -360);

    const RtfDocument writer = readRtf(readRtfData("writer.rtf"));
    const std::string text = writer.plainText();
    EXPECT_NE(text.find("Greco: ??"), std::string::npos) << text;
    EXPECT_NE(text.find("collegamento e nota1\r\n1Nota a pi\xe8 di pagina.\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("A1\tB1\t\r\nA2\tB2\t\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("fine \x80 ?"), std::string::npos) << text;
    EXPECT_EQ(text.find("Normal"), std::string::npos);
    const RtfRun* link = runWithText(writer, "collegamento");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->format.color, 2);
    EXPECT_TRUE(link->format.underline);
    const RtfRun* greek = nullptr;
    for (const RtfRun* r : runs(writer)) {
        if (r->kind == RtfRunKind::Unicode && !greek)
            greek = r;
    }
    ASSERT_TRUE(greek);
    // The first Unicode run holds the UTF-8 of the two characters that the Greek text in the file
    // starts with.
    EXPECT_EQ(greek->text, "\xe1\xbc\x80\xce\xbd");  // U+1F00 U+03BD
}

// Documents of other word processors, each in the shape that lost or garbled text, read and written
// back.
TEST(RtfReader, OtherWordProcessorsTextIsShown)
{
    struct Case {
        const char* what;
        std::string rtf;
        std::string shown;
    };
    // Here text is shown as UTF-8 with '\n' between paragraphs. \ansicpg sets the decoding for
    // fonts with no charset or \fcharset1, and for font numbers missing from the table; a font
    // marked \fcharset0 stays Windows-1252 in a Japanese or GBK document. The ""s literal keeps
    // the NUL inside the string, and the 300-deep case passes the bound on groups yet keeps its
    // text.
    const Case cases[] = {
        {"a NUL after the closing brace", "{\\rtf1 Fine.\\par}\0"s, "Fine.\n"},
        {"a nested table's fallback", "{\\rtf1 Deep A\\nestcell{\\nonesttables Deep A }Deep B}", "Deep A\tDeep B"},
        {"text deeper than the bound on groups",
         "{\\rtf1 " + std::string(300, '{') + "Re:{\\*\\htmltag64 <b>}{\\b0} Patent" + std::string(300, '}') + "}",
         "Re: Patent"},
        {"Cyrillic in the document's code page, in a font without a charset",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fswiss Arial;}}\\f0 \\'d3 \\'d5 \\'c2 \\'96 \\'c0}", "У Х В – А"},
        {"Cyrillic in the document's code page, in a font of the default charset and in one missing from the table",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 Arial;}}\\f0 \\'d3\\f7 \\'f5}", "Ух"},
        {"a Japanese document's Western font is ANSI",
         "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fnil MS Mincho;}}"
         "\\f0 Jaakko J\\'e4rvi \\f1 \\'93\\'fa\\'96\\'7b\\par}",
         "Jaakko Järvi 日本\n"},
        {"a GBK document's Western font is ANSI",
         "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0 na\\'efve r\\'e9sum\\'e9}",
         "naïve résumé"},
        {"the Mac's Roman", "{\\rtf1\\mac{\\fonttbl{\\f0\\fswiss Helvetica;}}\\f0 \\'80:00C4}", "Ä:00C4"},
        {"Big5 by the font's charset, a trail byte written as a letter",
         "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset136 PMingLiU;}}\\f1 \\'b3s\\'a8\\'b9\\'b0\\'ea.}", "連邦國."},
        {"the Mac's Japanese, a trail byte written as an escaped brace",
         "{\\rtf1\\mac\\ansicpg10001{\\fonttbl{\\f0\\fcharset78 Osaka;}}\\f0 \\'93\\'fa\\'96\\{}", "日本"},
        {"GBK, a character cut short by a paragraph end",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0 \\'d6\\'d0\\'ce\\'c4\\'d6\\par}", "中文Ö\n"},
        {"the program's fonts and Windows-1252 keep their bytes",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Greek;}{\\f1\\fcharset2 Vodevedu;}}\\f0 \\'e8\\f1 \\'e8}", "èè"},
        {"a numbered list's numbers",
         "{\\rtf1{\\listtext 1.\\tab}\\pard\\ls1 List 1\\par{\\listtext\\pard\\plain 2.\\tab}\\pard\\ls1 List 2\\par}",
         "1.\tList 1\n2.\tList 2\n"},
        {"numbers of the old form",
         "{\\rtf1\\pard{\\pntext\\b I.\\tab}{\\*\\pn\\pnlvlbody\\pnucrm{\\pntxta .}}\\b Intro\\par"
         "{\\pntext a.\\tab}{\\*\\pn\\pnlvlbody\\pnlcltr{\\pntxta .}}x}",
         "I.\tIntro\na.\tx"},
        {"a footnote, shown after its paragraph",
         "{\\rtf1 Text{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Note one.} goes on.\\par Next}",
         "Text1 goes on.\n1 Note one.\nNext"},
        {"notes at the document's end, of two paragraphs",
         "{\\rtf1 End{\\chftn}{\\*\\footnote\\ftnalt\\pard{\\chftn} A\\par B\\par} x{\\chftn}{\\footnote{\\chftn} C}}",
         "End1 x2\n1 A\nB\n2 C"},
        {"Windows-1252", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 \\'80\\'e8}", "€è"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RtfDocument doc = readRtf(c.rtf);
        EXPECT_EQ(shownText(doc), c.shown);
        expectRoundTrip(doc);
    }
}

// Word writes a run with letters outside the code page as \upr{text}{\*\ud{Unicode text}}: the
// \ud part is the text. Word's Insert Symbol writes a SYMBOL field with an empty result: its
// character shows in its font, a symbol font, as a run of that font would; a field whose code or
// size is out of range, or another field, shows its result.
TEST(RtfReader, UnicodeRunsAndSymbolFieldsOfWord)
{
    struct Case {
        const char* what;
        std::string rtf;
        std::string shown;
    };
    const Case cases[] = {
        {"\\upr", "{\\rtf1 a\\upr{[G]}{\\*\\ud{[\\u915?]}} b}", "a[Γ] b"},
        {"\\upr as Word writes it",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\upr{\\f0 Caf\\'e9 ?}{\\*\\ud{\\f0 Caf\\u233\\'e9 \\u8364?}}} x}",
         "Café € x"},
        {"a field's result", "{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} b}", "alink b"},
        {"a code past the largest character",
         "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL 99999999999999999999 \\\\f \"Wingdings\"}{\\fldrslt x}}}", "ax"},
        {"a code of a surrogate", "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL 0xD800}{\\fldrslt x}}}", "ax"},
        {"a code of a control character", "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL 13}{\\fldrslt x}}}", "ax"},
        {"a code of a symbol font's control character",
         "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL 0xF009 \\\\f Symbol}{\\fldrslt x}}}", "ax"},
        {"a size past the largest", "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL 74 \\\\s 99999}{\\fldrslt x}}}", "ax"},
        {"no code", "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL \\\\f \"Wingdings\"}{\\fldrslt x}}}", "ax"},
        {"a font added after text in a font missing from the table, which stays in it",
         "{\\rtf1 \\u159?{\\field{\\*\\fldinst SYMBOL 97 \\\\f \"Symbol\"}{\\fldrslt}}}",
         "\xc2\x9f"
         "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RtfDocument doc = readRtf(c.rtf);
        EXPECT_EQ(shownText(doc), c.shown);
        expectRoundTrip(doc);
    }

    struct Symbol {
        std::string field;
        std::string font;
        char byte;
        int size;
    };
    const Symbol symbols[] = {
        {"{\\field{\\*\\fldinst SYMBOL 74 \\f \"Wingdings\"}{\\fldrslt}}", "Wingdings", 'J', 20},
        {"{\\field{\\*\\fldinst {SYMBOL 74 \\\\f \"Wingdings\" \\\\s 12 \\\\h}}{\\fldrslt {\\f0 J}}}", "Wingdings", 'J',
         24},
        {"{\\field{\\*\\fldinst SYMBOL 0xF04A \\\\f \"Wingdings\" \\\\u}{\\fldrslt}}", "Wingdings", 'J', 20},
        {"{\\field{\\*\\fldinst SYMBOL 97 \\\\f \"Symbol\"}{\\fldrslt}}", "Symbol", 'a', 20},
        {"{\\field{\\*\\fldinst SYMBOL 74 \\\\f \" Wingdings \"}{\\fldrslt}}", "Wingdings", 'J', 20},
        {"{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Zapf Dingbats\"}{\\fldrslt}}", "Zapf Dingbats", '\xb7', 20},
        {"{\\field{\\*\\fldinst SYMBOL 74}{\\fldrslt}}", "Arial", 'J', 20},
    };
    for (const Symbol& symbol : symbols) {
        SCOPED_TRACE(symbol.field);
        // The table holds Arial as font 0 and Symbol as font 1 with charset 2; text before and
        // after the field is at \fs20.
        const RtfDocument doc =
            readRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f0\\fs20 a" + symbol.field + "b}");
        ASSERT_EQ(doc.paragraphs.size(), 1u);
        const std::vector<RtfRun>& runs = doc.paragraphs[0].runs;
        // The field becomes exactly one Text run between "a" and "b".
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, "a");
        EXPECT_EQ(runs[2].text, "b");
        // The run after the field has the format of the one before it, so the symbol's font and
        // size do not leak past the field.
        EXPECT_EQ(runs[2].format, runs[0].format);
        EXPECT_EQ(runs[1].kind, RtfRunKind::Text);
        EXPECT_EQ(runs[1].text, std::string(1, symbol.byte));
        EXPECT_EQ(runs[1].format.size, symbol.size);
        // doc.font looks a font up by its number; a null result means the symbol's font was never
        // added to the table.
        const RtfFont* font = doc.font(runs[1].format.font);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->name, symbol.font);
        EXPECT_EQ(font->charset, 2);
        // Written back as a run of the font, which the table holds.
        const std::string written = writeRtf(doc);
        // The symbol's font is written in the font table with \fcharset2, and no SYMBOL field
        // survives in the written RTF.
        EXPECT_NE(written.find("\\fcharset2 " + symbol.font + ";}"), std::string::npos) << written;
        EXPECT_EQ(written.find("SYMBOL"), std::string::npos) << written;
        expectRoundTrip(doc);
    }
}

TEST(RtfRoundTrip, ReadWriteReadGivesTheSameDocument)
{
    expectRoundTrip(
        readRtf(rtfBody("\\b Gv 3:16\\b0  Dio ha tanto amato\\par \\ul\\cf1 Gn 1:1\\cf0\\ul0  "
                        "{\\f3\\fs26 \xe1\xe2\xe3\\\\}{\\f5\\fs32 \\}\x8d\x8f\x90}\\par\\pard\\qc\\i fine\\par")));
    for (const char* name : {"wordpad.rtf", "writer.rtf", "word.rtf"}) {
        SCOPED_TRACE(name);
        expectRoundTrip(readRtf(readRtfData(name)));
    }
}

// Inputs the fuzzer found to read back differently once written.
TEST(RtfRoundTrip, OddInputsReadBackTheSame)
{
    // Each input leaves the reader in an unusual state: an unclosed object, a font name with a tab
    // and a hex escape, a picture with a zero parameter, a font table redefined after text,
    // \deflang and \deftab below zero, and Big5 bytes with control words between them.
    const char* const inputs[] = {
        "{\\rtf1 a{\\object{\\result{\\pict\\pngblip 00}}",
        "{\\rtf1{\\fonttbl{\\f0 Tab\tby\\'3bname;}}\\f0 x}",
        "{\\rtf1 {\\pict\\wmetafile8\\dibitmap0 00}}",
        "{\\rtf1{\\fonttbl{\\f1\\fcharset2 S;}}\\f1\\u8364? a{\\fonttbl{\\f1 T;}}\\u8364?}",
        "{\\rtf1\\f1\\u-4064? {\\fonttbl{\\f1\\fcharset2 S;}}}",
        "{\\rtf1\\deflang-5\\deftab-1 x}",
        "{\\rtf1{\\fonttbl{\\f1\\fcharset136 B;}}\\f1 \\'a8\\b S\\emdash A\\~\\'b3}",
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        expectRoundTrip(readRtf(input));
    }
    // The font name keeps both the literal tab and the byte of the \'3b escape, a semicolon, which
    // does not end the table entry.
    EXPECT_EQ(readRtf(inputs[1]).fonts[0].name, "Tab\tby;name");
}

TEST(RtfRoundTrip, ProgramDocumentsKeepColourIndicesAndBytes)
{
    const RtfDocument doc = readRtf(rtfBody("\\ul\\cf2 Coll\\\\Gv 3,16\\cf0\\ul0 {\\f5 \xf9\xfa\\'fb}"));
    const RtfDocument again = readRtf(writeRtf(doc));
    EXPECT_EQ(again.colors, doc.colors);
    EXPECT_EQ(runWithText(again, "Coll")->format.color, 2);
    EXPECT_EQ(runWithText(again, "\xf9")->text, "\xf9\xfa\xfb");
    EXPECT_EQ(again.plainText(), "Coll\\Gv 3,16\xf9\xfa\xfb");
}

TEST(RtfReader, BadInputIsReadAsFarAsItGoes)
{
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1 abc", "abc"},
        {"{\\rtf1 a}}}}b", "a"},
        {"{\\rtf1 a\\", "a"},
        {"{\\rtf1 a\\'4", "a4"},
        {"{\\rtf1 a\\'zzb}", "azzb"},
        {"{\\rtf1 a\\fs99999999999999999999 b}", "ab"},
        {"{\\rtf1 a\\u99999999999 b}", "a?"},
        {"{\\rtf1 a{\\pict\\bin999999999 12}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 {\\pict 0123", ""},
        {"{\\rtf1 {\\object{\\result x", ""},
        {"{\\rtf1 {\\fonttbl{\\f0 A", ""},
        {"{\\rtf1 \\uc9999\\u65 abc}", "A"},
        {"{\\rtf1 \\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz x}", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRtf(c.rtf).plainText(), c.text) << c.rtf;
}

TEST(RtfReader, DeepNestingAndLongInputStayBounded)
{
    std::string deep = "{\\rtf1 ";
    // 100000 nested groups: bold set deep inside ends with them, so " z" is not bold; the test
    // ends only if reading such depth stays bounded.
    deep.append(100000, '{').append("x\\b y").append(100000, '}').append(" z}");
    const RtfDocument doc = readRtf(deep);
    EXPECT_EQ(doc.plainText(), "xy z");
    EXPECT_FALSE(runWithText(doc, " z")->format.bold);

    std::string many = "{\\rtf1 ";
    // 50000 object groups that are never closed give no text.
    for (int i = 0; i < 50000; ++i)
        many += "{\\object x";
    EXPECT_EQ(readRtf(many).plainText(), "");
}

// Read a few paragraphs at a time, a document gives the paragraphs and tables the whole reading
// gives, whatever the step; a long one hands its first paragraphs over before it is read to the end.
TEST(RtfParagraphReader, SameDocumentInAnySteps)
{
    // 2000 short paragraphs, enough that reading ten of them must not need the whole document.
    std::string lungo = kRtfHeader;
    for (int i = 0; i < 2000; ++i)
        lungo += "{\\b\\cf1 Verse " + std::to_string(i) + "}\\cf0  text\\par ";
    lungo += "}";
    const std::string documenti[] = {
        readRtfData("word.rtf"),
        readRtfData("wordpad.rtf"),
        readRtfData("writer.rtf"),
        lungo,
        rtfBody("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li720 one\\par two\\par\\pard three"),
        "{\\rtf1 Before.\\par{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\cf1 "
        "After.\\par}",
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 One\\par Two\\par Thr",
        "{\\rtf1 a{\\pict\\pngblip 89504e47}\\par\\u915 ?\\par}",
        "one\r\ntwo\nthree",
        "",
    };
    for (const std::string& documento : documenti) {
        const RtfDocument intero = readRtfOrText(documento);
        for (size_t passo : {size_t{1}, size_t{3}, size_t{1000}}) {
            SCOPED_TRACE(documento.substr(0, 60) + " / " + std::to_string(passo));
            RtfParagraphReader lettore(documento);
            std::vector<RtfParagraph> letti;
            for (int giri = 0; !lettore.atEnd() && giri < 10000; ++giri) {
                std::vector<RtfParagraph> parte = lettore.next(passo);
                // Every step but the last must return exactly passo paragraphs; the last may
                // return fewer.
                if (!lettore.atEnd()) {
                    EXPECT_EQ(parte.size(), passo);
                }
                letti.insert(letti.end(), parte.begin(), parte.end());
            }
            EXPECT_TRUE(lettore.atEnd());
            EXPECT_EQ(letti, intero.paragraphs);
            // tables() gives the fonts, colours and other settings with no paragraphs; with the
            // stepped paragraphs added, it must equal the whole read, including the document whose
            // tables come after its first paragraph.
            RtfDocument tabelle = lettore.tables();
            tabelle.paragraphs = letti;
            EXPECT_EQ(tabelle, intero);
        }
    }
    // After ten paragraphs the reader is not at its end, so next returned before reading the whole
    // document.
    RtfParagraphReader lettore(lungo);
    EXPECT_EQ(lettore.next(10).size(), 10u);
    EXPECT_FALSE(lettore.atEnd());
}

// Read a few bytes at a time, a paragraph longer than that comes in parts that join into the
// paragraph the whole reading gives; no step reads far past its bytes.
TEST(RtfParagraphReader, LongParagraphsInParts)
{
    // One paragraph of about 33000 bytes, with bold groups and Unicode characters every hundredth
    // piece, so cuts can fall inside them.
    std::string unoLungo = kRtfHeader;
    for (int i = 0; i < 3000; ++i)
        unoLungo += i % 100 == 0 ? "{\\b bold}\\u915 ?" : "abcdefghij ";
    unoLungo += "}";
    // 3000 empty paragraphs, where each step's budget covers only a few marks.
    std::string vuoti = "{\\rtf1 ";
    for (int i = 0; i < 3000; ++i)
        vuoti += "\\par";
    vuoti += "}";
    const std::string documenti[] = {
        unoLungo,
        vuoti,
        readRtfData("wordpad.rtf"),
        rtfBody("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\fi-360\\li720 one\\par two\\par\\pard three"),
        "{\\rtf1 a{\\pict\\pngblip 89504e47}\\par\\u915 ?\\par}",
        "one\r\ntwo\nthree",
    };
    for (const std::string& documento : documenti) {
        const RtfDocument intero = readRtfOrText(documento);
        for (size_t byte : {size_t{1}, size_t{7}, size_t{500}}) {
            SCOPED_TRACE(documento.substr(0, 60) + " / " + std::to_string(byte));
            // Three paragraphs per step with budgets of 1, 7 and 500 bytes, parts joined by
            // readInSteps.
            EXPECT_EQ(readInSteps(documento, 3, byte), intero.paragraphs);
        }
    }
    // A step stops at its bytes, within the paragraph: the first part of the long one is short.
    RtfParagraphReader lettore(unoLungo);
    bool parte = false;
    // With a 1000-byte budget the first step returns one paragraph, flagged as a part.
    const std::vector<RtfParagraph> primo = lettore.next(3, 1000, parte);
    ASSERT_EQ(primo.size(), 1u);
    EXPECT_TRUE(parte);
    // Its first run stops within 100 bytes of the budget, well short of the paragraph's full
    // length.
    EXPECT_LT(primo.front().runs.front().text.size(), 1100u);
}
