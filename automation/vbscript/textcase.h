#pragma once

#include <string>

// Upper and lower case of every letter of the Basic Multilingual Plane that has one, as Unicode's
// simple (one letter for one letter) mappings give them, and the form in which text compares
// without regard to case: "Σ", "σ" and "ς" all compare equal.
namespace vbs {

char16_t upperChar(char16_t c);
char16_t lowerChar(char16_t c);
char16_t foldChar(char16_t c);
// The text with every letter folded, to compare without regard to case.
std::u16string foldText(std::u16string s);

}  // namespace vbs
