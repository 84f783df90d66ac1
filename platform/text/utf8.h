#pragma once

#include <string>
#include <string_view>

namespace platform {

void appendUtf8(std::string& out, char32_t codePoint);

// Decodes the UTF-8 sequence at `pos` and moves past it; -1 for a malformed, overlong or surrogate
// sequence, of which one byte is consumed when its length cannot be trusted.
long decodeUtf8(std::string_view s, std::size_t& pos);

}  // namespace platform
