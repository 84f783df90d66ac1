#pragma once

#include <string>
#include <string_view>

// Characters of a code page, by its Windows number (1251, 932, 10000 for the Mac's Roman, ...),
// through the C library's converters: multi-byte code pages (Shift-JIS, GBK, Big5, ...) included.
namespace platform {

class CodePageDecoder {
public:
    explicit CodePageDecoder(int codePage);
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;

    // False when the library has no converter for the code page.
    bool valid() const;

    enum class Result { Characters, Incomplete, Invalid };
    // Decodes `bytes`, the bytes of one character or the start of one: Characters with the
    // characters in `out`, Incomplete when the bytes begin a character that needs more, Invalid
    // when they are none of the code page's.
    Result decode(std::string_view bytes, std::u32string& out) const;

private:
    void* converter_;
};

}  // namespace platform
