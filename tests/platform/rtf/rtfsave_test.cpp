// What a save writes reads back as the characters it held, whatever the fonts and their charsets.
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include "platform/text/cp1252.h"
#include "platform/text/symbolfont.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The text as shown, in UTF-8, a line a paragraph: the bytes of a symbol font as the Symbol font
// draws them, every other byte as Windows-1252 (none of the fonts here has another coding).
std::string shownCharacters(const RtfDocument& doc)
{
    std::string out;
    for (const RtfParagraph& p : doc.paragraphs) {
        if (&p != &doc.paragraphs.front())
            out += '\n';
        for (const RtfRun& r : p.runs) {
            const RtfFont* font = doc.font(r.format.font);
            if (r.kind == RtfRunKind::Unicode) {
                out += r.text;
            } else if (r.kind == RtfRunKind::Text && font && font->charset == 2) {
                for (const char c : r.text)
                    appendUtf8(out, symbolFontCharacter(static_cast<unsigned char>(c)));
            } else if (r.kind == RtfRunKind::Text) {
                out += cp1252ToUtf8(r.text);
            }
        }
    }
    return out;
}

// A document of one font, as the editor hands it to the writer: the characters that Windows-1252
// has as its bytes (the editor shows the bytes of a font of these charsets in Windows-1252), the
// others as Unicode.
RtfDocument editedDocument(int charset, const std::string& utf8)
{
    RtfDocument doc;
    RtfCharFormat format;
    format.font = doc.fontNumber("Times New Roman", charset);
    std::vector<RtfRun>& runs = doc.paragraphs.back().runs;
    size_t at = 0;
    while (at < utf8.size()) {
        const long c = decodeUtf8(utf8, at);
        std::string character;
        appendUtf8(character, static_cast<char32_t>(c));
        const int byte = unicodeToCp1252(static_cast<char32_t>(c));
        const RtfRunKind kind = byte >= 0 ? RtfRunKind::Text : RtfRunKind::Unicode;
        const std::string text = byte >= 0 ? std::string(1, static_cast<char>(byte)) : character;
        if (!runs.empty() && runs.back().kind == kind)
            runs.back().text += text;
        else
            runs.push_back(RtfRun{kind, format, text, {}});
    }
    return doc;
}

// The same document, with every character that Windows-1252 has as its byte: as the editor holds
// what it read.
RtfDocument asEdited(const RtfDocument& read)
{
    RtfDocument doc = read;
    for (RtfParagraph& p : doc.paragraphs) {
        std::vector<RtfRun> runs;
        for (const RtfRun& r : p.runs) {
            const std::string utf8 = r.kind == RtfRunKind::Text ? cp1252ToUtf8(r.text) : r.text;
            const RtfDocument one = editedDocument(0, utf8);
            for (RtfRun run : one.paragraphs.back().runs) {
                run.format = r.format;
                runs.push_back(run);
            }
        }
        p.runs = runs;
    }
    return doc;
}

const char* const kLibreOfficeWestern =
    "Link\xc3\xb6ping, a character\xe2\x80\x99s \xc3\xa1rv\xc3\xadzt\xc5\xb1r\xc5\x91";

}  // namespace

// Each Windows-1252 byte was once written as it is whatever the font, and a font of a
// double-byte charset read it back as the start of a character of its own.
TEST(RtfSave, WindowsBytesInAFontOfAnotherCodePageReadBackAsThemselves)
{
    const std::string texts[] = {
        "plain ASCII {braces} \\ back",
        kLibreOfficeWestern,
        "\xe2\x80\x9cTCP\xe2\x80\x9d \xe2\x80\x98"
        "abc\xe2\x80\x99 end \xe2\x80\xa6",                                          // “TCP” ‘abc’ end …
        "\xe2\x82\xac 10",                                                           // € 10
        "\xe5\x8a\xa0\xe5\x85\xa5\xe2\x80\x9c\xe5\x86\x8d\xe8\xaf\x95\xe2\x80\x9d",  // 加入“再试”
    };
    for (const int charset : {0, 1, 77, 78, 128, 129, 130, 134, 136, 254, 255, 99, 256}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::to_string(charset) + ": " + text);
            const RtfDocument edited = editedDocument(charset, text);
            const std::string written = writeRtf(edited);
            EXPECT_EQ(shownCharacters(readRtf(written)), text) << written;
        }
    }
}

