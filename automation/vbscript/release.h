#pragma once

#include "automation/vbscript/value.h"

#include <vector>

// Letting go of what an object or an array holds without the stack growing with the data: a chain
// of any length (an instance whose field holds the next, a Dictionary holding the next, an array
// of arrays) is released one link at a time. The values a release lets go of while another
// release is under way wait in a queue that the outermost one empties.
namespace vbs {

void releaseValues(std::vector<Value>& values);

}  // namespace vbs
