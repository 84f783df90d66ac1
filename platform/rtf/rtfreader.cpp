#include "platform/rtf/rtfreader.h"

#include "platform/rtf/rtfcharset.h"
#include "platform/text/codepage.h"
#include "platform/text/cp1252.h"
#include "platform/text/programfonts.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Deeper groups share one state, that of the deepest level kept, each with its own destination: their
// text is read, and the memory for their states stays bounded.
constexpr size_t kMaxDepth = 256;
constexpr int kMaxParameter = 1'000'000'000;
constexpr size_t kMaxWord = 32;
// Enough of a field's instruction for a SYMBOL field, and Word's largest font size in points.
constexpr size_t kMaxInstruction = 256;
constexpr long kMaxPoints = 1638;
// The most bytes of one character of a code page.
constexpr size_t kLongestCharacter = 4;

// ListText: the number or bullet of a list item as shown (\listtext, \pntext), for readers that do not
// number lists themselves. FieldInstruction: a field's instruction (\fldinst), read for a SYMBOL field.
enum class Dest : unsigned char { Text, ListText, Skip, FontTable, ColorTable, Picture, Numbering, FieldInstruction };

struct State {
    Dest dest = Dest::Text;
    RtfCharFormat chr;
    RtfParaFormat para;
    int uc = 1;
    bool listBullet = false;  // the paragraph is a bullet item by {\*\pn\pnlvlblt}, which draws its bullet
    bool fieldShown = false;  // the field's instruction showed its character: its result is not shown
};

bool readsText(Dest dest)
{
    return dest == Dest::Text || dest == Dest::ListText;
}

// Destinations whose content is never shown, named without \*.
bool isSkippedDestination(std::string_view word)
{
    // \nonesttables holds a nested table's text for readers without nested tables.
    static constexpr std::array<std::string_view, 22> kSkipped = {
        "stylesheet", "info",       "header",   "headerl", "headerr",   "headerf",           "footer", "footerl",
        "footerr",    "footerf",    "pntxta",   "pntxtb",  "listtable", "listoverridetable", "revtbl", "filetbl",
        "fldinst",    "nonshppict", "xmlnstbl", "rsidtbl", "objdata",   "nonesttables"};
    return std::find(kSkipped.begin(), kSkipped.end(), word) != kSkipped.end();
}

// Ignorable destinations we read anyway: \ud holds the Unicode text of a \upr.
bool isReadIgnorable(std::string_view word)
{
    return word == "shppict" || word == "fldrslt" || word == "result" || word == "ud";
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class Reader {
public:
    Reader(std::string_view in, bool readObjects) : in_(in), readObjects_(readObjects) { }

    RtfDocument read()
    {
        readParagraphs(SIZE_MAX, SIZE_MAX);
        return std::move(doc_);
    }

    // Reads on until `count` paragraphs are whole (the one being read not counted), `bytes` more
    // bytes are read, or to the end.
    void readParagraphs(size_t count, size_t bytes)
    {
        if (stack_.empty())
            stack_.push_back(State{});
        const size_t until = count == SIZE_MAX ? SIZE_MAX : count + 1;
        const size_t stop = pos_ + std::min(bytes, in_.size() - pos_);
        // A note's paragraphs stand in for the document's while it is read: it is read whole.
        while (pos_ < in_.size() && (noteDepth_ != 0 || (pos_ < stop && doc_.paragraphs.size() < until))) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                closeGroup();
            } else if (c == '\\') {
                control();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                uprNext_ = false;
                if (!skipFallback())
                    encodedByte(static_cast<unsigned char>(c));
            }
        }
        if (pos_ < in_.size())
            return;
        flushPending();
        if (noteDepth_ != 0)
            endNote();
        if (!listText_.empty())
            showListText(currentParagraph());
        if (stack_.size() > 1)
            endFormat_ = state().chr;
        // Notes that end the document come after its last paragraph, which gets a mark then.
        if (!notes_.empty())
            markEmpty(doc_.paragraphs.back(), endFormat_);
        for (RtfParagraph& note : std::exchange(notes_, {}))
            doc_.paragraphs.push_back(std::move(note));
        // The last paragraph has no mark of its own: that of a note's last paragraph, hidden in the
        // note, is gone when the note ends the document.
        if (!doc_.paragraphs.empty()) {
            doc_.paragraphs.back().format.hiddenMark = false;
            doc_.paragraphs.back().mark.reset();
        }
        finishFont();
        whole_ = stack_.size() <= 1;
        atEnd_ = true;
    }

    bool whole() const { return whole_; }
    bool atEnd() const { return atEnd_; }
    size_t position() const { return pos_; }
    const RtfCharFormat& endFormat() const { return endFormat_; }
    RtfDocument& document() { return doc_; }
    const RtfDocument& document() const { return doc_; }
    // Counts the changes to the font and colour tables, which the shown text depends on.
    size_t tableChanges() const { return tableChanges_; }

