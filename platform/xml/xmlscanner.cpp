#include "platform/xml/xmlscanner.h"

#include "platform/text/utf8.h"

namespace platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The code point of a character reference body ("#65", "#x41"), or 0 when it is not a valid one.
char32_t characterReference(std::string_view body)
{
    if (body.size() < 2 || body[0] != '#')
        return 0;
    const bool hex = body[1] == 'x' || body[1] == 'X';
    std::size_t i = hex ? 2 : 1;
    if (i == body.size())
        return 0;
    char32_t value = 0;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        if (value > 0x10FFFF)
            return 0;
    }
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    return value;
}

}  // namespace

XmlScanner::XmlScanner(std::string_view document) : doc_(document) { }

XmlScanner::Part XmlScanner::next()
{
    name_ = {};
    attributeCount_ = 0;
    text_.clear();
    while (pos_ < doc_.size()) {
        if (doc_[pos_] != '<')
            return part_ = readText();
        const Part p = readMarkup();
        if (p != Part::End || pos_ >= doc_.size())
            return part_ = p;
    }
    return part_ = Part::End;
}

std::string_view XmlScanner::attribute(std::string_view name) const
{
    for (std::size_t i = 0; i < attributeCount_; ++i) {
        if (attributes_[i].name == name)
            return attributes_[i].value;
    }
    return {};
}

// At a "<": a tag, or something to skip (then End is returned with the position moved on, and the
// caller goes on), or CDATA handed out as text. A "<" that starts no markup is text.
XmlScanner::Part XmlScanner::readMarkup()
{
    const std::string_view rest = doc_.substr(pos_);
    if (rest.starts_with("<!--")) {
        pos_ += 4;
        skipPast("-->");
        return Part::End;
    }
    if (rest.starts_with("<![CDATA[")) {
        pos_ += 9;
        const std::size_t end = doc_.find("]]>", pos_);
        const std::size_t stop = end == std::string_view::npos ? doc_.size() : end;
        text_.assign(doc_.substr(pos_, stop - pos_));
        pos_ = end == std::string_view::npos ? doc_.size() : end + 3;
        return Part::Text;
    }
    if (rest.starts_with("<?")) {
        pos_ += 2;
        skipPast("?>");
        return Part::End;
    }
    if (rest.starts_with("<!")) {
        skipDoctype();
        return Part::End;
    }
    if (startsTag(pos_))
        return readTag();
    return readText();
}

// "<!" and "<?": comments, CDATA, declarations and processing instructions.
bool XmlScanner::startsDeclaration(std::size_t at) const
{
    return at + 1 < doc_.size() && (doc_[at + 1] == '!' || doc_[at + 1] == '?');
}

bool XmlScanner::startsTag(std::size_t at) const
{
    const std::string_view rest = doc_.substr(at);
    return rest.size() > 1 && (isNameStart(rest[1]) || (rest[1] == '/' && rest.size() > 2 && isNameStart(rest[2])));
}

XmlScanner::Part XmlScanner::readTag()
{
    ++pos_;
    const bool endTag = doc_[pos_] == '/';
    if (endTag)
        ++pos_;
    const std::size_t start = pos_;
    while (pos_ < doc_.size() && isNameChar(doc_[pos_]))
        ++pos_;
    name_ = doc_.substr(start, pos_ - start);
    readAttributes();
    if (pos_ >= doc_.size()) {
        name_ = {};
        attributeCount_ = 0;
        return Part::End;
    }
    bool empty = false;
    if (doc_[pos_] == '/') {
        empty = true;
        ++pos_;
        skipBlanks();
    }
    if (pos_ < doc_.size() && doc_[pos_] == '>')
        ++pos_;
    if (endTag)
        return Part::EndTag;
    return empty ? Part::EmptyTag : Part::StartTag;
}

