/*
 * Turns source text into a flat token vector in one left-to-right pass. Lexer holds the position,
 * the current line number and the offset where that line starts, and every token's column is
 * measured from that offset. run dispatches on the current character to one scanner per token
 * kind; each scanner advances pos_ past what it consumed and pushes at most one token. Line ends,
 * ':' and the end of input become EndOfStatement tokens, and the vector always closes with
 * EndOfStatement then EndOfInput. Errors are thrown as positioned ScriptExceptions with the
 * compile source.
 */
#include "automation/vbscript/lexer.h"

#include "automation/vbscript/datetime.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/value.h"

#include <cmath>

namespace vbs {
namespace {

bool isNameStart(char16_t c)
{
    // ASCII letters and code points from 0xC0 up to 0x2000, except 0xD7 and 0xF7, can start a
    // name; digits and '_' can only follow.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

class Lexer {
public:
    explicit Lexer(std::u16string_view s) : src_(s) { }

    std::vector<Token> run()
    {
        while (pos_ < src_.size()) {
            const char16_t c = src_[pos_];
            // The non-breaking space 0xA0 and the byte-order mark 0xFEFF are skipped like blanks.
            if (c == u' ' || c == u'\t' || c == 0xA0 || c == 0xFEFF) {
                ++pos_;
            } else if (c == u'\r' || c == u'\n') {
                newline();
            } else if (c == u'\'') {
                skipComment();
            } else if (c == u':') {
                Token& t = push(Tok::EndOfStatement);
                t.colon = true;
                ++pos_;
            } else if (c == u'_' && continuation()) {
            } else if (isNameStart(c)) {
                name();
            } else if (isDigit(c) || (c == u'.' && isDigit(at(pos_ + 1)) && !afterOperand())) {
                number();
            } else if (c == u'&' && std::u16string_view(u"hHoO").find(at(pos_ + 1)) != std::u16string_view::npos &&
                       radixFollows()) {
                radixNumber();
            } else if (c == u'"') {
                string();
            } else if (c == u'#') {
                dateLiteral();
            } else {
                op();
            }
        }
        // Closes the last statement even when the source has no final line end.
        push(Tok::EndOfStatement);
        push(Tok::EndOfInput);
        return std::move(tokens_);
    }

private:
    // The column is zero-based, counted from the start of the current line.
    [[noreturn]] void error(int number, size_t at)
    {
        ScriptException e(number, errorText(number), kCompileSource);
        e.error.line = line_;
        e.error.column = static_cast<int>(at - lineStart_);
        e.positioned = true;
        throw e;
    }

    // Yields '\0' past the end so lookahead never reads outside the source.
    char16_t at(size_t i) const { return i < src_.size() ? src_[i] : u'\0'; }

    Token& push(Tok kind, size_t at)
    {
        Token t;
        t.kind = kind;
        t.line = line_;
        t.column = static_cast<int>(at - lineStart_);
        tokens_.push_back(std::move(t));
        return tokens_.back();
    }

    Token& push(Tok kind) { return push(kind, pos_); }

    bool afterOperand() const
    {
        if (pos_ == 0 || tokens_.empty())
            return false;
        const char16_t prev = src_[pos_ - 1];
        return isNameChar(prev) || prev == u')';
    }

    void newline()
    {
        // Every line end pushes its own token, so blank lines produce consecutive EndOfStatement
        // tokens.
        push(Tok::EndOfStatement);
        if (src_[pos_] == u'\r' && pos_ + 1 < src_.size() && src_[pos_ + 1] == u'\n')
            ++pos_;
        ++pos_;
        ++line_;
        lineStart_ = pos_;
    }

    void skipComment()
    {
        while (pos_ < src_.size() && src_[pos_] != u'\r' && src_[pos_] != u'\n')
            ++pos_;
    }

    // '_' with only blanks up to the line end joins the next line to this one.
    bool continuation()
    {
        // "_name" is no continuation; the caller then treats the '_' as an operator character,
        // which fails.
        if (pos_ + 1 < src_.size() && isNameChar(src_[pos_ + 1]))
            return false;
        size_t p = pos_ + 1;
        while (p < src_.size() && (src_[p] == u' ' || src_[p] == u'\t'))
            ++p;
        // Anything other than blanks between '_' and the line end raises InvalidCharacter at the
        // '_'.
        if (p < src_.size() && src_[p] != u'\r' && src_[p] != u'\n')
            error(err::InvalidCharacter, pos_);
        if (p < src_.size() && src_[p] == u'\r' && p + 1 < src_.size() && src_[p + 1] == u'\n')
            ++p;
        // At the end of input pos_ stays at the source size, but the line count still advances.
        pos_ = p < src_.size() ? p + 1 : p;
        ++line_;
        lineStart_ = pos_;
        return true;
    }

    void name()
    {
        const size_t start = pos_;
        while (pos_ < src_.size() && isNameChar(src_[pos_]))
            ++pos_;
        if (pos_ - start > 255)
            error(1030, start);
        std::u16string_view text = src_.substr(start, pos_ - start);
        std::u16string key = foldName(text);
        // "Rem" starts a comment only when no '.' is directly before it, so obj.Rem remains a
        // member name.
        if (key == u"rem" && !(start > 0 && src_[start - 1] == u'.')) {
            skipComment();
            return;
        }
        Token& t = push(Tok::Name, start);
        t.text = std::u16string(text);
        t.key = std::move(key);
    }

    void number()
    {
        const size_t start = pos_;
        while (pos_ < src_.size() && isDigit(src_[pos_]))
            ++pos_;
        bool real = false;
        if (pos_ < src_.size() && src_[pos_] == u'.') {
            real = true;
            ++pos_;
            while (pos_ < src_.size() && isDigit(src_[pos_]))
                ++pos_;
        }
        if (pos_ < src_.size() && (src_[pos_] == u'e' || src_[pos_] == u'E')) {
            real = true;
            ++pos_;
            if (pos_ < src_.size() && (src_[pos_] == u'+' || src_[pos_] == u'-'))
                ++pos_;
            if (pos_ >= src_.size() || !isDigit(src_[pos_]))
                error(err::InvalidNumber, start);
            while (pos_ < src_.size() && isDigit(src_[pos_]))
                ++pos_;
        }
        // A number run straight into a letter, such as "3x", is an error rather than two tokens.
        if (pos_ < src_.size() && isNameStart(src_[pos_]))
            error(err::InvalidNumber, start);
        double v = 0;
        if (!parseNumber(src_.substr(start, pos_ - start), v))
            error(err::InvalidNumber, start);
        // A whole number above 2147483647, such as 2147483648, becomes a Double; a decimal point
        // or exponent always does.
        Token& t = push(real || v > 2147483647.0 ? Tok::Double : Tok::Integer, start);
        t.number = v;
    }

    static int digitValue(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        // 99 exceeds every radix, so a non-digit stops the digit scan in radixNumber and fails
        // radixFollows.
        return 99;
    }

    // The caller has already checked for h, H, o or O, so anything other than an h here means
    // octal.
    int radix() const { return at(pos_ + 1) == u'h' || at(pos_ + 1) == u'H' ? 16 : 8; }

    bool radixFollows() const { return digitValue(at(pos_ + 2)) < radix(); }

    // &H1F, &O17; only the radix's digits belong to the number (&h01or&h02 is an Or). A trailing
    // & reads the digits as a 32-bit number, so four hex digits are no negative Integer; the
    // value then takes the smallest subtype that holds it (&h10& is an Integer, &hFFFF& a Long).
    void radixNumber()
    {
        const size_t start = pos_;
        const int base = radix();
        pos_ += 2;
        while (pos_ < src_.size() && digitValue(src_[pos_]) < base)
            ++pos_;
        const size_t end = pos_;
        double v = 0;
        if (!parseNumber(src_.substr(start, end - start), v))
            error(err::InvalidNumber, start);
        const bool suffix = pos_ < src_.size() && src_[pos_] == u'&';
        if (suffix) {
            ++pos_;
            uint64_t u = 0;
            for (size_t i = start + 2; i < end; ++i)
                u = u * static_cast<unsigned>(base) + static_cast<unsigned>(digitValue(src_[i]));
            // The digits are wrapped into 32 bits and reinterpreted as signed: "&hFFFF&" gives
            // 65535 and "&hFFFFFFFF&" gives -1.
            v = static_cast<int32_t>(static_cast<uint32_t>(u));
        }
        Token& t = push(Tok::Integer, start);
        t.number = v;
        // end - start includes the two-character prefix, so 6 means four digits.
        t.wide = !suffix && end - start > 6;  // more than four digits: a Long even when the value is small
    }

    // #1/15/2024#, #2011-01-01 10:30#: a date written in the source.
    void dateLiteral()
    {
        const size_t start = pos_;
        size_t close = start + 1;
        while (close < src_.size() && src_[close] != u'#' && src_[close] != u'\r' && src_[close] != u'\n')
            ++close;
        double serial = 0;
        if (close >= src_.size() || src_[close] != u'#' ||
            !parseDateText(src_.substr(start + 1, close - start - 1), serial))
            error(err::InvalidCharacter, start);
        pos_ = close + 1;
        push(Tok::Date, start).number = serial;
    }

    void string()
    {
        const size_t start = pos_;
        ++pos_;
        std::u16string value;
        for (;;) {
            // A string cannot span lines; reaching a line end or the input end first is
            // UnterminatedString.
            if (pos_ >= src_.size() || src_[pos_] == u'\r' || src_[pos_] == u'\n')
                error(err::UnterminatedString, start);
            if (src_[pos_] == u'"') {
                // A doubled quote inside the string stands for one quote: "a""b" yields a"b.
                if (pos_ + 1 < src_.size() && src_[pos_ + 1] == u'"') {
                    value += u'"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            value += src_[pos_++];
        }
        push(Tok::String, start).text = std::move(value);
    }

    void op()
    {
        // Two-character operators are tried first so "<=" is not split in two; the reversed
        // spellings "=<", "=>" and "><" are normalised to "<=", ">=" and "<>".
        static constexpr std::u16string_view two[] = {u"<>", u"><", u"<=", u">=", u"=<", u"=>"};
        const size_t start = pos_;
        std::u16string text;
        for (std::u16string_view t : two) {
            if (src_.substr(pos_, 2) == t) {
                text = t == u"=<" ? u"<=" : t == u"=>" ? u">=" : t == u"><" ? u"<>" : std::u16string(t);
                break;
            }
        }
        if (text.empty()) {
            const char16_t c = src_[pos_];
            if (std::u16string_view(u"+-*/\\^&=<>(),.").find(c) == std::u16string_view::npos)
                error(err::InvalidCharacter, start);
            text = std::u16string(1, c);
        }
        pos_ += text.size();
        // Only the character just before the operator is checked, and only within the current
        // line.
        const bool blank = start > lineStart_ && (src_[start - 1] == u' ' || src_[start - 1] == u'\t');
        Token& t = push(Tok::Operator, start);
        t.text = std::move(text);
        t.afterBlank = blank;
    }

    // Tokens copy their text, so nothing in the returned vector refers to this view.
    std::u16string_view src_;
    size_t pos_ = 0;
    size_t lineStart_ = 0;
    int line_ = 1;
    std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> tokenize(std::u16string_view source)
{
    return Lexer(source).run();
}

}  // namespace vbs
