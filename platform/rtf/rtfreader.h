#pragma once

#include "platform/rtf/rtfdocument.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// True when the text is an RTF document: it begins with "{\rtf".
bool isRtf(std::string_view text);

// Reads an RTF document. Any input gives a document: malformed RTF is read as far as it goes,
// in time linear in its length; nothing after the brace that closes it belongs to it. Bytes of a
// code page other than Windows-1252 (\ansicpg, \mac, Shift-JIS, GBK, Big5 fonts ...) come as the
// characters they stand for, those of a font of the ANSI charset (0) in Windows-1252 whatever the
// document's code page, those of a font without a charset or with one the reader does not know in
// the document's code page; the Symbol font is a symbol font (charset 2) whatever its charset, its
// private-use characters U+F020 to U+F0FF its bytes; the optional and the non-breaking hyphen
// (\-, \_) stay themselves (U+00AD, U+2011); footnotes and endnotes as paragraphs after the
// paragraph that refers to them; the number of a list item that the writer gives as text as that
// text; of \upr{text}{\*\ud{text}} the Unicode text of \ud; a SYMBOL field (Word's Insert Symbol)
// as its character in its font, a font of the symbol charset, added to the table when missing.
RtfDocument readRtf(std::string_view rtf);

// Reads as above; `whole` tells whether the text closes every group it opens, as a document that
// was not cut short does.
RtfDocument readRtf(std::string_view rtf, bool& whole);

// Reads as above; `endFormat` is the character format in force where the document's outermost
// group closes (where the text ends, when it does not close): the format of what is added at the
// end, which a group closed before it does not reach.
RtfDocument readRtf(std::string_view rtf, RtfCharFormat& endFormat);

// Reads RTF, or plain text (lines ended by CR LF, CR or LF) when the text is not RTF.
RtfDocument readRtfOrText(std::string_view text);
// Reads as above, with the format in force at the end as readRtf gives it (plain text: the
// default format).
RtfDocument readRtfOrText(std::string_view text, RtfCharFormat& endFormat);

// Reads a document as readRtfOrText does, a few paragraphs at a time: a long document can be shown
// before the whole of it is read. The paragraphs come in order and are the same as the whole
// reading gives.
class RtfParagraphReader {
public:
    explicit RtfParagraphReader(std::string text);
    ~RtfParagraphReader();
    RtfParagraphReader(const RtfParagraphReader&) = delete;
    RtfParagraphReader& operator=(const RtfParagraphReader&) = delete;

    // Reads on until `count` more paragraphs are whole, or to the end, and hands them over.
    std::vector<RtfParagraph> next(size_t count);
    // The same, reading no more than about `bytes` more bytes: a paragraph longer than that comes in
    // parts. `part` tells that the last paragraph handed over is such a part, with its format as
    // read so far; the first paragraph of the next hand-over continues it (see joinPart).
    std::vector<RtfParagraph> next(size_t count, size_t bytes, bool& part);
    // True once every paragraph is handed over.
    bool atEnd() const;
    // At the end: whether the text closed every group it opened, as readRtf's `whole` (plain text
    // is whole).
    bool whole() const;
    // How much of the text is read, from 0 to 100.
    int percentRead() const;
    // The fonts, colours and defaults read so far (its paragraphs are those not handed over).
    const RtfDocument& tables() const;
    // Grows each time the font or colour table changes.
    size_t tableChanges() const;
    // The RTF read; empty for plain text.
    std::string text() const;

private:
    struct Impl;

    std::unique_ptr<Impl> rtf_;
    RtfDocument plain_;  // plain text is read whole
    bool done_ = false;
};

// Joins to `paragraph` the part that continues it, as the whole reading gives the paragraph: the
// later format, and a run that goes on in the same format and kind of text as one run. The
// paragraph had runs, so it keeps no mark, whatever the rest came with.
void joinPart(RtfParagraph& paragraph, RtfParagraph&& rest);

}  // namespace platform
