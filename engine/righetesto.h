#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a text file: lines end with CR LF, LF or CR, and a final line end adds no empty
// line.
std::vector<std::string> RigheTesto(std::string_view testo);