// Reads name="value" pairs up to the "/" or ">" that ends the tag. Values may be quoted with
// either quote, or (tolerated) unquoted; a name without "=" has an empty value.
void XmlScanner::readAttributes()
{
    for (;;) {
        skipBlanks();
        if (pos_ >= doc_.size() || doc_[pos_] == '>' || doc_[pos_] == '/')
            return;
        const std::size_t start = pos_;
        while (pos_ < doc_.size() && !isBlank(doc_[pos_]) && doc_[pos_] != '=' && doc_[pos_] != '>' &&
               doc_[pos_] != '/')
            ++pos_;
        if (pos_ == start) {
            ++pos_;  // a stray character such as a lone quote
            continue;
        }
        if (attributeCount_ == attributes_.size())
            attributes_.emplace_back();
        Attribute& a = attributes_[attributeCount_++];
        a.name = doc_.substr(start, pos_ - start);
        a.value.clear();
        skipBlanks();
        if (pos_ >= doc_.size() || doc_[pos_] != '=')
            continue;
        ++pos_;
        skipBlanks();
        if (pos_ >= doc_.size())
            return;
        const char quote = doc_[pos_];
        std::size_t valueStart;
        std::size_t valueEnd;
        if (quote == '"' || quote == '\'') {
            valueStart = pos_ + 1;
            valueEnd = doc_.find(quote, valueStart);
            if (valueEnd == std::string_view::npos)
                valueEnd = doc_.size();
            pos_ = valueEnd < doc_.size() ? valueEnd + 1 : valueEnd;
        } else {
            valueStart = pos_;
            while (pos_ < doc_.size() && !isBlank(doc_[pos_]) && doc_[pos_] != '>')
                ++pos_;
            valueEnd = pos_;
        }
        appendDecoded(doc_.substr(valueStart, valueEnd - valueStart), a.value);
    }
}

XmlScanner::Part XmlScanner::readText()
{
    // A "<" that starts no markup belongs to the text.
    const std::size_t start = pos_;
    std::size_t end = doc_.find('<', pos_ + 1);
    while (end != std::string_view::npos && !startsTag(end) && !startsDeclaration(end))
        end = doc_.find('<', end + 1);
    if (end == std::string_view::npos)
        end = doc_.size();
    pos_ = end;
    appendDecoded(doc_.substr(start, end - start), text_);
    return Part::Text;
}

bool XmlScanner::skipPast(std::string_view terminator)
{
    const std::size_t end = doc_.find(terminator, pos_);
    if (end == std::string_view::npos) {
        pos_ = doc_.size();
        return false;
    }
    pos_ = end + terminator.size();
    return true;
}

// "<!DOCTYPE ...>" with an optional internal subset in brackets.
void XmlScanner::skipDoctype()
{
    int depth = 0;
    for (++pos_; pos_ < doc_.size(); ++pos_) {
        const char c = doc_[pos_];
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        else if (c == '>' && depth == 0) {
            ++pos_;
            return;
        }
    }
}

void XmlScanner::skipBlanks()
{
    while (pos_ < doc_.size() && isBlank(doc_[pos_]))
        ++pos_;
}

// Copies raw text, decoding the five predefined entities and character references; anything
// else after "&" is kept as it stands.
void XmlScanner::appendDecoded(std::string_view raw, std::string& out) const
{
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(raw.substr(i));
            return;
        }
        out.append(raw.substr(i, amp - i));
        i = amp + 1;
        if (i == raw.size() || (raw[i] != '#' && !isNameStart(raw[i]))) {
            out += '&';
            continue;
        }
        // A reference is short: the ";" is looked for only as far as the longest one reaches, so
        // a text full of bare "&" is read in one pass.
        const std::size_t semi = raw.substr(0, i + 11).find(';', i);
        if (semi == std::string_view::npos) {
            out += '&';
            continue;
        }
        const std::string_view body = raw.substr(i, semi - i);
        char32_t cp = 0;
        if (body == "amp")
            cp = '&';
        else if (body == "lt")
            cp = '<';
        else if (body == "gt")
            cp = '>';
        else if (body == "quot")
            cp = '"';
        else if (body == "apos")
            cp = '\'';
        else
            cp = characterReference(body);
        if (cp == 0) {
            out += '&';
            continue;
        }
        platform::appendUtf8(out, cp);
        i = semi + 1;
    }
}

}  // namespace platform
