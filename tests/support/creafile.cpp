/*
 * Creates the missing parent folders, then writes the single byte "x", replacing any earlier
 * content.
 */
#include "tests/support/creafile.h"

#include <fstream>

namespace testsupport {

void creaFile(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

}  // namespace testsupport
