#pragma once

#include <string>
#include <string_view>

// Windows-1252, the coding of every 8-bit text of the program, and Unicode. The five bytes that
// Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, so every byte survives a trip to Unicode and back.
namespace platform {

char32_t cp1252ToUnicode(unsigned char byte);

// The byte for a code point, or -1 when Windows-1252 has none.
int unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view bytes);

// A code point with no byte, and a malformed UTF-8 sequence, become `replacement`.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');

}  // namespace platform