private:
    State& state() { return stack_.back(); }

    void openGroup()
    {
        flushPending();
        fallback_ = 0;
        groupStart_ = pos_ - 1;
        atGroupStart_ = true;
        ignorable_ = false;
        if (stack_.size() >= kMaxDepth) {
            if (overflow_.empty())
                stack_.push_back(state());
            overflow_.push_back(state().dest);
        } else {
            stack_.push_back(state());
        }
        // The text of \upr{...}{\*\ud{...}} for readers without Unicode: the \ud group gives it.
        if (std::exchange(uprNext_, false))
            state().dest = Dest::Skip;
    }

    void closeGroup()
    {
        flushPending();
        fallback_ = 0;
        atGroupStart_ = false;
        uprNext_ = false;
        if (stack_.size() <= 1)
            return;  // a stray brace
        const Dest closing = state().dest;
        if (stack_.size() == 2)
            endFormat_ = state().chr;
        popGroup();
        if (noteDepth_ != 0 && depth() < noteDepth_)
            endNote();
        // The document ends with its group: what follows (a NUL some writers add) is none of it.
        if (stack_.size() == 1)
            pos_ = in_.size();
        if (closing == Dest::FontTable)
            finishFont();
        if (closing == Dest::Picture && state().dest != Dest::Picture)
            finishPicture();
        if (closing == Dest::FieldInstruction && state().dest != Dest::FieldInstruction && readsText(state().dest))
            state().fieldShown = symbolField(fieldInstruction_);
        // A bullet item by the old form draws its bullet: the bullet as text would show it twice.
        if (closing == Dest::ListText && state().dest != Dest::ListText && state().listBullet)
            listText_.clear();
        if (closing == Dest::Numbering && state().dest != Dest::Numbering && bulletSeen_) {
            bulletSeen_ = false;
            setBullet();
        }
    }

    size_t depth() const { return stack_.size() + overflow_.size(); }

    // A footnote or endnote is read into paragraphs of its own, shown after the paragraph that refers
    // to it: its text is kept, and written back as text.
    void beginNote()
    {
        noteDepth_ = depth();
        heldParagraphs_ = std::exchange(doc_.paragraphs, {RtfParagraph{state().para, {}, {}}});
        heldParaDirty_ = paraDirty_;
    }

    void endNote()
    {
        flushPending();
        if (!listText_.empty())
            showListText(currentParagraph());
        noteDepth_ = 0;
        std::vector<RtfParagraph> note = std::exchange(doc_.paragraphs, std::move(heldParagraphs_));
        if (note.size() > 1 && note.back().runs.empty())
            note.pop_back();
        // Paragraphs follow the note's last one, which gets a mark then.
        for (RtfParagraph& p : note) {
            markEmpty(p, state().chr);
            notes_.push_back(std::move(p));
        }
        paraDirty_ = heldParaDirty_;
    }

    // The number of a note as its mark shows it: the next one in the text, the note's own in the note.
    void noteMark()
    {
        if (noteDepth_ == 0)
            ++noteNumber_;
        for (const char c : std::to_string(noteNumber_))
            byte(static_cast<unsigned char>(c));
    }

    // Back to the state of the enclosing group; past the bound, the shared state takes its destination.
    void popGroup()
    {
        paraDirty_ = true;
        if (overflow_.empty()) {
            stack_.pop_back();
            return;
        }
        const Dest enclosing = overflow_.back();
        overflow_.pop_back();
        stack_.pop_back();
        if (overflow_.empty())
            return;
        stack_.push_back(stack_.back());
        state().dest = enclosing;
    }

    // A paragraph is a bullet item by {\*\pn\pnlvlblt ...} of the old form or by \ls of lists.
    void setBullet()
    {
        listText_.clear();
        state().listBullet = true;
        state().para.bullet = true;
        doc_.paragraphs.back().format = state().para;
        paraDirty_ = false;
    }

    // True when the next character is the fallback of a \u and so is dropped.
    bool skipFallback()
    {
        if (fallback_ == 0)
            return false;
        --fallback_;
        return true;
    }

    void control()
    {
        ++pos_;
        uprNext_ = false;
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!isLetter(c)) {
            symbol(c);
            return;
        }
        flushPending();
        const size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view word = in_.substr(start, std::min(pos_ - start, kMaxWord));
        bool hasParameter = false;
        int parameter = 0;
        readParameter(hasParameter, parameter);
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        if (word == "bin") {
            binary(hasParameter ? parameter : 0);
            return;
        }
        if (skipFallback())
            return;
        const bool first = atGroupStart_;
        atGroupStart_ = false;
        if (first && destination(word))
            return;
        if (ignorable_ && first)
            return;
        keyword(word, hasParameter, parameter);
    }

    void readParameter(bool& has, int& value)
    {
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int64_t v = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            has = true;
            v = std::min<int64_t>(v * 10 + (in_[pos_] - '0'), kMaxParameter);
            ++pos_;
        }
        value = static_cast<int>(negative ? -v : v);
    }

    void symbol(char c)
    {
        ++pos_;
        if (c == '\'') {
            const int hi = pos_ < in_.size() ? hexValue(in_[pos_]) : -1;
            const int lo = pos_ + 1 < in_.size() ? hexValue(in_[pos_ + 1]) : -1;
            if (hi < 0 || lo < 0)
                return;
            pos_ += 2;
            if (skipFallback())
                return;
            // An escaped byte of a font name is part of the name, even a ";".
            if (state().dest == Dest::FontTable) {
                if (fontOpen_)
                    font_.name += static_cast<char>(hi * 16 + lo);
                return;
            }
            encodedByte(static_cast<unsigned char>(hi * 16 + lo));
            return;
        }
        // An escaped brace or backslash may be the second byte of a two-byte character.
        if (c != '\\' && c != '{' && c != '}')
            flushPending();
        if (c == '*') {
            ignorable_ = atGroupStart_;
            return;
        }
        atGroupStart_ = false;
        if (skipFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            encodedByte(static_cast<unsigned char>(c));
            break;
        case '~':
            windowsByte(0xA0);
            break;
        case '_':
            // The non-breaking hyphen, kept as itself so that it is written back as it came.
            if (readsText(state().dest))
                character(kNonBreakingHyphen);
            else
                byte('-');
            break;
        case '-':
            // The optional hyphen, kept as itself: shown where a line breaks at it.
            if (readsText(state().dest))
                softHyphen();
            break;
        case '\r':
        case '\n':
            keyword("par", false, 0);
            break;
        default:
            break;  // \| \: and unknown symbols
        }
    }

    // The first word of a group: true when it named a destination and was dealt with.
    bool destination(std::string_view word)
    {
        State& s = state();
        if (s.dest == Dest::Skip)
            return true;
        if (word == "fonttbl") {
            // Fonts come before the text: a table after it could change what its bytes meant.
            s.dest = textSeen_ ? Dest::Skip : Dest::FontTable;
        } else if (word == "colortbl") {
            s.dest = Dest::ColorTable;
            color_ = {};
            colorHasComponent_ = false;
        } else if (word == "footnote" && s.dest == Dest::Text) {
            if (noteDepth_ == 0)
                beginNote();
        } else if ((word == "listtext" || word == "pntext") && readsText(s.dest)) {
            s.dest = Dest::ListText;
        } else if (word == "pict" && readsText(s.dest)) {
            s.dest = Dest::Picture;
            picture_ = RtfPicture{};
            hexHigh_ = -1;
        } else if (word == "pn" && s.dest == Dest::Text) {
            s.dest = Dest::Numbering;
            bulletSeen_ = false;
        } else if (word == "object" && readObjects_ && s.dest == Dest::Text) {
            object();
        } else if (word == "fldinst" && readsText(s.dest)) {
            s.dest = Dest::FieldInstruction;
            fieldInstruction_.clear();
        } else if (word == "fldrslt" && s.fieldShown) {
            s.fieldShown = false;
            s.dest = Dest::Skip;
        } else if (isSkippedDestination(word) || (ignorable_ && !isReadIgnorable(word))) {
            s.dest = Dest::Skip;
        } else {
            return false;
        }
        return true;
    }

    // Keeps the whole object group as it stands and shows the picture of its result. An object
    // cut short by the end of the input is damaged and dropped.
    void object()
    {
        const size_t end = groupEnd(groupStart_);
        if (end == std::string_view::npos) {
            state().dest = Dest::Skip;
            return;
        }
        const std::string_view raw = in_.substr(groupStart_, end - groupStart_);
        const RtfDocument inner = Reader(raw, false).read();
        RtfRun run{RtfRunKind::Object, state().chr, std::string(raw), {}};
        for (const RtfParagraph& p : inner.paragraphs) {
            for (const RtfRun& r : p.runs) {
                if (r.kind == RtfRunKind::Picture && run.picture.data.empty())
                    run.picture = r.picture;
            }
        }
        addRun(std::move(run));
        pos_ = end;
        popGroup();
    }

    // Where the group opened at `start` ends (past its brace); npos when it does not end.
    size_t groupEnd(size_t start) const
    {
        size_t depth = 0;
        size_t p = start;
        while (p < in_.size()) {
            const char c = in_[p];
            if (c == '{') {
                ++depth;
                ++p;
            } else if (c == '}') {
                ++p;
                if (--depth == 0)
                    return p;
            } else if (c == '\\') {
                p = skipControl(p);
            } else {
                ++p;
            }
        }
        return std::string_view::npos;
    }

    // Past the control word or symbol at `p`, and past the data of a \bin.
    size_t skipControl(size_t p) const
    {
        ++p;
        if (p >= in_.size())
            return p;
        if (!isLetter(in_[p]))
            return p + 1;
        const size_t start = p;
        while (p < in_.size() && isLetter(in_[p]))
            ++p;
        const bool bin = in_.substr(start, p - start) == "bin";
        int64_t n = 0;
        bool negative = p < in_.size() && in_[p] == '-';
        if (negative)
            ++p;
        while (p < in_.size() && isDigit(in_[p])) {
            n = std::min<int64_t>(n * 10 + (in_[p] - '0'), kMaxParameter);
            ++p;
        }
        if (p < in_.size() && in_[p] == ' ')
            ++p;
        if (bin && !negative)
            p += static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(in_.size() - p)));
        return p;
    }

    void binary(int count)
    {
        if (count <= 0)
            return;
        const size_t n = std::min(static_cast<size_t>(count), in_.size() - pos_);
        if (state().dest == Dest::Picture)
            picture_.data.append(in_.substr(pos_, n));
        pos_ += n;
    }

    void keyword(std::string_view w, bool has, int n)
    {
        State& s = state();
        switch (s.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            fontKeyword(w, n);
            return;
        case Dest::ColorTable:
            colorKeyword(w, n);
            return;
        case Dest::Picture:
            pictureKeyword(w, n);
            return;
        case Dest::Numbering:
            if (w == "pnlvlblt")
                bulletSeen_ = true;
            return;
        case Dest::FieldInstruction:
            // A field's switches (\f, \s ...) come as control words where the backslash is not doubled.
            if (!has && w.size() == 1)
                instructionText("\\" + std::string(w) + " ");
            return;
        case Dest::Text:
        case Dest::ListText:
            break;
        }
        if (w == "uc") {
            s.uc = std::clamp(n, 0, 16);
        } else if (w == "u") {
            unicode(n);
        } else if (charKeyword(w, has, n) || paraKeyword(w, n) || specialCharacter(w)) {
            return;
        } else if (w == "deff") {
            doc_.defaultFont = n;
            s.chr.font = n;
            highestFont_ = std::max(highestFont_, n);
        } else if (w == "chftn") {
            noteMark();
        } else if (w == "ansicpg") {
            setCodePage(n > 0 && n < 65536 ? n : 1252);
        } else if (w == "ansi") {
            setCodePage(1252);
        } else if (w == "mac") {
            setCodePage(10000);
        } else if (w == "pc") {
            setCodePage(437);
        } else if (w == "pca") {
            setCodePage(850);
        } else if (w == "deflang") {
            doc_.defaultLanguage = std::max(n, 0);
        } else if (w == "deftab") {
            doc_.defaultTab = std::max(n, 0);
        } else if (w == "upr") {
            uprNext_ = true;
        } else if (w == "field") {
            s.fieldShown = false;
        }
    }

    bool charKeyword(std::string_view w, bool has, int n)
    {
        RtfCharFormat& f = state().chr;
        const bool on = !has || n != 0;
        if (w == "plain") {
            f = RtfCharFormat{};
            f.font = doc_.defaultFont;
        } else if (w == "f") {
            f.font = n;
            highestFont_ = std::max(highestFont_, n);
        } else if (w == "fs") {
            f.size = has && n > 0 ? n : 24;
        } else if (w == "cf") {
            f.color = std::max(n, 0);
        } else if (w == "b") {
            f.bold = on;
        } else if (w == "i") {
            f.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" ||
                   w == "ulwave" || w == "uldashd" || w == "uldashdd" || w == "ulhwave" || w == "ulldash") {
            f.underline = on;
        } else if (w == "ulnone") {
            f.underline = false;
        } else if (w == "v") {
            f.hidden = on;
        } else if (w == "strike" || w == "striked") {
            f.strike = on;
        } else if (w == "caps") {
            f.caps = on;
        } else if (w == "scaps") {
            f.smallCaps = on;
        } else if (w == "highlight") {
            f.highlight = std::max(n, 0);
        } else if (w == "super") {
            f.vertical = RtfVertical::Super;
        } else if (w == "sub") {
            f.vertical = RtfVertical::Sub;
        } else if (w == "nosupersub") {
            f.vertical = RtfVertical::Normal;
        } else {
            return false;
        }
        return true;
    }

    bool paraKeyword(std::string_view w, int n)
    {
        RtfParaFormat& f = state().para;
        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            endParagraph();
            return true;
        }
        if (w == "line") {
            byte('\n');
            return true;
        }
        if (w == "tab" || w == "cell" || w == "nestcell") {
            byte('\t');
            return true;
        }
        if (w == "pard") {
            f = RtfParaFormat{};
            state().listBullet = false;
        } else if (w == "ql") {
            f.align = RtfAlign::Left;
        } else if (w == "qc") {
            f.align = RtfAlign::Center;
        } else if (w == "qr") {
            f.align = RtfAlign::Right;
        } else if (w == "qj") {
            f.align = RtfAlign::Justify;
        } else if (w == "li") {
            f.leftIndent = n;
        } else if (w == "ri") {
            f.rightIndent = n;
        } else if (w == "fi") {
            f.firstIndent = n;
        } else if (w == "sb") {
            f.spaceBefore = n;
        } else if (w == "sa") {
            f.spaceAfter = n;
        } else if (w == "sl") {
            f.lineSpacing = n;
        } else if (w == "slmult") {
            f.lineMultiple = n != 0;
        } else if (w == "rtlpar") {
            f.rightToLeft = true;
        } else if (w == "ltrpar") {
            f.rightToLeft = false;
        } else if (w == "tx") {
            if (f.tabs.size() < 64)
                f.tabs.push_back(n);
        } else if (w == "ls") {
            // An item whose number or bullet came as text shows that text, not a bullet of its own.
            f.bullet = n > 0 && listText_.empty() && !listTextShown_;
        } else {
            return false;
        }
        // A paragraph takes the properties in force when it ends, or at the end of the input.
        doc_.paragraphs.back().format = f;
        paraDirty_ = false;
        return true;
    }

    bool specialCharacter(std::string_view w)
    {
        struct Special {
            std::string_view word;
            unsigned char byte;
        };
        static constexpr std::array<Special, 10> kSpecial = {{{"emdash", 0x97},
                                                              {"endash", 0x96},
                                                              {"bullet", 0x95},
                                                              {"lquote", 0x91},
                                                              {"rquote", 0x92},
                                                              {"ldblquote", 0x93},
                                                              {"rdblquote", 0x94},
                                                              {"emspace", ' '},
                                                              {"enspace", ' '},
                                                              {"qmspace", ' '}}};
        for (const Special& s : kSpecial) {
            if (s.word == w) {
                windowsByte(s.byte);
                return true;
            }
        }
        return false;
    }

    void fontKeyword(std::string_view w, int n)
    {
        if (w == "f") {
            finishFont();
            font_ = RtfFont{};
            font_.number = n;
            fontOpen_ = true;
            fontCharsetGiven_ = false;
        } else if (w == "fcharset") {
            font_.charset = n;
            fontCharsetGiven_ = true;
        } else if (w.size() > 1 && w[0] == 'f' &&
                   (w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" || w == "fscript" ||
                    w == "fdecor" || w == "ftech" || w == "fbidi")) {
            font_.family = std::string(w.substr(1));
        }
    }

    void finishFont()
    {
        if (!fontOpen_)
            return;
        fontOpen_ = false;
        while (!font_.name.empty() && font_.name.back() == ' ')
            font_.name.pop_back();
        const bool symbol = isSymbolFontName(font_.name);
        if (symbol)
            font_.charset = 2;
        // A font without a charset of its own is in the document's code page, as one of the default
        // charset (1) is.
        charsets_[font_.number] = rtfReadCharset(fontCharsetGiven_ || symbol ? font_.charset : 1);
        decoderKnown_ = false;
        ++tableChanges_;
        // A number given twice keeps its first place in the table and takes the later font.
        const auto [at, added] = fontIndex_.try_emplace(font_.number, doc_.fonts.size());
        if (added)
            doc_.fonts.push_back(font_);
        else
            doc_.fonts[at->second] = font_;
    }

    void colorKeyword(std::string_view w, int n)
    {
        const int v = std::clamp(n, 0, 255);
        if (w == "red")
            color_.red = v;
        else if (w == "green")
            color_.green = v;
        else if (w == "blue")
            color_.blue = v;
        else
            return;
        colorHasComponent_ = true;
    }

    void pictureKeyword(std::string_view w, int n)
    {
        RtfPicture& p = picture_;
        if (w == "pngblip" || w == "jpegblip" || w == "emfblip" || w == "dibitmap" || w == "wbitmap")
            p.metafileMode = 0;
        if (w == "pngblip")
            p.kind = RtfPictureKind::Png;
        else if (w == "jpegblip")
            p.kind = RtfPictureKind::Jpeg;
        else if (w == "emfblip")
            p.kind = RtfPictureKind::Emf;
        else if (w == "wmetafile") {
            p.kind = RtfPictureKind::Wmf;
            p.metafileMode = n;
        } else if (w == "dibitmap")
            p.kind = RtfPictureKind::Dib;
        else if (w == "wbitmap")
            p.kind = RtfPictureKind::Bitmap;
        else if (w == "picw")
            p.width = n;
        else if (w == "pich")
            p.height = n;
        else if (w == "picwgoal")
            p.goalWidth = n;
        else if (w == "pichgoal")
            p.goalHeight = n;
        else if (w == "picscalex")
            p.scaleX = n;
        else if (w == "picscaley")
            p.scaleY = n;
    }

    void finishPicture()
    {
        addRun(RtfRun{RtfRunKind::Picture, state().chr, {}, std::move(picture_)});
        picture_ = RtfPicture{};
    }

    void unicode(int n)
    {
        fallback_ = state().uc;
        char32_t cp = static_cast<char32_t>(n < 0 ? n + 65536 : n) & 0xFFFF;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            highSurrogate_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (highSurrogate_ == 0)
                return;
            cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
        }
        highSurrogate_ = 0;
        character(cp);
    }

    // The charset whose rules the current font's bytes follow (rtfReadCharset); a font missing from the
    // table is in the document's code page.
    int fontCharset() const
    {
        const auto found = charsets_.find(stack_.back().chr.font);
        return found != charsets_.end() ? found->second : 1;
    }

    // A character of the text: a byte where the font's coding has one, else Unicode.
    void character(char32_t cp)
    {
        const int charset = fontCharset();
        const bool symbol = charset == 2;
        if (symbol && cp >= 0xF000 && cp <= 0xF0FF) {
            byte(static_cast<unsigned char>(cp - 0xF000));
            return;
        }
        // Bytes of a font of another code page mean other characters: those stay Unicode.
        const int b = symbol ? (cp < 256 ? static_cast<int>(cp) : -1) : charset <= 1 ? unicodeToCp1252(cp) : -1;
        if (b >= 0)
            byte(static_cast<unsigned char>(b));
        else
            unicodeCharacter(cp);
    }

    void unicodeCharacter(char32_t cp)
    {
        std::string utf8;
        appendUtf8(utf8, cp);
        addRun(RtfRun{RtfRunKind::Unicode, state().chr, std::move(utf8), {}});
    }

    // The optional hyphen: its Windows-1252 byte in a font whose bytes are Windows-1252 as the reader
    // gives them, else the character; in a symbol font or one of the program's the byte is another.
    void softHyphen()
    {
        const auto at = fontIndex_.find(state().chr.font);
        const bool programs = at != fontIndex_.end() && programFont(doc_.fonts[at->second].name) != ProgramFont::None;
        if (fontCharset() <= 1 && !programs)
            byte(kSoftHyphen);
        else
            unicodeCharacter(kSoftHyphen);
    }

    void setCodePage(int codePage)
    {
        codePage_ = codePage;
        decoderKnown_ = false;
    }

    // The decoder of the bytes of the current font; null where its bytes stay as they are: Windows-1252,
    // the program's own fonts and the fonts that show their bytes themselves. ANSI (charset 0) is
    // Windows-1252 whatever the document's code page; the default charset (1), a font without a
    // charset of its own and one missing from the table are in the document's code page.
    const CodePageDecoder* decoder()
    {
        const int font = state().chr.font;
        if (decoderKnown_ && decoderFont_ == font)
            return decoder_;
        decoderKnown_ = true;
        decoderFont_ = font;
        decoder_ = nullptr;
        if (const auto at = fontIndex_.find(font);
            at != fontIndex_.end() && programFont(doc_.fonts[at->second].name) != ProgramFont::None)
            return nullptr;
        const int charset = fontCharset();
        const int codePage = charset == 0 ? 1252 : charset == 1 ? codePage_ : rtfCharsetCodePage(charset);
        if (codePage <= 0 || codePage == 1252)
            return nullptr;
        std::unique_ptr<CodePageDecoder>& d = decoders_[codePage];
        if (!d)
            d = std::make_unique<CodePageDecoder>(codePage);
        decoder_ = d->valid() ? d.get() : nullptr;
        return decoder_;
    }

    // A byte of the text in the coding of its font: the bytes of a code page other than
    // Windows-1252 become the characters they stand for, two bytes of a two-byte character together.
    void encodedByte(unsigned char b)
    {
        if (pending_.empty() && b < 0x80) {
            byte(b);
            return;
        }
        const CodePageDecoder* d = readsText(state().dest) ? decoder() : nullptr;
        if (!d) {
            flushPending();
            byte(b);
            return;
        }
        pending_ += static_cast<char>(b);
        while (!pending_.empty()) {
            std::u32string characters;
            const CodePageDecoder::Result result = d->decode(pending_, characters);
            if (result == CodePageDecoder::Result::Incomplete && pending_.size() < kLongestCharacter)
                return;
            if (result == CodePageDecoder::Result::Characters) {
                pending_.clear();
                for (char32_t c : characters)
                    character(c);
                return;
            }
            // No character of the code page: its first byte is taken alone, the next may begin one.
            const auto first = static_cast<unsigned char>(pending_.front());
            pending_.erase(0, 1);
            windowsByte(first);
        }
    }

    // The bytes of a character that something else cut short are taken alone.
    void flushPending()
    {
        for (const char c : std::exchange(pending_, std::string()))
            windowsByte(static_cast<unsigned char>(c));
    }

    // A byte that stands for its Windows-1252 character (\emdash, \~, or a byte that is no character
    // of its font's code page). In a font whose bytes are decoded it is that character: as a byte it
    // would read back as another, with the bytes that follow it.
    void windowsByte(unsigned char b)
    {
        if (readsText(state().dest) && decoder())
            character(cp1252ToUnicode(b));
        else
            byte(b);
    }

    void byte(unsigned char b)
    {
        atGroupStart_ = false;
        State& s = state();
        switch (s.dest) {
        case Dest::Text:
        case Dest::ListText:
            addText(static_cast<char>(b));
            return;
        case Dest::FontTable:
            if (b == ';')
                finishFont();
            else if (fontOpen_)
                font_.name += static_cast<char>(b);
            return;
        case Dest::ColorTable:
            if (b == ';') {
                color_.automatic = !colorHasComponent_;
                doc_.colors.push_back(color_);
                ++tableChanges_;
                color_ = {};
                colorHasComponent_ = false;
            }
            return;
        case Dest::Picture: {
            const int v = hexValue(static_cast<char>(b));
            if (v < 0)
                return;
            if (hexHigh_ < 0) {
                hexHigh_ = v;
            } else {
                picture_.data += static_cast<char>(hexHigh_ * 16 + v);
                hexHigh_ = -1;
            }
            return;
        }
        case Dest::FieldInstruction:
            instructionText(std::string(1, static_cast<char>(b)));
            return;
        case Dest::Skip:
        case Dest::Numbering:
            return;
        }
    }

    void instructionText(const std::string& text)
    {
        if (fieldInstruction_.size() + text.size() <= kMaxInstruction)
            fieldInstruction_ += text;
    }

    // A SYMBOL field (Word's Insert Symbol), SYMBOL code [\f "font"] [\s points] [\a \u \h ...]: its
    // character in its font, which is a symbol font as a font named there always is. True when it
    // was shown; a field whose code or size is out of range shows its result instead.
    bool symbolField(std::string_view instruction)
    {
        const std::vector<std::string> words = instructionWords(instruction);
        if (words.size() < 2 || !equalsIgnoringCase(words[0], "SYMBOL"))
            return false;
        // A control character, as a symbol font's private-use one, would be a tab or a line's end.
        const long code = fieldNumber(words[1]);
        const bool control = code < 0x20 || (code >= 0xF000 && code < 0xF020);
        if (control || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        std::string fontName;
        int size = 0;
        for (size_t i = 2; i + 1 < words.size(); ++i) {
            if (equalsIgnoringCase(words[i], "\\f")) {
                // Blanks around it are not of the name, as in a font table.
                fontName = words[++i];
                fontName.erase(0, fontName.find_first_not_of(' '));
                fontName.erase(fontName.find_last_not_of(' ') + 1);
            } else if (equalsIgnoringCase(words[i], "\\s")) {
                const long points = fieldNumber(words[++i]);
                if (points < 1 || points > kMaxPoints)
                    return false;
                size = static_cast<int>(points) * 2;
            }
        }
        RtfCharFormat& chr = state().chr;
        const RtfCharFormat kept = chr;
        if (fontName.empty()) {
            if (const auto at = fontIndex_.find(chr.font); at != fontIndex_.end())
                fontName = doc_.fonts[at->second].name;
        }
        if (!fontName.empty())
            chr.font = symbolFont(fontName);
        if (size > 0)
            chr.size = size;
        character(static_cast<char32_t>(code));
        chr = kept;
        return true;
    }

    // The words of a field's instruction; a word in quotes may hold blanks.
    static std::vector<std::string> instructionWords(std::string_view text)
    {
        std::vector<std::string> words;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == ' ' || text[i] == '\t') {
                ++i;
                continue;
            }
            const bool quoted = text[i] == '"';
            const size_t start = quoted ? i + 1 : i;
            const size_t end = quoted ? text.find('"', start) : text.find_first_of(" \t", start);
            const size_t stop = end == std::string_view::npos ? text.size() : end;
            words.emplace_back(text.substr(start, stop - start));
            i = quoted && stop < text.size() ? stop + 1 : stop;
        }
        return words;
    }

    // A number of a field, decimal or hexadecimal after "0x"; -1 when it is none or past the largest
    // character.
    static long fieldNumber(std::string_view word)
    {
        const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
        if (hex)
            word.remove_prefix(2);
        if (word.empty())
            return -1;
        long value = 0;
        for (const char c : word) {
            const int digit = hex ? hexValue(c) : isDigit(c) ? c - '0' : -1;
            if (digit < 0)
                return -1;
            value = value * (hex ? 16 : 10) + digit;
            if (value > 0x10FFFF)
                return -1;
        }
        return value;
    }

    static bool equalsIgnoringCase(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   const auto lower = [](char c) {
                       return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
                   };
                   return lower(x) == lower(y);
               });
    }

    // The number of the symbol-charset font of that name, added to the table when missing under a
    // number no text took before: text in a font missing from the table stays in it.
    int symbolFont(const std::string& name)
    {
        int number = highestFont_;
        for (const RtfFont& f : doc_.fonts) {
            if (f.name == name && f.charset == 2)
                return f.number;
            number = std::max(number, f.number);
        }
        ++number;
        highestFont_ = number;
        fontIndex_[number] = doc_.fonts.size();
        doc_.fonts.push_back(RtfFont{number, name, 2, "nil"});
        charsets_[number] = 2;
        decoderKnown_ = false;
        ++tableChanges_;
        return number;
    }

    // The paragraph being read takes the properties in force when its text comes.
    RtfParagraph& currentParagraph()
    {
        textSeen_ = true;
        RtfParagraph& p = doc_.paragraphs.back();
        if (paraDirty_) {
            p.format = state().para;
            paraDirty_ = false;
        }
        return p;
    }

    // Where text goes: the list text being read, or the paragraph, after the list text before it.
    std::vector<RtfRun>& runs()
    {
        if (state().dest == Dest::ListText)
            return listText_;
        RtfParagraph& p = currentParagraph();
        showListText(p);
        return p.runs;
    }

    void showListText(RtfParagraph& p)
    {
        if (listText_.empty())
            return;
        listTextShown_ = true;
        for (RtfRun& run : std::exchange(listText_, {}))
            appendRun(p.runs, std::move(run));
    }

    static void appendRun(std::vector<RtfRun>& runs, RtfRun run)
    {
        const bool text = run.kind == RtfRunKind::Text || run.kind == RtfRunKind::Unicode;
        if (text && !runs.empty() && runs.back().kind == run.kind && runs.back().format == run.format) {
            runs.back().text += run.text;
            return;
        }
        runs.push_back(std::move(run));
    }

    void addText(char c)
    {
        std::vector<RtfRun>& to = runs();
        if (!to.empty()) {
            RtfRun& last = to.back();
            if (last.kind == RtfRunKind::Text && last.format == state().chr) {
                last.text += c;
                return;
            }
        }
        to.push_back(RtfRun{RtfRunKind::Text, state().chr, std::string(1, c), {}});
    }

    void addRun(RtfRun run) { appendRun(runs(), std::move(run)); }

    // An empty paragraph is shown in the format its mark has.
    void markEmpty(RtfParagraph& paragraph, const RtfCharFormat& format)
    {
        if (!paragraph.runs.empty() || paragraph.mark)
            return;
        paragraph.mark = format;
        paragraph.mark->hidden = false;
    }

    void endParagraph()
    {
        if (!listText_.empty())
            showListText(currentParagraph());
        listTextShown_ = false;
        RtfParagraph& paragraph = doc_.paragraphs.back();
        RtfParaFormat& ended = paragraph.format;
        ended = state().para;
        ended.hiddenMark = state().chr.hidden;
        markEmpty(paragraph, state().chr);
        // Paragraph after paragraph with the same stops holds one list of them.
        ended.tabs.share(lastTabs_);
        lastTabs_ = ended.tabs;
        if (noteDepth_ == 0) {
            for (RtfParagraph& note : std::exchange(notes_, {}))
                doc_.paragraphs.push_back(std::move(note));
        }
        doc_.paragraphs.push_back(RtfParagraph{state().para, {}, {}});
        paraDirty_ = false;
    }

    std::string_view in_;
    bool readObjects_;
    size_t pos_ = 0;
    std::vector<State> stack_;
    std::vector<Dest> overflow_;  // for each group past the bound, the destination of the one around it
    size_t groupStart_ = 0;
    bool atGroupStart_ = false;
    bool ignorable_ = false;
    int fallback_ = 0;
    bool uprNext_ = false;  // the next group is the text of a \upr for readers without Unicode
    char32_t highSurrogate_ = 0;
    RtfDocument doc_;
    RtfFont font_;
    bool fontOpen_ = false;
    bool fontCharsetGiven_ = false;  // the font being read has a \fcharset
    int highestFont_ = 0;            // the highest font number text took, from 0 before any \f
    std::unordered_map<int, int> charsets_;
    int codePage_ = 1252;
    std::unordered_map<int, std::unique_ptr<CodePageDecoder>> decoders_;
    bool decoderKnown_ = false;
    int decoderFont_ = 0;
    const CodePageDecoder* decoder_ = nullptr;
    std::string pending_;           // the first bytes of a character of several
    std::string fieldInstruction_;  // of the field being read
    std::unordered_map<int, size_t> fontIndex_;
    RtfTabs lastTabs_;  // font number -> its place in doc_.fonts
    RtfColor color_;
    bool colorHasComponent_ = false;
    RtfPicture picture_;
    int hexHigh_ = -1;
    bool paraDirty_ = false;
    bool textSeen_ = false;
    bool bulletSeen_ = false;
    size_t noteDepth_ = 0;                      // the depth of the note's group while a note is read
    std::vector<RtfParagraph> heldParagraphs_;  // the document's paragraphs meanwhile
    bool heldParaDirty_ = false;
    std::vector<RtfParagraph> notes_;  // notes to show after the paragraph being read
    int noteNumber_ = 0;
    std::vector<RtfRun> listText_;  // the number or bullet of the next list item, as text
    bool listTextShown_ = false;    // the paragraph shows its number or bullet as text
    bool whole_ = false;
    bool atEnd_ = false;
    RtfCharFormat endFormat_;
    size_t tableChanges_ = 0;
};

}  // namespace

