/*
 * Sizes Qt's image allocation limit from physical memory: half of it, never below Qt's 128 MB
 * default, passed to QImageReader in megabytes capped at the int range.
 */
#include "platform/ui/picturelimit.h"

#include <QImageReader>

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace platform {

qint64 pictureMemoryLimit()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // Qt's own limit where the machine does not say.
    constexpr qint64 qtDefault = qint64(128) << 20;
    if (pages <= 0 || pageSize <= 0)
        return qtDefault;
    // For example, 4,194,304 pages of 4096 bytes (16 GiB) give 8 GiB.
    return std::max(qtDefault, static_cast<qint64>(pages) * pageSize / 2);
}

void raisePictureLimit()
{
    const qint64 megabytes = pictureMemoryLimit() >> 20;
    QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(megabytes, std::numeric_limits<int>::max())));
}

}  // namespace platform
