#pragma once

#include <string>
#include <string_view>

// Upper and lower case and the letter test of Windows-1252, as fixed tables: the engine's words,
// sort orders and look-ups must not change with the machine's locale.
namespace platform {

unsigned char upper1252(unsigned char c);
unsigned char lower1252(unsigned char c);
// A letter of Windows-1252: ASCII letters, the accented letters, ƒ Š Œ Ž š œ ž Ÿ ª µ º.
bool isLetter1252(unsigned char c);

std::string upper1252(std::string_view s);
std::string lower1252(std::string_view s);

// Compares the lower-case forms byte by byte as unsigned values; a prefix comes first.
int compareNoCase1252(std::string_view a, std::string_view b);
bool equalNoCase1252(std::string_view a, std::string_view b);

// The order compareNoCase1252 gives, for sorted containers and algorithms.
struct LessNoCase1252 {
    bool operator()(std::string_view a, std::string_view b) const { return compareNoCase1252(a, b) < 0; }
};

}  // namespace platform