struct RtfParagraphReader::Impl {
    explicit Impl(std::string&& t) : text(std::move(t)), reader(text, true) { }
    std::string text;
    Reader reader;
};

RtfParagraphReader::RtfParagraphReader(std::string text)
{
    if (isRtf(text)) {
        rtf_ = std::make_unique<Impl>(std::move(text));
        return;
    }
    plain_.appendPlainText(text, RtfCharFormat{});
}

RtfParagraphReader::~RtfParagraphReader() = default;

std::vector<RtfParagraph> RtfParagraphReader::next(size_t count)
{
    bool part = false;
    return next(count, SIZE_MAX, part);
}

std::vector<RtfParagraph> RtfParagraphReader::next(size_t count, size_t bytes, bool& part)
{
    RtfDocument& doc = rtf_ ? rtf_->reader.document() : plain_;
    if (rtf_)
        rtf_->reader.readParagraphs(count, bytes);
    // All but the paragraph being read are whole; at the end that one is too. A paragraph end may
    // bring more (the notes it refers to): those beyond `count` wait for the next call.
    const bool read = !rtf_ || rtf_->reader.atEnd();
    auto last = doc.paragraphs.end();
    if (!read)
        --last;
    if (static_cast<size_t>(last - doc.paragraphs.begin()) > count)
        last = doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(count);
    std::vector<RtfParagraph> out(std::make_move_iterator(doc.paragraphs.begin()), std::make_move_iterator(last));
    doc.paragraphs.erase(doc.paragraphs.begin(), last);
    done_ = read && doc.paragraphs.empty();
    // Stopped by the bytes inside a paragraph: what it holds so far goes now, the rest later.
    part = !read && out.size() < count && !doc.paragraphs.front().runs.empty();
    if (part) {
        RtfParagraph& open = doc.paragraphs.front();
        out.push_back(RtfParagraph{open.format, std::move(open.runs), {}});
        open.runs.clear();
    }
    return out;
}

