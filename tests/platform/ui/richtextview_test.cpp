#include "platform/ui/richtextview.h"

#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/text/cp1252.h"
#include "platform/ui/fontcoding.h"
#include "platform/ui/rtftextdocument.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTimerEvent>

#include "tests/support/rtfdati.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace platform;

namespace {

using testsupport::kRtfHeader;
using testsupport::readRtfData;
using testsupport::rtfBody;

// Every byte but the line ends, which are paragraph marks in the model.
std::string allBytes()
{
    std::string out;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            out += static_cast<char>(b);
    }
    return out;
}

}  // namespace

TEST(FontCoding, EveryByteComesBackInEveryCoding)
{
    const FontCoding codings[] = {
        FontCoding("Times New Roman", 0), FontCoding("Greek", 0),   FontCoding("Vodevedu", 0),
        FontCoding("Dezedo", 0),          FontCoding("Arial", 2),   FontCoding("Arial Greek", 161),
        FontCoding("Arial Cyr", 204),     FontCoding("David", 177), FontCoding("Symbol", 2)};
    for (const FontCoding& coding : codings) {
        for (int b = 0; b < 256; ++b) {
            const QString shown = coding.decode(std::string(1, static_cast<char>(b)));
            ASSERT_EQ(shown.size(), 1);
            EXPECT_EQ(coding.encode(shown[0]), b);
        }
    }
    EXPECT_EQ(FontCoding("Vodevedu", 0).decode("\xe0 a"), QString::fromUtf16(u"\uF0E0 \u05D0"));
    EXPECT_EQ(FontCoding("Greek", 0).decode("\x93\xe8"), QString::fromUtf16(u"\u1FDE\u03CE"));
    EXPECT_EQ(FontCoding("Arial", 2).decode("\xe0 a"), QString::fromUtf16(u"\uF0E0 \uF061"));
    // Typed in a program font, a key gives its byte.
    EXPECT_EQ(FontCoding("Greek", 0).encode(QChar(u'a')), 'a');
    EXPECT_EQ(FontCoding("Vodevedu", 2).encode(QChar(u'b')), 'b');
    EXPECT_EQ(FontCoding("Vodevedu", 2).encode(QChar(0xF0E0)), 0xE0);
    EXPECT_EQ(FontCoding("Arial Greek", 161).decode("\xe1\xe2"), QString::fromUtf16(u"\u03B1\u03B2"));
    EXPECT_EQ(FontCoding("Arial Cyr", 204).decode("\xe0"), QString::fromUtf16(u"\u0430"));
    EXPECT_EQ(FontCoding("Arial Greek", 161).encode(QChar(0x3B1)), 0xE1);
    EXPECT_EQ(FontCoding("Arial Greek", 161).encode(QChar(0x5D0)), -1);
    // The Symbol font draws Greek letters and signs, which any font with them shows.
    EXPECT_EQ(FontCoding("Symbol", 2).decode("abc \xb7\xb4\xa3\x60"),
              QString::fromUtf16(u"\u03B1\u03B2\u03C7 \u2022\u00D7\u2264\uF060"));
    EXPECT_EQ(FontCoding("symbol", 2).encode(QChar(0x3B1)), 'a');
    EXPECT_EQ(FontCoding("Symbol", 2).encode(QChar(0xF061)), 'a');
    EXPECT_TRUE(FontCoding("Symbol", 2).symbol());
    EXPECT_FALSE(FontCoding("Greek", 0).symbol());
    EXPECT_TRUE(FontCoding("Vodevedu", 0).symbol());
}

TEST(RichTextView, ReadsBackTheDocumentItWasGiven)
{
    RichTextView view;
    const std::string bytes = allBytes();
    const std::string escaped = [&] {
        std::string e;
        for (char c : bytes) {
            if (c == '\\' || c == '{' || c == '}')
                e += '\\';
            e += c;
        }
        return e;
    }();
    const RtfDocument doc =
        readRtf(rtfBody("\\b Gv 3:16\\b0  testo\\par \\ul\\cf1 Gn 1:1\\cf0\\ul0 \\super 2\\nosupersub"
                        "\\par {\\f3\\fs26 " +
                        escaped + "}\\par {\\f5\\fs32 " + escaped + "}\\par {\\f6 " + escaped +
                        "}\\par\\pard\\qc\\li720\\fi-360\\sa120\\tx1440 "
                        "\\i centro\\tab x\\line y\\i0\\par\\pard\\rtlpar\\qr \\u1488?\\u1489?"));
    view.loadDocument(doc);
    EXPECT_EQ(view.rtfDocument(), doc);
    EXPECT_EQ(readRtf(view.rtf()), doc);
}

TEST(RichTextView, WordProcessorDocumentsAndPicturesReadBackUnchanged)
{
    for (const char* name : {"wordpad.rtf", "writer.rtf", "word.rtf"}) {
        SCOPED_TRACE(name);
        const RtfDocument doc = readRtf(readRtfData(name));
        RichTextView view;
        view.loadDocument(doc);
        EXPECT_EQ(view.rtfDocument(), doc);
    }
    RichTextView bullets;
    bullets.loadRtf(readRtfData("wordpad.rtf"));
    EXPECT_FALSE(bullets.document()->findBlockByNumber(0).textList());
    EXPECT_TRUE(bullets.document()->findBlockByNumber(1).textList());
    EXPECT_TRUE(bullets.document()->findBlockByNumber(2).textList());

    RichTextView view;
    view.loadRtf(readRtfData("word.rtf"));
    int images = 0;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            ++images;
            const QVariant image =
                view.document()->resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
            EXPECT_FALSE(image.value<QImage>().isNull());
        }
    }
    EXPECT_EQ(images, 3);  // the picture, the object's result and the bitmap given as binary data
}

