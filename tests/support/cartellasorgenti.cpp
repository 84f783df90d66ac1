/*
 * Returns the source folder given by the QUOREL_SORGENTI build definition.
 */
#include "tests/support/cartellasorgenti.h"

namespace testsupport {

std::filesystem::path cartellaSorgenti()
{
    return QUOREL_SORGENTI;
}

}  // namespace testsupport
