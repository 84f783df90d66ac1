#include "platform/ui/largeblocks.h"

#include <malloc.h>

namespace platform {
namespace {

constexpr int LargeBlock = 256 * 1024;

}  // namespace

// glibc gives large blocks pages of their own only until one is freed: it then serves blocks up to
// that size from the heap. A fixed threshold keeps it from moving.
void keepLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

}  // namespace platform
