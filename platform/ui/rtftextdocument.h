#pragma once

#include "platform/rtf/rtfdocument.h"
#include "platform/ui/fontcoding.h"

#include <QSize>
#include <QTextCursor>
#include <QTextFormat>

#include <cstddef>
#include <deque>
#include <vector>

class QByteArray;
class QImage;
class QTextBlock;
class QTextDocument;

// An RTF document put into a QTextDocument and read back from it. Each character format keeps
// the font number and colour index it came from, so that a document of the program reads back
// with the same numbers; pictures and objects are images whose format carries their index in
// `objects`, and read back as the runs they were.
namespace platform {

enum RtfTextProperty {
    RtfFontNumber = QTextFormat::UserProperty + 1,
    RtfColorIndex,
    RtfCharset,
    RtfObjectIndex,
    RtfJointKind,
    RtfHighlightIndex,
    RtfHidden  // of a hidden run's image, and of a paragraph whose mark is hidden (block format)
};

// A paragraph longer than kLongestBlock characters is held in several text blocks, so that no
// block is laid out whole at once. Each block after the first of a paragraph starts after a joint:
// a block end that is none of the document's, marked in its character format (that of the block
// end before the block, which an Enter never copies and a deletion takes along). A joint put in
// place of a blank or a line break stands for it and keeps every position; one inside a run of
// letters stands for nothing and adds a position.
enum class RtfJoint { None, Blank, LineBreak, Glued };
inline constexpr int kLongestBlock = 4096;
// The joint that starts `block`; None for the start of a paragraph.
RtfJoint jointBefore(const QTextBlock& block);
// The first block of the paragraph `block` is part of.
QTextBlock paragraphStart(QTextBlock block);
// Makes a paragraph's first block a bullet item, in a list of its own: Qt marks every item of a list
// changed when one joins or leaves it, so that a list shared by the items in a row would cost its
// whole length again for each item; the bullets show the same either way.
void makeBulletItem(const QTextBlock& first);
// The text from `start` to `end` as a reader sees it: a paragraph end or a line break is "\n", a
// joint the blank or line break it stands for or nothing.
QString plainText(const QTextDocument& document, int start, int end);
// Makes each paragraph one block again, each joint the blank or line break it stands for: for a
// copy of the document that goes to a writer of another format.
void joinBlocks(QTextDocument& document);
// The text with one character a position, as QTextDocument::toRawText gives it, but a joint in
// place of a blank or a line break as that blank or line break.
QString rawText(const QTextDocument& document);

// Hides each paragraph that holds hidden text alone and whose mark is hidden too, as a document
// shows it: for a copy of the document, which keeps the formats but not what is shown.
void hideHiddenParagraphs(QTextDocument& document);

// The colour a colour index shows: the table's, or for a document without one the program's
// green, blue and red for 1, 2 and 3. Invalid for the default text colour.
QColor rtfColor(const RtfDocument& document, int index);

// How the characters of a format stand for bytes.
FontCoding coding(const QTextCharFormat& format);

// The document's text as bytes, one per position (a paragraph end is "\n", a joint the blank or
// line break it stands for, or "\n" for one that stands for nothing); a character that no byte
// stands for is "?".
std::string documentBytes(const QTextDocument& document);
// The same for one block, without its end.
std::string blockBytes(const QTextBlock& block);

// A picture's bytes decoded; a null image for bytes that are no picture of the format (any format
// for none), or for a picture too large to decode. A valid `within` is the most pixels a side of
// the result may have: larger pictures come shrunk to it.
QImage decodePicture(const QByteArray& data, const char* format = nullptr, QSize within = QSize());

// Puts the picture or object `run` at the cursor, in the cursor's format, as an image that reads
// back as the run; `objects` receives the run.
void insertObjectRun(QTextDocument& target, QTextCursor& cursor, const RtfRun& run, std::vector<RtfRun>& objects);

void fillTextDocument(QTextDocument& target, const RtfDocument& source, std::vector<RtfRun>& objects);

// Fills `target` with plain text, a paragraph a line (ended by CR LF, CR, LF or a paragraph
// separator), every character in `format` and every paragraph in `block`: a long line is held in
// blocks of bounded length as a long paragraph of RTF is, so that the text put into another
// document is never laid out whole at once.
void fillPlainText(QTextDocument& target, const QString& text, const QTextCharFormat& format,
                   const QTextBlockFormat& block);

// Takes a document into a QTextDocument at its end, a step at a time: a long document shows at once
// and the window answers while the rest comes (RichTextView::loadRtfInSlices). A whole load is one
// step of all its paragraphs.
//
// A step is one call of append. It holds at most kStepParagraphs paragraphs, fewer where they come
// to kStepBytes of RTF; a paragraph longer than that comes in parts, its last part in a later step,
// so that the clock is looked at often also inside one long paragraph. A step also gives at most
// kRestyleStep blocks the format that a later part of their paragraph brought.
//
// Between steps:
// - No block holds more than kLongestBlock characters: a longer paragraph is held in several blocks
//   joined by joints (see RtfJoint), whatever runs or parts its text came in.
// - A paragraph's first block, and the one the text goes on in, has the format of the paragraph as
//   far as it came; its blocks in between have it, or are waiting for it in the queue of restyles.
// - The queue holds at most one restyle a paragraph, in the order the paragraphs came; each is at
//   the block it does next, and goes from the paragraph's last block back to its first.
//
// A later restyle overtakes: a part of a paragraph that brings a format (or a bullet) after an
// earlier part brought one puts its restyle in place of the earlier one, from the paragraph's last
// block back, keeping the bullet either asked for; blocks the earlier one had done are done again.
//
// Finishing (restyle(-1), or restyle until restyling() is false, after the last step) guarantees
// what a whole load of the same text gives: every block has the final format of its paragraph and
// every bulleted paragraph's first block is a bullet item.
//
// A document that comes to hold a run of more than kLongestWrappedRun characters with no place to
// break a line, while it is shorter than kShortDocument characters, has its lines broken anywhere,
// also inside words: breaking at word boundaries, Qt breaks such a run anywhere too, but measures
// the rest of its block again for every line, a time that grows with the square of the block's
// length. Switching lays out again all the document holds, in steps of Qt's that grow to 200,000
// characters: a longer document keeps its breaks, its blocks of bounded length keeping the cost of
// the run bounded. The text stays as it is; only the layout changes. A new appender's first step
// has the lines broken at word boundaries again.
class ParagraphAppender {
public:
    // A run longer than this with no place to break makes a short document break lines anywhere.
    static constexpr int kLongestWrappedRun = 1000;
    // Up to this size switching the line breaks of the whole document costs little.
    static constexpr int kShortDocument = 16 * 1024;
    // Blocks restyled a step: one restyle near the top of a long paragraph has Qt lay out again
    // every block from there to the step's last change.
    static constexpr int kRestyleStep = 8;
    // What a step reads in: few enough that it ends in a few milliseconds.
    static constexpr size_t kStepParagraphs = 32;
    static constexpr size_t kStepBytes = 8 * 1024;
    // What a slice may take of the event loop, so that the window keeps answering: kSliceBudgetMs,
    // and no more than kSliceSteps steps however fast they go.
    static constexpr int kSliceBudgetMs = 20;
    static constexpr int kSliceSteps = 4;
    // A long document shows at once the paragraphs that fill the view, taken kFirstStep at a time,
    // and no more than some screens of a result list.
    static constexpr size_t kFirstParagraphs = 150;
    static constexpr size_t kFirstStep = 16;