// Each picture keeps its place's size and its bytes for writing back, but the document holds its
// pixels only as large as shown and all of them within a bounded share; a picture that cannot be
// decoded is one small grey image drawn stretched.
TEST(RichTextView, PicturesTakeBoundedMemory)
{
    QImage large(3000, 3000, QImage::Format_RGB32);
    large.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "PNG");
    std::string body;
    for (int i = 0; i < 10; ++i)
        body += "{\\pict\\wmetafile8\\picw4000\\pich4000 0102}{\\pict\\pngblip\\picw3000\\pich3000 " +
            png.toHex().toStdString() + "}";
    const RtfDocument doc = readRtf(rtfBody(body));
    RichTextView view;
    view.loadDocument(doc);
    qint64 bytes = 0;
    int placeholders = 0;
    int pictures = 0;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QTextImageFormat image = f.toImageFormat();
            const QImage shown =
                view.document()->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            ASSERT_FALSE(shown.isNull());
            bytes += shown.sizeInBytes();
            ++(image.width() == 4000 ? placeholders : pictures);
            EXPECT_EQ(image.width(), image.height());
            EXPECT_TRUE(image.width() == 4000 || image.width() == 3000) << image.width();
        }
    }
    EXPECT_EQ(placeholders, 10);
    EXPECT_EQ(pictures, 10);
    EXPECT_LT(bytes, 100LL * 1024 * 1024);
    EXPECT_EQ(view.rtfDocument(), doc);
}

TEST(RichTextView, FontCodedTextIsShownThroughItsCoding)
{
    RichTextView view;
    view.loadRtf(rtfBody("a{\\f5 \xe0\\'e1 b}{\\f3 \xe8}"));
    EXPECT_EQ(view.toPlainText(), QString::fromUtf16(u"a\uF0E0\uF0E1 \u05D1\u03CE"));
    EXPECT_EQ(view.formatAt(2).fontName, "Vodevedu");
    EXPECT_EQ(view.rtfDocument().plainText(), "a\xe0\xe1 b\xe8");

    // A word processor's Greek font, by its charset.
    view.loadRtf("{\\rtf1{\\fonttbl{\\f1\\fnil\\fcharset161 Arial Greek;}}\\f1 \\'e1\\'e2}");
    EXPECT_EQ(view.toPlainText(), QString::fromUtf16(u"\u03B1\u03B2"));
    EXPECT_EQ(view.rtfDocument().plainText(), "\xe1\xe2");

    // The Symbol font's letters, and its bytes written back.
    view.loadRtf("{\\rtf1{\\fonttbl{\\f1\\fnil\\fcharset2 Symbol;}}\\f1 abc \\'b4}");
    EXPECT_EQ(view.toPlainText(), QString::fromUtf16(u"\u03B1\u03B2\u03C7 \u00D7"));
    EXPECT_EQ(view.rtfDocument().plainText(), "abc \xb4");

    view.loadRtf("non RTF: \xe8 {x}");
    EXPECT_EQ(view.toPlainText(), QString::fromUtf16(u"non RTF: \u00E8 {x}"));
}

// Hidden text is not shown, and is written back hidden.
TEST(RichTextView, HiddenTextIsKeptOutOfSight)
{
    RichTextView view;
    view.loadRtf("{\\rtf1 shown {\\v secret \\u945?} end}");
    EXPECT_FALSE(view.toPlainText().contains(QLatin1String("secret")));
    EXPECT_TRUE(view.toPlainText().startsWith(QLatin1String("shown ")));
    EXPECT_TRUE(view.toPlainText().endsWith(QLatin1String(" end")));
    const std::string rtf = view.rtf();
    EXPECT_NE(rtf.find("\\v secret \\u945?\\v0  end"), std::string::npos) << rtf;
    EXPECT_EQ(readRtf(rtf), view.rtfDocument());
}

// The text of the blocks a document shows, "|" between them, hidden runs left out.
std::string shownBlocks(const QTextDocument& document)
{
    QStringList shown;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.isVisible())
            shown.append(b.text().remove(QChar::ObjectReplacementCharacter));
        else
            EXPECT_EQ(document.documentLayout()->blockBoundingRect(b).height(), 0) << b.blockNumber();
    }
    return shown.join(QLatin1Char('|')).toStdString();
}

