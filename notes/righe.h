#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text files of lines: read with lines ended by CR, LF or CR LF, written with CR LF.
namespace notes {

// A final line without its end counts; a final line end does not start an empty line.
std::vector<std::string> splitLines(std::string_view text);
// Each line followed by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace notes
