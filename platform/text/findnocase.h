#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Finds `name` below `folder` whatever the case of each of its components; `name` is UTF-8 and may
// hold several components separated by "/" or "\" (paths stored by Windows). An exact match wins
// over a case-insensitive one. Components "." and ".." and absolute names are refused, so a stored
// name can never lead outside `folder`.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace platform