// A paragraph of hidden text alone whose mark is hidden too takes no line, on screen and on paper;
// a save keeps it, hidden, and the paragraphs around it as they were.
TEST(RichTextView, HiddenParagraphsTakeNoLine)
{
    struct Case {
        std::string body;
        std::string shown;
    };
    const Case cases[] = {
        {"a\\par{\\v secret paragraph\\par}b", "a|b"},
        {"{\\v secret\\par}a\\par b", "a|b"},
        {"a\\par\\v secret\\par\\v0", "a|"},
        {"a\\par{\\v x\\par}{\\v\\par}b", "a|b"},
        // Hidden text in a paragraph that shows some, or under a mark that shows, keeps its line.
        {"a\\par{\\v secret}b\\v\\par\\v0 c", "a|b|c"},
        {"a\\par{\\v secret}\\par b", "a||b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string rtf = "{\\rtf1 " + c.body + "}";
        RichTextView view;
        view.loadRtf(rtf);
        EXPECT_EQ(shownBlocks(*view.document()), c.shown);
        RichTextView sliced;
        sliced.loadRtfInSlices(rtf);
        sliced.finishLoading();
        EXPECT_EQ(shownBlocks(*sliced.document()), c.shown);
        // A copy for printing keeps the formats but not what is shown.
        const std::unique_ptr<QTextDocument> copy(view.document()->clone());
        hideHiddenParagraphs(*copy);
        EXPECT_EQ(shownBlocks(*copy), c.shown);

        const std::string saved = view.rtf();
        EXPECT_EQ(readRtf(saved).paragraphs, readRtf(rtf).paragraphs) << saved;
        RichTextView reopened;
        reopened.loadRtf(saved);
        EXPECT_EQ(shownBlocks(*reopened.document()), c.shown);
        EXPECT_EQ(reopened.rtf(), saved);
    }
}

// An empty paragraph is as tall as a line in the type of its mark, loaded whole or in slices, and
// keeps that type when it is saved.
TEST(RichTextView, AnEmptyParagraphIsAsTallAsALineOfItsType)
{
    const std::string rtf = rtfBody("\\pard\\plain\\f0\\fs20\\par\\pard\\plain\\f0\\fs20 x\\par"
                                    "\\pard\\plain\\f0\\fs48\\par\\fs48 y");
    for (const bool slices : {false, true}) {
        SCOPED_TRACE(slices);
        RichTextView view;
        view.resize(400, 300);
        view.show();
        if (slices) {
            view.loadRtfInSlices(rtf);
            view.finishLoading();
        } else {
            view.loadRtf(rtf);
        }
        const QTextDocument& doc = *view.document();
        (void)doc.documentLayout()->documentSize();
        const auto height = [&](int block) {
            return doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(block)).height();
        };
        EXPECT_EQ(height(0), height(1));
        EXPECT_EQ(height(2), height(3));
        EXPECT_LT(height(0), height(2));
        const RtfDocument saved = readRtf(view.rtf());
        ASSERT_EQ(saved.paragraphs.size(), 4u);
        EXPECT_EQ(saved.paragraphs[0].mark.value_or(RtfCharFormat{}).size, 20);
        EXPECT_EQ(saved.paragraphs[2].mark.value_or(RtfCharFormat{}).size, 48);
    }
}

// The caret does not stay in a paragraph that is not shown, where typed text would be hidden: it
// goes on past it the way it went.
TEST(RichTextView, TheCaretGoesPastHiddenParagraphs)
{
    RichTextView view;
    view.loadRtf("{\\rtf1{\\v secret\\par}a\\par{\\v secret\\par}b}");
    const auto caret = [&] {
        const QTextCursor c = view.textCursor();
        return c.block().text().toStdString() + "@" + std::to_string(c.positionInBlock());
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&view, &event);
    };
    EXPECT_EQ(caret(), "a@0");
    press(Qt::Key_End);
    press(Qt::Key_Right);
    EXPECT_EQ(caret(), "b@0");
    press(Qt::Key_Left);
    EXPECT_EQ(caret(), "a@1");
    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(caret(), "a@0");
    press(Qt::Key_Left);
    EXPECT_EQ(caret(), "a@0");
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    // A selection keeps its other end.
    EXPECT_EQ(view.textCursor().selectionStart(), view.document()->findBlockByNumber(1).position());
    EXPECT_EQ(view.textCursor().selectionEnd(), view.document()->characterCount() - 1);
}

// The Symbol font's letters are drawn, in a font that has them, and its bytes are written back in it.
TEST(RichTextView, SymbolFontLettersAreDrawn)
{
    RichTextView view;
    view.loadRtf("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fnil\\fcharset2 Symbol;}}\\f1\\fs48 abc}");
    ASSERT_EQ(view.toPlainText(), QString::fromUtf16(u"\u03B1\u03B2\u03C7"));
    QTextDocument& document = *view.document();
    document.setTextWidth(400);
    const QRect line = document.documentLayout()->blockBoundingRect(document.begin()).toAlignedRect();
    QImage image(line.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(-line.topLeft());
    document.drawContents(&painter);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 50);

    const RtfDocument saved = readRtf(view.rtf());
    ASSERT_EQ(saved.paragraphs[0].runs.size(), 1u);
    const RtfRun& run = saved.paragraphs[0].runs[0];
    EXPECT_EQ(run.text, "abc");
    ASSERT_TRUE(saved.font(run.format.font));
    EXPECT_EQ(saved.font(run.format.font)->name, "Symbol");
    EXPECT_EQ(saved.font(run.format.font)->charset, 2);
}

