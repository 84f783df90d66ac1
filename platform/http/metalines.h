#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads a page that announces values in META lines, as a web site tells a program about its latest
// version: a line carries at most one value, from the first <META HTTP-EQUIV="name" followed on
// the same line by CONTENT="value" (both keywords in any case, each followed directly by its
// double quote). Lines end at CR, LF or CR LF.
//
// For each of `names` (compared exactly, case and all) the value of the last line that carries
// it, "" when none does; a line with the name and no CONTENT="..." gives "". An empty name is
// never looked for.
std::vector<std::string> readMetaLines(std::string_view page, const std::vector<std::string>& names);

}  // namespace platform
