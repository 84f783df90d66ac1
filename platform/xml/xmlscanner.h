#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A forgiving, streaming reader of XML: it hands out the parts of a document one at a time, in
// document order, and never checks that tags nest. Real OSIS files are often not well formed, and
// a reader that stops at the first mismatched tag would lose the whole text.
//
// Entity and character references are decoded (character references into UTF-8); comments,
// processing instructions and the document type declaration are skipped; CDATA is handed out as
// text. No external entity is ever read.
class XmlScanner {
public:
    enum class Part { StartTag, EmptyTag, EndTag, Text, End };

    // The document must outlive the scanner.
    explicit XmlScanner(std::string_view document);

    // Moves to the next part; End when the document is over (also inside an unfinished tag).
    Part next();

    Part part() const { return part_; }
    // The tag's name, for the three kinds of tag.
    std::string_view name() const { return name_; }
    // The decoded value of an attribute of the current tag, empty when the tag has none by that name.
    std::string_view attribute(std::string_view name) const;
    std::size_t attributeCount() const { return attributeCount_; }
    // The decoded text of a Text part.
    const std::string& text() const { return text_; }
    // How far into the document the scanner has read: the parts handed out so far end there.
    std::size_t offset() const { return pos_; }

private:
    struct Attribute {
        std::string_view name;
        std::string value;
    };

    Part readMarkup();
    Part readTag();
    bool startsTag(std::size_t at) const;
    bool startsDeclaration(std::size_t at) const;
    Part readText();
    bool skipPast(std::string_view terminator);
    void skipDoctype();
    void readAttributes();
    void skipBlanks();
    void appendDecoded(std::string_view raw, std::string& out) const;

    std::string_view doc_;
    std::size_t pos_ = 0;
    Part part_ = Part::End;
    std::string_view name_;
    std::vector<Attribute> attributes_;
    std::size_t attributeCount_ = 0;
    std::string text_;
};

}  // namespace platform
