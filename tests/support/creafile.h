#pragma once

#include <filesystem>

namespace testsupport {

// A one-byte file at `file`, the folders above it made first: for tests that look for files, not
// into them.
void creaFile(const std::filesystem::path& file);

}  // namespace testsupport
