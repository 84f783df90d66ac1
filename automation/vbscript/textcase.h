#pragma once

#include <string>

// Upper and lower case of the letters scripts meet: Latin, Greek and Cyrillic.
namespace vbs {

char16_t upperChar(char16_t c);
char16_t lowerChar(char16_t c);

}  // namespace vbs
