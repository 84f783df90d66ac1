#pragma once

#include <filesystem>

namespace testsupport {

// The source tree's folder, where the tests' data files lie; absolute, so that a test finds them
// from whatever folder it runs in.
std::filesystem::path cartellaSorgenti();

}  // namespace testsupport
