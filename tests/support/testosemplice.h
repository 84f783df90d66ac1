#pragma once

#include <string>

namespace testsupport {

// The plain text of an RTF document as the program's RTF builder gives it, paragraphs ended by "\n".
std::string testoSemplice(const std::string& rtf);

}  // namespace testsupport
