#pragma once

#include <string>

// The plain text of a note: an RTF note without its formatting, any other text as it is.
std::string TestoNota(const std::string& nota);
