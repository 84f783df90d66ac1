/*
 * Prefixes the override character so Qt leaves the line's order alone.
 */
#include "platform/ui/visualorder.h"

namespace platform {

QString keptInDisplayOrder(const QString& line)
{
    return kLeftToRightOverride + line;
}

}  // namespace platform
