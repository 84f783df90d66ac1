#pragma once

#include "engine/importaquorel.h"

#include <filesystem>

namespace testsupport {

// Whether the import's report holds a line of interface text `testo`.
bool haRigaRapporto(const EsitoImportazione& esito, int testo);

// Checks an XML file with xmllint; each complaint is a test failure. The result is its exit code.
int xmllint(const std::filesystem::path& file);

}  // namespace testsupport