// LibreOffice takes text before the first \f in the header's code page, not in the charset of the
// font \deff names: a Polish document saved read "Proszê" there for "Proszę". Every run of a save
// is under a \f of its font, so that a reader that leaves \deff aside reads the same runs. It
// takes the bytes of a font of the default charset as unknown, and those of a charset the reader
// does not know as it may know it: the letters of such fonts go as \uN.
TEST(RtfSave, EveryRunIsWrittenUnderItsFont)
{
    for (const int charset : {1, 85, 256}) {
        const std::string written = writeRtf(editedDocument(charset, "Ab \xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d"));
        EXPECT_NE(written.find("Ab \\u233? \\u8220?q\\u8221?"), std::string::npos) << written;
    }

    const RtfDocument polish = readRtf("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times "
                                       "New Roman;}}\\uc1\\pard Prosz\\'ea si\\'ea\\par}");
    std::vector<RtfDocument> documents = {polish};
    for (const int charset : {0, 1, 2, 77, 128, 134, 161, 162, 163, 177, 178, 186, 204, 222, 238, 254, 255, 256}) {
        RtfDocument doc = editedDocument(charset, "Ab \xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d \xe5\x8a\xa0");
        doc.paragraphs.back().runs.front().text += "\xc0\xea\xf0\xff";
        doc.paragraphs.push_back(doc.paragraphs.back());
        documents.push_back(doc);
    }
    for (const RtfDocument& doc : documents) {
        const std::string written = writeRtf(doc);
        SCOPED_TRACE(written);
        const std::string deff = "\\deff" + std::to_string(doc.defaultFont);
        std::string withoutDefault = written;
        withoutDefault.replace(withoutDefault.find(deff), deff.size(), "\\deff99");
        EXPECT_EQ(readRtf(withoutDefault).paragraphs, readRtf(written).paragraphs);
    }
}

// The shape seen: a GBK document opened, saved, opened again.
TEST(RtfSave, AGbkDocumentReadsBackAfterASave)
{
    const RtfDocument read = readRtf("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}"
                                     "\\f0 \\'a1\\'b0TCP\\'a1\\'b1 \\'a1\\'aeabc\\'a1\\'af end\\par}");
    const std::string shown = "\xe2\x80\x9cTCP\xe2\x80\x9d \xe2\x80\x98"
                              "abc\xe2\x80\x99 end\n";
    ASSERT_EQ(shownCharacters(read), shown);
    const std::string written = writeRtf(asEdited(read));
    EXPECT_EQ(shownCharacters(readRtf(written)), shown) << written;
    EXPECT_NE(written.find("\\u8220?TCP\\u8221?"), std::string::npos) << written;
}

// LibreOffice marks Western fonts of a Word document with the Shift-JIS charset, and gives their
// letters as \uN with Shift-JIS bytes for readers without Unicode.
TEST(RtfSave, WesternFontsMarkedShiftJisReadBackAfterASave)
{
    const RtfDocument read =
        readRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fprq0\\fcharset128 Times New Roman;}}\\f0 "
                "Link\\u246\\'3fping, a character\\uc2 \\u8217\\'81\\'66s \\uc1 \\u225\\'3frv\\u237\\'3fzt\\u369\\'3fr"
                "\\u337\\'3f\\par}");
    const std::string shown = std::string(kLibreOfficeWestern) + "\n";
    ASSERT_EQ(shownCharacters(read), shown);
    EXPECT_EQ(shownCharacters(readRtf(writeRtf(asEdited(read)))), shown);
}

// A bullet is written so that other readers, which take the bullet of \pn in the paragraph's font,
// see one character: in a font of a double-byte charset its byte would begin a character.
TEST(RtfSave, BulletsInAFontOfAnotherCodePage)
{
    RtfDocument doc = editedDocument(134, "item");
    doc.paragraphs.back().format.bullet = true;
    const std::string written = writeRtf(doc);
    EXPECT_EQ(written.find("\\'b7"), std::string::npos) << written;
    EXPECT_NE(written.find("{\\pntxtb\\u183?}"), std::string::npos) << written;
    EXPECT_TRUE(readRtf(written).paragraphs.back().format.bullet);
    EXPECT_EQ(shownCharacters(readRtf(written)), "item");

    // With the Symbol font in the table, its bullet as before.
    RtfDocument symbol = editedDocument(0, "item");
    symbol.fontNumber("Symbol", 2);
    symbol.paragraphs.back().format.bullet = true;
    EXPECT_NE(writeRtf(symbol).find("{\\pntxtb\\'b7}}{\\pntext\\f1\\'b7\\tab}"), std::string::npos) << writeRtf(symbol);
}

