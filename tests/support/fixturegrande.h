#pragma once

#include "tests/support/fixturetraduzione.h"

namespace testsupport {

// A translation the size of a whole Bible for benchmarks: 66 books, 1,189 chapters, 31,102 verses
// of 25 tokens, about 13,000 words drawn with a skewed frequency and four punctuation strings.
FixtureTranslation bibleSizedTranslation(const std::string& name = "Grande");

}  // namespace testsupport
