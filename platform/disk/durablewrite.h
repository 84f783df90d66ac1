#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// Replaces the whole content of `file` by `data`, or leaves the old file as it was: the data goes
// into a new file in the same folder, flushed to the disk, renamed over the old one, and the folder
// is flushed so that the rename survives a power cut. A new file gets the usual rights (read and
// write as the umask allows). False when any step fails; no new file is left behind then.
bool writeFileDurably(const std::filesystem::path& file, std::string_view data);

}  // namespace platform