// Strikethrough, capitals and highlight are drawn and written back.
TEST(RichTextView, StrikeCapitalsAndHighlightAreDrawn)
{
    RichTextView view;
    const std::string rtf = "{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}a{\\strike s}{\\caps c}{\\scaps k}"
                            "{\\highlight1 h}}";
    view.loadRtf(rtf);
    const auto format = [&](int position) {
        QTextCursor cursor(view.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_TRUE(format(1).fontStrikeOut());
    EXPECT_EQ(format(2).fontCapitalization(), QFont::AllUppercase);
    EXPECT_EQ(format(3).fontCapitalization(), QFont::SmallCaps);
    EXPECT_EQ(format(4).background().color(), QColor(255, 255, 0));
    EXPECT_FALSE(format(0).fontStrikeOut());
    // The same runs, in the font the view writes for text without one.
    const auto runs = [](RtfDocument doc) {
        for (RtfRun& r : doc.paragraphs[0].runs)
            r.format.font = 0;
        return doc.paragraphs[0].runs;
    };
    EXPECT_EQ(runs(readRtf(view.rtf())), runs(readRtf(rtf)));

    // Given in the view, they are written too.
    QTextCursor cursor(view.document());
    cursor.setPosition(0);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    QTextCharFormat marked;
    marked.setFontStrikeOut(true);
    marked.setBackground(QColor(0, 255, 0));
    cursor.mergeCharFormat(marked);
    const RtfDocument saved = readRtf(view.rtf());
    const RtfRun& first = saved.paragraphs[0].runs[0];
    EXPECT_TRUE(first.format.strike);
    ASSERT_GT(first.format.highlight, 0);
    EXPECT_EQ(rtfColor(saved, first.format.highlight), QColor(0, 255, 0));
}

TEST(RichTextView, TypedTextReadsBackAsBytesOfItsFont)
{
    RichTextView view;
    view.loadRtf(rtfBody("abc {\\f5 \xe0}"));
    view.setCaretPosition(3);
    view.insertPlainText(QString::fromUtf16(u"\u201D\u00E8\u03B1"));
    view.setCaretPosition(view.document()->characterCount() - 1);
    view.insertPlainText(QString::fromUtf16(u"\uF0E1b"));
    const std::string rtf = view.rtf();
    EXPECT_NE(rtf.find("abc\x94\xe8\\u945?"), std::string::npos) << rtf;
    EXPECT_EQ(readRtf(rtf).plainText(),
              "abc\x94\xe8? \xe0\xe1"
              "b");
}

TEST(RichTextView, FormatAtTheCaretAndLinkExtent)
{
    RichTextView view;
    view.loadRtf(
        rtfBody("vedi \\ul\\cf1 Gv 3:16\\cf0\\ul0  e \\ul\\cf2 Coll\\\\Gv 1\\cf0\\ul0\\par \\ul\\cf3 file.bmp"));
    struct Case {
        int position;
        int color;
        bool underline;
    };
    const Case cases[] = {
        {5, 0, false},                                 // just before the link: the blank before it
        {6, 1, true},                                  // one character in
        {12, 1, true},                                 // right after the link: still the link
        {13, 0, false}, {17, 2, true}, {25, 3, true},  // start of a paragraph: the character after
    };
    for (const Case& c : cases) {
        const RichTextView::CharInfo info = view.formatAt(c.position);
        EXPECT_EQ(info.colorIndex, c.color) << c.position;
        EXPECT_EQ(info.underline, c.underline) << c.position;
    }
    EXPECT_EQ(view.formatAt(6).color, QColor(0, 128, 0));
    EXPECT_EQ(view.formatAt(6).fontName, "Times New Roman");

    EXPECT_EQ(view.linkExtent(8), std::make_pair(5, 12));
    EXPECT_EQ(view.linkExtent(12), std::make_pair(5, 12));
    EXPECT_EQ(view.linkExtent(20), std::make_pair(15, 24));
    EXPECT_EQ(view.linkExtent(25), std::make_pair(25, 33));  // never past the paragraph's start

    view.setCaretPosition(8);
    EXPECT_EQ(view.caretFormat().colorIndex, 1);
    view.select(6, 9);
    EXPECT_EQ(view.selectionStart(), 6);
    EXPECT_EQ(view.selectionEnd(), 9);
}

TEST(RichTextView, LinksWithoutAColourTableTakeTheProgramsColours)
{
    RichTextView view;
    view.loadRtf("{\\rtf \\ul\\cf1 Gv 3:16\\cf0\\ul0  e \\ul\\cf2 nota}");
    EXPECT_EQ(view.formatAt(2).color, QColor(0, 128, 0));
    EXPECT_EQ(view.formatAt(2).colorIndex, 1);
    EXPECT_EQ(view.formatAt(14).color, QColor(0, 0, 255));
    EXPECT_EQ(readRtf(view.rtf()).plainText(), "Gv 3:16 e nota");
}

TEST(RichTextView, VisibleLinesAndScrolling)
{
    RichTextView view;
    view.resize(300, 200);
    view.show();
    std::string text;
    for (int i = 1; i <= 300; ++i)
        text += "Versetto " + std::to_string(i) + "\\par ";
    view.loadRtf(rtfBody(text));
    EXPECT_EQ(view.lineCount(), 301);
    EXPECT_EQ(view.firstVisibleLine(), 0);
    view.scrollToLine(120);
    EXPECT_EQ(view.firstVisibleLine(), 120);
    view.scrollLines(-20);
    EXPECT_EQ(view.firstVisibleLine(), 100);
    EXPECT_EQ(view.lineStart(100), view.document()->findBlockByNumber(100).position());
    EXPECT_EQ(view.lineOfPosition(view.lineStart(100) + 3), 100);

    // At the end the last page stays and the first visible line stops moving.
    view.scrollToLine(100000);
    const int last = view.firstVisibleLine();
    EXPECT_GT(last, 250);
    view.scrollLines(1);
    EXPECT_EQ(view.firstVisibleLine(), last);
}

// A text taller than 8,388,607 pixels, the largest page Qt lays out without a page height, is laid
// out whole: at the first line past that bottom Qt asked for a new page for ever. Lines of 100,000
// pixels make such a text of a hundred paragraphs, after some short ones (Qt lays out the start of
// a text at once when its width changes, before the view can give it pages). The widths that follow
// a load, a scrolling to the end and a resize, lay it out again.
TEST(RichTextView, ATextTallerThanQtsLargestPageIsLaidOutWhole)
{
    RichTextView view;
    view.resize(300, 200);
    view.show();
    QTextCursor cursor(view.document());
    for (int i = 0; i < 200; ++i)
        cursor.insertText(QStringLiteral("Verse %1.\n").arg(i));
    QTextBlockFormat alta;
    alta.setLineHeight(100000, QTextBlockFormat::FixedHeight);
    for (int i = 0; i < 100; ++i)
        cursor.insertBlock(alta);
    QAbstractTextDocumentLayout* layout = view.document()->documentLayout();
    EXPECT_GT(layout->documentSize().height(), 10'000'000);
    view.resize(320, 200);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.resize(340, 200);
    QApplication::processEvents();
    const QRectF last = layout->blockBoundingRect(view.document()->lastBlock());
    EXPECT_GT(last.top(), 9'900'000);
    EXPECT_GE(layout->documentSize().height(), last.bottom());
}

// QTextEdit's own range of the scroll bar wraps past 21,474,836 pixels: a text taller than that
// scrolls to its end all the same, and to the caret moved there, and one taller than Qt can place
// (33,554,431 pixels) as far as Qt places it. The view settles, the bar not hidden and shown by
// turns (each turn a new width, and the whole text laid out again).
TEST(RichTextView, ATextTallerThanQtsScrollRangeScrollsToItsEnd)
{
    constexpr qreal largestPlace = 33'554'431;
    struct Case {
        int lines;
        const char* height;  // of a line, in twips
    };
    // Lines of 100,000 pixels, laid out in one step; of 7,500 pixels, laid out in steps while the
    // program runs, one of them ending past the wrap; and as many more as go past Qt's places.
    for (const Case& tall : {Case{260, "1500000"}, Case{4000, "112500"}, Case{4800, "112500"}}) {
        SCOPED_TRACE(tall.lines);
        RichTextView view;
        view.resize(300, 200);
        view.show();
        std::string text = "First\\par";
        for (int i = 0; i < tall.lines; ++i)
            text += std::string("\\pard\\sl-") + tall.height + "\\par";
        view.loadRtf(rtfBody(text + "\\pard Last"));
        QTextDocument& document = *view.document();
        QAbstractTextDocumentLayout& layout = *document.documentLayout();
        // Laid out to the end, as for the user who goes there: the view lays out ahead only what it
        // shows; and again, should the bar that comes with the new range lay it out once more.
        const auto laidOut = [&] {
            for (int turn = 0; turn < 3 && document.lastBlock().layout()->lineCount() == 0; ++turn) {
                QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
                for (int i = 0; i < 1000 && document.lastBlock().layout()->lineCount() == 0; ++i)
                    QTest::qWait(10);
                QApplication::processEvents();
            }
            const qreal height = layout.documentSize().height();
            return height > 0 ? height : largestPlace;
        };
        const qreal height = laidOut();
        ASSERT_GT(height, 25'000'000);
        QScrollBar* bar = view.verticalScrollBar();
        EXPECT_GE(bar->maximum(), height - view.viewport()->height() - 1);
        if (height < largestPlace) {
            view.moveCursor(QTextCursor::End);
            EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));
        }
        // Laid out again from the top, and told of a part laid out past the wrap, as Qt tells the
        // view in a step of its own, the bar keeps a range of the whole; hidden for a moment, it
        // would have the text laid out from the top again.
        view.resize(320, 220);
        const QTextBlock past = document.findBlockByNumber(tall.lines * 73 / 100);
        const QRectF part = layout.blockBoundingRect(past);
        emit layout.documentSizeChanged(QSizeF(view.viewport()->width(), part.bottom()));
        EXPECT_GT(past.layout()->lineCount(), 0);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GE(bar->maximum(), laidOut() - view.viewport()->height() - 1);
        QTest::keyClicks(&view, "ab");
        QTest::keyClick(&view, Qt::Key_Return);
        laidOut();
        int layouts = 0;
        QObject::connect(&layout, &QAbstractTextDocumentLayout::documentSizeChanged, [&layouts] { ++layouts; });
        for (int i = 0; i < 10; ++i)
            QTest::qWait(20);
        EXPECT_EQ(layouts, 0);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GE(bar->maximum(), laidOut() - view.viewport()->height() - 1);
    }
}

