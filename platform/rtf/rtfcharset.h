#pragma once

#include <string_view>

// How the 8-bit bytes of a font's text are read, by the font's charset and name. The reader and the
// writer go by the same rules, so that a byte written reads back as the character it was.
namespace platform {

// Whether a font is the Symbol font (letter case ignored): a symbol font whatever charset a table
// gives it (Word's documents come through LibreOffice with it in charset 0), so the reader takes it
// in the symbol charset (2).
bool isSymbolFontName(std::string_view name);

// The charset whose rules the bytes of a font of `charset` follow: `charset` where the reader knows
// it, else the default charset (1), whose bytes are in the document's code page.
int rtfReadCharset(int charset);

// The Windows code page whose characters the bytes of a font of `charset` (as rtfReadCharset gives
// it) stand for, where the reader turns them into those characters: the Mac's, Shift-JIS, GBK,
// Hangul, Big5, the PC's. 0 where its bytes are not turned by the charset: 0 (ANSI) is
// Windows-1252 whatever the document's code page, 1 is in the document's code page; the symbol
// charset and the single-byte Windows code pages (Greek, Cyrillic, ...) keep their bytes, which the
// fonts show themselves.
int rtfCharsetCodePage(int charset);

// The optional hyphen (\-), U+00AD, the same byte in Windows-1252, and the non-breaking hyphen (\_).
inline constexpr unsigned char kSoftHyphen = 0xAD;
inline constexpr char32_t kNonBreakingHyphen = 0x2011;

}  // namespace platform
