#pragma once

#include <string>

namespace testsupport {

// The header every document of the program starts with, at size 10, and a document made of it.
extern const std::string kRtfHeader;
std::string rtfBody(const std::string& text);

// A document of tests/data/rtf, whole.
std::string readRtfData(const std::string& name);

}  // namespace testsupport