// A text Qt lays out in steps, laid out again from the top by a new width.
class LayoutInSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(300, 200);
        view.show();
        std::string text;
        for (int i = 0; i < 20000; ++i)
            text += "Line\\par ";
        view.loadRtf(rtfBody(text + "Last"));
        view.resize(320, 200);
        ASSERT_FALSE(laidOut());
    }
    bool laidOut() const { return document().lastBlock().layout()->lineCount() > 0; }
    void waitForTheLayout()
    {
        for (int i = 0; i < 3000 && !laidOut(); ++i)
            QTest::qWait(10);
        QApplication::processEvents();
        ASSERT_TRUE(laidOut());
    }
    QTextDocument& document() const { return *view.document(); }

    RichTextView view;
};

// Ctrl+End while Qt still lays a long text out in steps would have it lay out all the rest in one
// event: the key waits for the layout, the window answering meanwhile, and so does what is typed
// after it; then the caret goes to the end, and the text typed lands there.
TEST_F(LayoutInSteps, AKeyThatNeedsTheWholeLayoutWaitsForIt)
{
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&view, "ab");
    EXPECT_FALSE(laidOut());
    EXPECT_EQ(view.textCursor().position(), 0);
    waitForTheLayout();
    EXPECT_EQ(document().lastBlock().text(), QStringLiteral("Lastab"));
    EXPECT_EQ(view.textCursor().position(), document().characterCount() - 1);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));
    // Once all is laid out, keys go in at once.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.textCursor().position(), 0);
}

