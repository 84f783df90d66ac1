#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A document written in UTF-16, known by its byte-order mark or by a first "<" written in two
// bytes, as UTF-8 (without the mark); nothing for a document in any other coding. A lone
// surrogate becomes U+FFFD, an odd last byte is left out.
std::optional<std::string> utf16DocumentToUtf8(std::string_view document);

}  // namespace platform
