#include "platform/ui/plaintextparagraphs.h"

#include "platform/ui/rtftextdocument.h"

#include <utility>

namespace platform {

PlainTextParagraphs::PlainTextParagraphs(QString text, const std::string& fontName, int halfPoints)
    : text_(std::move(text)), fontName_(fontName), halfPoints_(halfPoints),
      tables_(plainTextDocument(QString(), fontName, halfPoints))
{
    tables_.paragraphs.clear();
}

std::vector<RtfParagraph> PlainTextParagraphs::next(size_t count, size_t bytes, bool& part)
{
    part = false;
    if (done_)
        return {};
    const qsizetype start = position_;
    qsizetype end = start;
    size_t lines = 0;
    bool lineEnd = false;
    while (end < text_.size() && lines < count && static_cast<size_t>(end - start) < bytes) {
        const QChar c = text_.at(end++);
        lineEnd = c == u'\r' || c == u'\n';
        if (!lineEnd)
            continue;
        // CR LF ends one line.
        if (c == u'\r' && end < text_.size() && text_.at(end) == u'\n')
            ++end;
        ++lines;
    }
    // A line cut short is not cut between the halves of a character.
    if (!lineEnd && end < text_.size() && end - start > 1 && text_.at(end - 1).isHighSurrogate())
        --end;
    position_ = end;
    done_ = end == text_.size();
    std::vector<RtfParagraph> paragraphs =
        std::move(plainTextDocument(text_.mid(start, end - start), fontName_, halfPoints_).paragraphs);
    // After a line end the text goes on with the next paragraph: the empty one that follows the
    // end here is the start of it, unless the text ends there.
    if (lineEnd && !done_)
        paragraphs.pop_back();
    part = !lineEnd && !done_;
    return paragraphs;
}

int PlainTextParagraphs::percentRead() const
{
    return text_.isEmpty() ? 100
                           : static_cast<int>(static_cast<double>(position_) * 100 / static_cast<double>(text_.size()));
}

}  // namespace platform
