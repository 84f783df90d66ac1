#pragma once

#include <cstddef>

namespace vbs {

// Bytes of memory the process holds (its resident set); zero where the system does not say.
size_t residentBytes();

}  // namespace vbs
