#pragma once

#include <string>

// Both read a document as long as an editor window holds.
namespace testsupport {

// The plain text of an RTF document as the program's RTF builder gives it, paragraphs ended by "\n".
std::string testoSemplice(const std::string& rtf);
// The text of an RTF document without its formatting, as the builder set to it gives it, line ends
// as they stand.
std::string senzaFormato(const std::string& rtf);

}  // namespace testsupport