void joinPart(RtfParagraph& paragraph, RtfParagraph&& rest)
{
    paragraph.format = std::move(rest.format);
    for (RtfRun& run : rest.runs) {
        RtfRun* last = paragraph.runs.empty() ? nullptr : &paragraph.runs.back();
        const bool joins = last && last->kind == run.kind && last->format == run.format &&
            (run.kind == RtfRunKind::Text || run.kind == RtfRunKind::Unicode);
        if (joins)
            last->text += run.text;
        else
            paragraph.runs.push_back(std::move(run));
    }
}

bool RtfParagraphReader::atEnd() const
{
    return done_;
}

bool RtfParagraphReader::whole() const
{
    return !rtf_ || rtf_->reader.whole();
}

int RtfParagraphReader::percentRead() const
{
    if (!rtf_ || rtf_->text.empty())
        return done_ ? 100 : 0;
    return static_cast<int>(100.0 * static_cast<double>(rtf_->reader.position()) /
                            static_cast<double>(rtf_->text.size()));
}

const RtfDocument& RtfParagraphReader::tables() const
{
    return rtf_ ? rtf_->reader.document() : plain_;
}

size_t RtfParagraphReader::tableChanges() const
{
    return rtf_ ? rtf_->reader.tableChanges() : 0;
}

std::string RtfParagraphReader::text() const
{
    return rtf_ ? rtf_->text : std::string();
}

bool isRtf(std::string_view text)
{
    return text.starts_with("{\\rtf");
}

RtfDocument readRtf(std::string_view rtf)
{
    return Reader(rtf, true).read();
}

RtfDocument readRtf(std::string_view rtf, bool& whole)
{
    Reader reader(rtf, true);
    RtfDocument document = reader.read();
    whole = reader.whole();
    return document;
}

RtfDocument readRtf(std::string_view rtf, RtfCharFormat& endFormat)
{
    Reader reader(rtf, true);
    RtfDocument document = reader.read();
    endFormat = reader.endFormat();
    return document;
}

RtfDocument readRtfOrText(std::string_view text)
{
    RtfCharFormat endFormat;
    return readRtfOrText(text, endFormat);
}

RtfDocument readRtfOrText(std::string_view text, RtfCharFormat& endFormat)
{
    if (isRtf(text))
        return readRtf(text, endFormat);
    RtfDocument doc;
    endFormat = RtfCharFormat{};
    doc.appendPlainText(std::string(text), endFormat);
    return doc;
}

}  // namespace platform
