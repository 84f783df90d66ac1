#pragma once

#include "platform/rtf/rtfdocument.h"
#include "platform/ui/fontcoding.h"

#include <QPointer>
#include <QSize>
#include <QTextFormat>

#include <vector>

class QByteArray;
class QImage;
class QTextBlock;
class QTextCursor;
class QTextDocument;
class QTextList;

// An RTF document put into a QTextDocument and read back from it. Each character format keeps
// the font number and colour index it came from, so that a document of the program reads back
// with the same numbers; pictures and objects are images whose format carries their index in
// `objects`, and read back as the runs they were.
namespace platform {

enum RtfTextProperty { RtfFontNumber = QTextFormat::UserProperty + 1, RtfColorIndex, RtfCharset, RtfObjectIndex };

// The colour a colour index shows: the table's, or for a document without one the program's
// green, blue and red for 1, 2 and 3. Invalid for the default text colour.
QColor rtfColor(const RtfDocument& document, int index);

// How the characters of a format stand for bytes.
FontCoding coding(const QTextCharFormat& format);

// The document's text as bytes, one per position (a paragraph end is "\n"); a character that no
// byte stands for is "?".
std::string documentBytes(const QTextDocument& document);
// The same for one paragraph, without its end.
std::string blockBytes(const QTextBlock& block);

// A picture's bytes decoded; a null image for bytes that are no picture of the format (any format
// for none), or for a picture too large to decode. A valid `within` is the most pixels a side of
// the result may have: larger pictures come shrunk to it.
QImage decodePicture(const QByteArray& data, const char* format = nullptr, QSize within = QSize());

// Puts the picture or object `run` at the cursor, in the cursor's format, as an image that reads
// back as the run; `objects` receives the run.
void insertObjectRun(QTextDocument& target, QTextCursor& cursor, const RtfRun& run, std::vector<RtfRun>& objects);

void fillTextDocument(QTextDocument& target, const RtfDocument& source, std::vector<RtfRun>& objects);

// Where the next paragraphs of a document that comes a few at a time go.
inline constexpr int kLongestWrappedRun = 1000;

struct AppendPlace {
    bool first = true;         // in place of the empty first paragraph of the text document
    bool continues = false;    // the next is the rest of the last one, which came in parts
    QPointer<QTextList> list;  // the bulleted list the last whole paragraph ended in, if any
    int unbroken = 0;          // characters at the end of the last paragraph with no place to break
};
// Adds `paragraphs`, in the fonts and colours of `tables`, at the end of `target`, at `place`.
// `lastIsPart`: the last of them is a part of a paragraph whose rest comes later.
// A document holding a run of more than kLongestWrappedRun characters with no place to break a line
// has its lines broken anywhere, also inside words: breaking at word boundaries, Qt breaks such a
// run anywhere too, but measures the whole rest of it again for every line, a time that grows with
// the square of its length. The text stays as it is; only the layout changes. A document that
// starts again (`place` new) has its lines broken at word boundaries.
void appendParagraphs(QTextDocument& target, const RtfDocument& tables, const std::vector<RtfParagraph>& paragraphs,
                      bool lastIsPart, AppendPlace& place, std::vector<RtfRun>& objects);

// The characters from `start` to `end` as an RTF document with the tables of `tables`, to which
// fonts and colours that the text took on since are added.
RtfDocument readTextDocument(const QTextDocument& source, const RtfDocument& tables, const std::vector<RtfRun>& objects,
                             int start, int end);

}  // namespace platform
