#pragma once

#include "platform/rtf/rtfdocument.h"

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A plain text handed over a few paragraphs at a time, as RtfParagraphReader hands over RTF: the
// paragraphs plainTextDocument makes of the whole text, so that a long text file comes into the
// view in slices.
class PlainTextParagraphs {
public:
    PlainTextParagraphs(QString text, const std::string& fontName, int halfPoints);

    // Hands over the next lines, up to `count` whole ones and about `bytes` characters: a longer
    // line comes in parts, `part` telling that the last paragraph is one (see joinPart).
    std::vector<RtfParagraph> next(size_t count, size_t bytes, bool& part);
    bool atEnd() const { return done_; }
    int percentRead() const;
    // The font the text is shown in.
    const RtfDocument& tables() const { return tables_; }

private:
    QString text_;
    std::string fontName_;
    int halfPoints_;
    RtfDocument tables_;
    qsizetype position_ = 0;
    bool done_ = false;
};

}  // namespace platform