// Scrolled ahead of the layout, the view paints what is laid out and waits for the rest, taking no
// click there, instead of having Qt lay it all out in one event; the rest shows once the layout has
// come to it.
TEST_F(LayoutInSteps, ThePartScrolledToShowsWhenTheLayoutComesToIt)
{
    // Ink on the line through `y`.
    const auto inked = [&](int y) {
        const QImage shown = view.viewport()->grab().toImage();
        for (int row = std::max(0, y - 8); row < std::min(shown.height(), y + 8); ++row)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, row)) < 128)
                    return true;
        return false;
    };
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    view.viewport()->repaint();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 100));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 100));
    QTest::mouseMove(view.viewport(), QPoint(30, 120));
    EXPECT_FALSE(laidOut());
    EXPECT_EQ(view.textCursor().position(), 0);
    EXPECT_FALSE(inked(100));
    for (int i = 0; i < 3000 && !inked(100); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(inked(100));
    // The layout goes on as far as the view is scrolled: to the end.
    bar->setValue(bar->maximum());
    waitForTheLayout();
    bar->setValue(bar->maximum());
    const QRect last = view.cursorRect(QTextCursor(document().lastBlock()));
    ASSERT_TRUE(view.viewport()->rect().contains(last));
    EXPECT_TRUE(inked(last.center().y()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, last.center() + QPoint(2, 0));
    EXPECT_EQ(view.textCursor().block(), document().lastBlock());
}

// A caret at the end of a text laid out again from the top does not blink meanwhile, nor is it
// repainted for a change of focus: each asks for the caret's place, which would have Qt lay out all
// that comes before it in one event.
TEST_F(LayoutInSteps, ACaretAheadOfTheLayoutDoesNotBlink)
{
    // All laid out first, as for the user who went to the end; the new width below lays it out
    // again from the top.
    document().documentLayout()->documentSize();
    QApplication::processEvents();
    ASSERT_TRUE(laidOut());
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    view.moveCursor(QTextCursor::End);
    view.resize(340, 200);
    ASSERT_FALSE(laidOut());
    QObject* control = nullptr;
    for (QObject* child : view.children())
        if (child->inherits("QWidgetTextControl"))
            control = child;
    ASSERT_TRUE(control);
    const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(control);
    ASSERT_FALSE(timers.isEmpty());
    for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
        QTimerEvent blink(timer.timerId);
        QCoreApplication::sendEvent(control, &blink);
    }
    EXPECT_FALSE(laidOut());
    // Nor does a change of focus, which has QTextEdit repaint the caret and the selection.
    for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent focus(type, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&view, &focus);
    }
    EXPECT_FALSE(laidOut());
    waitForTheLayout();
}

// Each layout from the top goes over every paragraph, in one event: a new width makes one, on a page
// of the view's width that keeps its height.
TEST(RichTextView, ANewWidthLaysTheTextOutOnceFromTheTop)
{
    RichTextView view;
    view.resize(300, 200);
    view.show();
    std::string testo;
    for (int i = 0; i < 200; ++i)
        testo += "Verse " + std::to_string(i) + " and a line long enough to wrap at most widths.\\par ";
    view.loadRtf(rtfBody(testo));
    QApplication::processEvents();
    QAbstractTextDocumentLayout* layout = view.document()->documentLayout();
    const QSizeF page = view.document()->pageSize();
    int fromTheTop = 0;
    QObject::connect(layout, &QAbstractTextDocumentLayout::update, [&](const QRectF& rect) {
        if (rect.width() >= INT_MAX / 2)
            ++fromTheTop;
    });
    view.resize(420, 200);
    QApplication::processEvents();
    EXPECT_EQ(fromTheTop, 1);
    EXPECT_EQ(view.document()->pageSize(), QSizeF(view.viewport()->width(), page.height()));
    EXPECT_GT(view.viewport()->width(), page.width());
    const QTextBlock first = view.document()->firstBlock();
    EXPECT_LE(layout->blockBoundingRect(first).width(), view.viewport()->width());
}

TEST(RichTextView, LongParagraphsWrapIntoSeveralLines)
{
    RichTextView view;
    view.resize(200, 200);
    view.show();
    std::string testo(40, 'x');
    testo += ' ';
    testo += std::string(400, 'y').replace(100, 1, " ").replace(200, 1, " ");
    view.loadRtf(rtfBody(testo));
    EXPECT_GT(view.lineCount(), 2);
    EXPECT_EQ(view.lineOfPosition(0), 0);
    EXPECT_GT(view.lineOfPosition(420), 0);
}

