/*
 * Reads the process's resident set from /proc/self/statm and returns it in bytes, or zero when the
 * file cannot be opened or its first two fields cannot be read.
 */
#include "automation/vbscript/residentmemory.h"

#include <cstdio>
#include <unistd.h>

namespace vbs {

size_t residentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    unsigned long size = 0, resident = 0;
    const int read = std::fscanf(f, "%lu %lu", &size, &resident);
    std::fclose(f);
    if (read != 2)
        return 0;
    // The second field counts pages, so 1000 resident pages of 4096 bytes give 4,096,000 bytes.
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace vbs