// A charset number the reader does not know falls back to the document's code page.
TEST(RtfSave, AnUnknownCharsetIsInTheDocumentsCodePage)
{
    struct Case {
        const char* rtf;
        const char* shown;
    };
    const Case cases[] = {
        {"{\\rtf1\\mac\\ansicpg10000{\\fonttbl{\\f4\\fnil\\fcharset256 Times;}}\\f4 \\'80\\'83\\'8a\\par}",
         "\xc3\x84\xc3\x89\xc3\xa4\n"},  // ÄÉä
        {"{\\rtf1\\mac\\ansicpg10000{\\fonttbl{\\f4\\fnil Times;}}\\f4 \\'80\\'83\\'8a\\par}",
         "\xc3\x84\xc3\x89\xc3\xa4\n"},
        {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset99 Arial;}}\\f0 \\'d3\\'f5}", "\xd0\xa3\xd1\x85"},  // Ух
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset99 Arial;}}\\f0 \\'e9\\'80}", "\xc3\xa9\xe2\x82\xac"},  // é€
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const RtfDocument read = readRtf(c.rtf);
        EXPECT_EQ(shownCharacters(read), c.shown);
        const RtfDocument again = readRtf(writeRtf(asEdited(read)));
        EXPECT_EQ(shownCharacters(again), c.shown);
        EXPECT_EQ(again.fonts, read.fonts);
    }
}

// Word's Symbol letters come through LibreOffice as private-use characters in a Symbol font
// of charset 0; they are its bytes, as in a Symbol font of the symbol charset, and a save keeps them.
TEST(RtfSave, SymbolLettersAsPrivateUseCharacters)
{
    const char* const inputs[] = {
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}{\\f6\\froman\\fprq2\\fcharset0 Symbol;}}"
        "\\f6 \\u61537\\'3f\\u61538\\'3f\\u61539\\'3f\\f0  x\\par}",
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\froman Times New Roman;}{\\f6\\fcharset128 symbol;}}"
        "\\f6 abc\\f0  x\\par}",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}{\\f6\\fcharset2 Symbol;}}\\f6 \\'61\\'62\\'63\\f0  "
        "x\\par}",
    };
    for (const char* input : inputs) {
        SCOPED_TRACE(input);
        const RtfDocument read = readRtf(input);
        ASSERT_FALSE(read.paragraphs[0].runs.empty());
        const RtfRun& letters = read.paragraphs[0].runs[0];
        EXPECT_EQ(letters.kind, RtfRunKind::Text);
        EXPECT_EQ(letters.text, "abc");
        ASSERT_TRUE(read.font(letters.format.font));
        EXPECT_EQ(read.font(letters.format.font)->charset, 2);
        EXPECT_EQ(shownCharacters(read), "\xce\xb1\xce\xb2\xcf\x87 x\n");  // αβχ x
        const std::string written = writeRtf(read);
        EXPECT_EQ(readRtf(written), read) << written;
    }
}

// The optional hyphen was once dropped, the non-breaking hyphen saved as a plain one.
TEST(RtfSave, HyphensAreKeptAndWrittenBackAsTheyCame)
{
    const RtfDocument read = readRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset134 SimSun;}}"
                                     "\\f0 hyphen\\-foo non\\_breaking\\f1  a\\-b c\\_d\\par}");
    EXPECT_EQ(shownCharacters(read),
              "hyphen\xc2\xad"
              "foo non\xe2\x80\x91"
              "breaking a\xc2\xad"
              "b c\xe2\x80\x91"
              "d\n");
    EXPECT_EQ(read.paragraphs[0].runs[0].text,
              "hyphen\xad"
              "foo non");
    EXPECT_EQ(read.plainText(),
              "hyphen\xad"
              "foo non-breaking a\xad"
              "b c-d\r\n");
    const std::string written = writeRtf(read);
    EXPECT_NE(written.find("hyphen\\-foo non\\_breaking"), std::string::npos) << written;
    EXPECT_NE(written.find("a\\-b c\\_d"), std::string::npos) << written;
    EXPECT_EQ(readRtf(written), read);
    EXPECT_EQ(shownCharacters(readRtf(writeRtf(asEdited(read)))), shownCharacters(read));

    // In a symbol font the byte of the optional hyphen is another sign: the hyphen stays a character.
    const RtfDocument symbol = readRtf("{\\rtf1{\\fonttbl{\\f2\\fcharset2 Symbol;}}\\f2 e\\-f}");
    EXPECT_EQ(shownCharacters(symbol), "\xce\xb5\xc2\xad\xcf\x86");  // ε, the optional hyphen, φ
    EXPECT_NE(writeRtf(symbol).find("e\\-f"), std::string::npos) << writeRtf(symbol);
    EXPECT_EQ(readRtf(writeRtf(symbol)), symbol);
}