    // Appends to `target`, which keeps what it holds until the first paragraphs come in place of
    // its empty first one.
    explicit ParagraphAppender(QTextDocument& target);

    // Adds `paragraphs`, in the fonts and colours of `tables`, at the end of the document, and
    // restyles kRestyleStep blocks. `lastIsPart`: the last of them is a part of a paragraph whose
    // rest comes later. Pictures and objects go to `objects`.
    void append(const RtfDocument& tables, const std::vector<RtfParagraph>& paragraphs, bool lastIsPart,
                std::vector<RtfRun>& objects);
    // Gives at most `blocks` blocks (-1: all) the format (or bullet) that a later part of their
    // paragraph brought.
    void restyle(int blocks);

    // Whether any paragraph came in yet.
    bool begun() const { return !first_; }
    // Whether the last paragraph came in part, its rest still to come.
    bool withinParagraph() const { return continues_; }
    // Whether blocks wait for the format their paragraph's end brought.
    bool restyling() const { return !restyles_.empty(); }

private:
    // Blocks of a paragraph still to take the format (and bullet) of its end, from `at` back to the
    // paragraph's first.
    struct Restyle {
        QTextCursor at;
        int paragraph;  // where the paragraph started when the change came
        QTextBlockFormat format;
        bool bullet;  // the paragraph's first block becomes a bullet item as well
    };

    void restyleFrom(const QTextBlock& last, const QTextBlockFormat& format, bool bullet);
    void insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format);

    QTextDocument& target_;
    bool first_ = true;       // in place of the empty first paragraph of the text document
    bool continues_ = false;  // the next is the rest of the last one, which came in parts
    int unbroken_ = 0;        // characters at the end of the last paragraph with no place to break
    QTextCursor start_;       // at the first block of the last paragraph begun
    std::deque<Restyle> restyles_;
};

// Plain text as a document, a paragraph a line ("\n"), in the font `fontName` (Windows-1252; none
// for the reader's default) of `halfPoints`: the characters Windows-1252 has go as its bytes, the
// others as Unicode runs. Loaded through RTF, a long line comes in blocks of bounded length as a long
// paragraph of RTF does, where a plain text load would lay it out whole.
RtfDocument plainTextDocument(const QString& text, const std::string& fontName, int halfPoints);

// The characters from `start` to `end` as an RTF document with the tables of `tables`, to which
// fonts and colours that the text took on since are added.
RtfDocument readTextDocument(const QTextDocument& source, const RtfDocument& tables, const std::vector<RtfRun>& objects,
                             int start, int end);

}  // namespace platform
