#pragma once

#include <string>

class TRTFStream;

// The plain text of a note: an RTF note without its formatting (through `builder`, reused from
// note to note), any other text as it is.
std::string TestoNota(const std::string& nota, TRTFStream& builder);
