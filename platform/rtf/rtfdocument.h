#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An RTF document held as paragraphs of runs. Text is kept as the 8-bit bytes it was written in,
// in the coding of its run's font (Windows-1252, or a symbol-charset font's own coding), so that
// whatever the engine put in comes back byte for byte.
namespace platform {

struct RtfFont {
    int number = 0;
    std::string name;
    int charset = 0;             // 2 is the symbol charset: bytes are glyph numbers of the font
    std::string family = "nil";  // the \f<family> word: nil, roman, swiss, modern, script, decor, tech, bidi

    bool operator==(const RtfFont&) const = default;
};

struct RtfColor {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool automatic = false;  // the empty entry of a colour table: the reader's default colour

    bool operator==(const RtfColor&) const = default;
};

enum class RtfVertical { Normal, Super, Sub };

struct RtfCharFormat {
    int font = 0;   // font number of the font table
    int size = 24;  // half-points
    int color = 0;  // index into the colour table
    bool bold = false;
    bool italic = false;
    bool underline = false;
    RtfVertical vertical = RtfVertical::Normal;
    bool hidden = false;  // \v: kept, not shown
    bool strike = false;
    bool caps = false;       // shown in capitals
    bool smallCaps = false;  // shown in capitals of a smaller size
    int highlight = 0;       // index into the colour table of the background; 0 is none

    bool operator==(const RtfCharFormat&) const = default;
};

enum class RtfAlign { Left, Center, Right, Justify };

// The tab stops of a paragraph, in twips. Copies share one list until one of them changes, so
// that the paragraphs of a long document with the same stops hold them once.
class RtfTabs {
public:
    RtfTabs() = default;
    RtfTabs(std::initializer_list<int> stops) : stops_(std::make_shared<std::vector<int>>(stops)) { }

    bool empty() const { return !stops_ || stops_->empty(); }
    size_t size() const { return stops_ ? stops_->size() : 0; }
    const std::vector<int>& list() const;
    std::vector<int>::const_iterator begin() const { return list().begin(); }
    std::vector<int>::const_iterator end() const { return list().end(); }
    void push_back(int stop);
    // Takes the list of `other` when it holds the same stops.
    void share(const RtfTabs& other);

    bool operator==(const RtfTabs& other) const { return stops_ == other.stops_ || list() == other.list(); }

private:
    std::shared_ptr<std::vector<int>> stops_;
};

struct RtfParaFormat {
    RtfAlign align = RtfAlign::Left;
    int leftIndent = 0;  // twips, as every length below
    int rightIndent = 0;
    int firstIndent = 0;  // may be negative (hanging indent)
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;        // \sl: 0 is single; negative is exact
    bool lineMultiple = false;  // \slmult1
    bool rightToLeft = false;
    bool bullet = false;      // a bulleted list item
    bool hiddenMark = false;  // the paragraph mark is hidden text (\v): with hidden text alone, not shown
    RtfTabs tabs;

    bool operator==(const RtfParaFormat&) const = default;
};

enum class RtfPictureKind { Png, Jpeg, Emf, Wmf, Dib, Bitmap };

struct RtfPicture {
    RtfPictureKind kind = RtfPictureKind::Png;
    int metafileMode = 0;  // the N of \wmetafileN
    int width = 0;         // \picw, \pich: pixels (or metafile units)
    int height = 0;
    int goalWidth = 0;  // \picwgoal, \pichgoal: twips
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
    std::string data;  // the picture's bytes, decoded from hex or \bin

    bool operator==(const RtfPicture&) const = default;
};

enum class RtfRunKind {
    Text,     // `text` holds bytes; '\t' is a tab, '\n' a line break inside the paragraph
    Unicode,  // `text` holds UTF-8 of characters with no byte in the run's font coding
    Picture,  // `picture`
    Object    // `text` holds the whole {\object ...} group as read; `picture` its result, if any
};

struct RtfRun {
    RtfRunKind kind = RtfRunKind::Text;
    RtfCharFormat format;
    std::string text;
    RtfPicture picture;

    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    RtfParaFormat format;
    std::vector<RtfRun> runs;
    // The character format of the paragraph mark, kept for a paragraph without runs: the type it
    // is shown in and that text typed into it takes. Whether the mark is hidden is the format's
    // hiddenMark. The last paragraph has no mark.
    std::optional<RtfCharFormat> mark;

    bool operator==(const RtfParagraph&) const = default;
};

class RtfDocument {
public:
    RtfDocument();

    std::vector<RtfFont> fonts;
    std::vector<RtfColor> colors;
    int defaultFont = 0;
    int defaultLanguage = 0;  // \deflang, 0 when not given
    int defaultTab = 0;       // \deftab, 0 when not given
    // Never empty: a document ends with a paragraph without its own paragraph mark.
    std::vector<RtfParagraph> paragraphs;

    bool operator==(const RtfDocument&) const = default;

    // The font of that number, or null.
    const RtfFont* font(int number) const;
    // The number of a font with that name and charset, adding it to the table when missing.
    int fontNumber(const std::string& name, int charset, const std::string& family = "nil");
    // The index of a colour with those components, adding it to the table when missing.
    int colorIndex(const RtfColor& color);

    bool empty() const;
    // The number of characters: every byte and picture counts one, every paragraph mark too.
    size_t length() const;

    // Appends text to the last paragraph in `format`; CR LF, CR and LF end a paragraph.
    void appendPlainText(const std::string& text, const RtfCharFormat& format);
    // Appends the paragraphs of `other`, its first one continuing the last paragraph here, with
    // its fonts and colours merged into the tables here and its runs renumbered. Gives `format`, a
    // character format of `other`, in the numbers here.
    RtfCharFormat append(const RtfDocument& other, const RtfCharFormat& format);
    // Puts `line` and a paragraph mark before the first paragraph, in `format`.
    void insertLine(const std::string& line, const RtfCharFormat& format);

    // The text with CR LF between paragraphs. A Unicode run gives the bytes of its characters in
    // Windows-1252, "?" for one that has none (a non-breaking hyphen gives "-"); pictures and
    // objects give nothing.
    std::string plainText() const;
};

}  // namespace platform