// A run with no place to break a line, far longer than any line, would be broken anywhere at a cost
// that grows with the square of its block's length: a short document holding one breaks its lines
// anywhere instead, also when the run is made of several formats or its paragraph comes in parts,
// and reads back as it was given. Runs that may break (blanks, ideographs, blanks at the end of runs)
// keep the breaks at word boundaries, and so does the next document loaded. A long document keeps
// them too: the switch would lay out again, at once, all that it held before the run.
TEST(RichTextView, ARunTooLongToBreakAtWordsBreaksTheLinesAnywhere)
{
    std::string alternate, parole, cinese, brevi;
    for (int i = 0; i < 600; ++i)
        alternate += "{\\b ab}{\\i cd}";
    for (int i = 0; i < 600; ++i)
        parole += "abcd ";
    for (int i = 0; i < 1500; ++i)
        cinese += "\\u20013?";
    for (int i = 0; i < 500; ++i)
        brevi += "{\\b word }";
    const struct {
        std::string body;
        bool anywhere;
    } cases[] = {
        {"Hello " + std::string(2000, 'x') + " world", true},
        {alternate, true},
        {std::string(900, 'x'), false},
        {parole, false},
        {cinese, false},
        {brevi, false},
    };
    RichTextView view;
    view.resize(300, 200);
    view.show();
    const auto lines = [&](int block) {
        const QTextBlock b = view.document()->findBlockByNumber(block);
        view.document()->documentLayout()->blockBoundingRect(b);
        return b.layout() ? b.layout()->lineCount() : 0;
    };
    const auto wrap = [&] { return view.document()->defaultTextOption().wrapMode(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        const RtfDocument doc = readRtf(rtfBody("Before.\\par " + c.body + "\\par After."));
        view.loadDocument(doc);
        EXPECT_EQ(wrap(), c.anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        EXPECT_GT(lines(1), 1);
        EXPECT_EQ(view.rtfDocument(), doc);
    }

    // In parts: the word is longer than a step of the stepped load.
    const std::string word = std::string(100'000, 'x') + " end";
    view.loadRtfInSlices(rtfBody(word));
    while (view.loading())
        QApplication::processEvents();
    EXPECT_EQ(wrap(), QTextOption::WrapAnywhere);
    EXPECT_EQ(readRtf(view.rtf()), readRtf(rtfBody(word)));

    // After as many paragraphs as make a long document.
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body += "Verse.\\par ";
    body += word;
    view.loadRtfInSlices(rtfBody(body));
    while (view.loading())
        QApplication::processEvents();
    EXPECT_EQ(wrap(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_GT(lines(3000), 1);
    EXPECT_EQ(readRtf(view.rtf()), readRtf(rtfBody(body)));
}

TEST(RichTextView, CharacterUnderAPointOfTheViewport)
{
    RichTextView view;
    view.resize(300, 200);
    view.show();
    view.loadRtf(rtfBody("abc defg\\par hi\\par "));
    view.scrollToLine(0);
    // The middle of character `k`, between the caret places before and after it.
    const auto middle = [&view](int k) {
        QTextCursor before(view.document()), after(view.document());
        before.setPosition(k);
        after.setPosition(k + 1);
        const QRect a = view.cursorRect(before), b = view.cursorRect(after);
        return QPoint((a.left() + b.left()) / 2, a.center().y());
    };
    for (int k : {0, 2, 3, 7, 9, 10})
        EXPECT_EQ(view.characterAt(middle(k)), k) << k;
    // Right of "hi", on the line of "hi", and below the text: no character.
    const QPoint endOfHi = middle(10) + QPoint(60, 0);
    EXPECT_EQ(view.characterAt(endOfHi), -1);
    EXPECT_EQ(view.characterAt(QPoint(middle(9).x(), 190)), -1);
    // The caret stays where it was.
    EXPECT_EQ(view.caretPosition(), 0);
}

TEST(RichTextView, UpdateLockNests)
{
    RichTextView view;
    {
        RichTextView::UpdateLock outer(view);
        {
            RichTextView::UpdateLock inner(view);
            view.loadRtf(rtfBody("x"));
            EXPECT_FALSE(view.updatesEnabled());
        }
        EXPECT_TRUE(view.updatesLocked());
        EXPECT_FALSE(view.updatesEnabled());
    }
    EXPECT_FALSE(view.updatesLocked());
    EXPECT_TRUE(view.updatesEnabled());
    view.unlockUpdates();
    EXPECT_TRUE(view.updatesEnabled());
}

TEST(RichTextView, CopyPutsRtfBesideTheText)
{
    RichTextView view;
    view.loadRtf(rtfBody("uno \\b due\\b0  {\\f5 \xe0}"));
    view.select(4, 9);
    view.copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat("text/rtf"));
    EXPECT_EQ(data->text(), QString::fromUtf16(u"due \uF0E0"));
    const QByteArray rtf = data->data("text/rtf");
    const RtfDocument copied = readRtf(std::string(rtf.constData(), static_cast<size_t>(rtf.size())));
    EXPECT_EQ(copied.plainText(), "due \xe0");
    EXPECT_TRUE(copied.paragraphs[0].runs[0].format.bold);
    EXPECT_EQ(copied.font(copied.paragraphs[0].runs.back().format.font)->name, "Vodevedu");
}

// Pasting a copy of the document's own text takes its RTF, so pictures and font-coded letters
// arrive whole rather than through the HTML beside it.
TEST(RichTextView, PastingOwnSelectionKeepsPicturesAndFontCodedText)
{
    RichTextView view;
    view.loadRtf(readRtfData("word.rtf"));
    view.selectAll();
    view.copy();
    QTextCursor fine = view.textCursor();
    fine.movePosition(QTextCursor::End);
    view.setTextCursor(fine);
    view.paste();
    int immagini = 0;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            immagini += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    EXPECT_EQ(immagini, 6);

    RichTextView coded;
    coded.loadRtf(rtfBody("{\\f5 \xe0}"));
    coded.selectAll();
    coded.copy();
    coded.moveCursor(QTextCursor::End);
    coded.paste();
    EXPECT_EQ(coded.rtfDocument().plainText(), "\xe0\xe0");
}

namespace {

// The text of `doc`, its paragraphs ended by "\n", in the default font.
QString Testo(const RtfDocument& doc)
{
    QString out;
    for (const RtfParagraph& p : doc.paragraphs) {
        if (&p != &doc.paragraphs.front())
            out += '\n';
        for (const RtfRun& r : p.runs)
            out += QString::fromUtf8(r.kind == RtfRunKind::Unicode ? r.text : cp1252ToUtf8(r.text));
    }
    return out.replace(QChar::LineSeparator, '\n');
}

// The longest block of `view` and the joints that start its blocks.
std::pair<int, std::vector<RtfJoint>> Blocks(const RichTextView& view)
{
    int longest = 0;
    std::vector<RtfJoint> joints;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
        longest = std::max(longest, b.length() - 1);
        joints.push_back(jointBefore(b));
    }
    return {longest, joints};
}

}  // namespace

// A paragraph longer than a block may hold comes in several blocks, none longer: joined in place of
// a blank or a line break where it has one, inside the run where it has none. It reads back, as RTF
// and as text, as the paragraph it was, loaded whole or in slices; where the joints took a blank or
// a line break, every character keeps its position. A bullet marks the paragraph once.
TEST(RichTextView, ALongParagraphIsHeldInBlocksOfBoundedLength)
{
    std::string parole, ebraico, righe, alternate;
    for (int i = 0; i < 3000; ++i)
        parole += "word ";
    for (int i = 0; i < 12000; ++i)
        ebraico += "\\u" + std::to_string(1488 + i % 27) + (i % 5 == 4 ? "? " : "?");
    for (int i = 0; i < 9000; ++i)
        righe += "a\\line ";
    for (int i = 0; i < 3000; ++i)
        alternate += "{\\b ab}{\\i cd}";
    const struct {
        std::string body;
        RtfJoint joint;
    } cases[] = {
        {parole, RtfJoint::Blank},    {ebraico, RtfJoint::Blank},
        {righe, RtfJoint::LineBreak}, {std::string(10000, 'x'), RtfJoint::Glued},
        {alternate, RtfJoint::Glued}, {"{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}" + parole, RtfJoint::Blank},
    };
    RichTextView view;
    view.resize(300, 200);
    view.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        const std::string rtf = rtfBody("Before.\\par " + c.body + "\\par After.");
        const RtfDocument doc = readRtf(rtf);
        for (bool slices : {false, true}) {
            SCOPED_TRACE(slices);
            if (slices) {
                view.loadRtfInSlices(rtf);
                while (view.loading())
                    QApplication::processEvents();
            } else {
                view.loadDocument(doc);
            }
            const auto [longest, joints] = Blocks(view);
            EXPECT_LE(longest, kLongestBlock);
            ASSERT_GT(joints.size(), 4u);
            EXPECT_EQ(joints[0], RtfJoint::None);
            EXPECT_EQ(joints[1], RtfJoint::None);
            EXPECT_EQ(joints[2], c.joint);
            EXPECT_EQ(joints.back(), RtfJoint::None);
            EXPECT_EQ(view.rtfDocument(), doc);
            const QString text = Testo(doc);
            EXPECT_EQ(view.plainText(), text);
            const QTextBlock item = view.document()->findBlockByNumber(1);
            EXPECT_EQ(item.textList() != nullptr, doc.paragraphs[1].format.bullet);
            if (item.textList()) {
                EXPECT_EQ(item.textList()->count(), 1);
            }
            if (c.joint != RtfJoint::Glued) {
                EXPECT_EQ(view.document()->characterCount() - 1, text.size());
                EXPECT_EQ(rawText(*view.document()).size(), text.size());
            }
            // A copy for a writer of another format has the paragraphs as blocks.
            const std::unique_ptr<QTextDocument> joined(view.document()->clone());
            joinBlocks(*joined);
            EXPECT_EQ(joined->blockCount(), 3);
            EXPECT_EQ(joined->toPlainText(), QString(text).replace(QChar::LineSeparator, '\n'));
            EXPECT_EQ(joined->findBlockByNumber(1).textList() != nullptr, doc.paragraphs[1].format.bullet);
        }
    }
}

// A joint goes with the edits of the user: Enter in a joined block ends a paragraph there, a joint
// deleted joins its blocks and comes back with undo, and a copy of the whole is the paragraph.
TEST(RichTextView, EditsAcrossJointsKeepTheParagraphs)
{
    std::string parole;
    for (int i = 0; i < 2000; ++i)
        parole += "word ";
    const std::string text = readRtf(rtfBody(parole)).plainText();
    RichTextView view;
    view.loadRtf(rtfBody(parole));
    view.document()->setUndoRedoEnabled(true);
    const QTextBlock second = view.document()->findBlockByNumber(1);
    ASSERT_EQ(jointBefore(second), RtfJoint::Blank);
    const int joint = second.position() - 1;
    ASSERT_EQ(text[static_cast<size_t>(joint)], ' ');
    // What the editor searches has the blank in its place.
    EXPECT_EQ(rawText(*view.document()).mid(joint - 4, 9), QStringLiteral("word word"));

    view.setCaretPosition(joint + 3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    RtfDocument doc = view.rtfDocument();
    ASSERT_EQ(doc.paragraphs.size(), 2u);
    EXPECT_EQ(doc.plainText(), text.substr(0, joint + 3) + "\r\n" + text.substr(joint + 3));
    view.document()->undo();
    EXPECT_EQ(view.rtfDocument().plainText(), text);

    view.setCaretPosition(joint + 1);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&view, &backspace);
    doc = view.rtfDocument();
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_EQ(doc.plainText(), text.substr(0, joint) + text.substr(joint + 1));
    view.document()->undo();
    EXPECT_EQ(jointBefore(view.document()->findBlock(joint + 1)), RtfJoint::Blank);
    EXPECT_EQ(view.rtfDocument().plainText(), text);

    view.selectAll();
    view.copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->text().toStdString(), text);
}

// Plain text pasted or dropped comes as a long paragraph of RTF does, a long line in blocks of
// bounded length, in the caret's format; it reads back unchanged, and one undo takes it away.
TEST(RichTextView, PastedPlainTextIsHeldInBlocksOfBoundedLength)
{
    const QString word(10000, QLatin1Char('x'));
    const struct {
        std::string body;
        int caret;
        QString pasted;
        QString after;
    } cases[] = {
        {"", 0, word, word},
        {"{\\b Before after}", 7, "a\r\n" + word + "\nb\rc", "Before a\n" + word + "\nb\ncafter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caret);
        for (bool drop : {false, true}) {
            SCOPED_TRACE(drop);
            RichTextView view;
            view.resize(300, 200);
            view.show();
            view.loadRtf(rtfBody(c.body));
            view.document()->setUndoRedoEnabled(true);
            const QString before = view.plainText();
            view.setCaretPosition(c.caret);
            auto* data = new QMimeData;
            data->setText(c.pasted);
            if (drop) {
                // Dragged over the caret and let go there, as the system delivers a drop.
                const QPoint at = view.cursorRect().center();
                QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(view.viewport(), &enter);
                QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(view.viewport(), &move);
                QDropEvent event(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(view.viewport(), &event);
                delete data;
            } else {
                QApplication::clipboard()->setMimeData(data);
                view.paste();
            }
            EXPECT_EQ(view.plainText(), c.after);
            EXPECT_LE(Blocks(view).first, kLongestBlock);
            const RtfDocument doc = view.rtfDocument();
            EXPECT_EQ(doc.paragraphs.back().runs.front().format.bold, !c.body.empty());
            view.document()->undo();
            EXPECT_EQ(view.plainText(), before);
        }
    }
}
