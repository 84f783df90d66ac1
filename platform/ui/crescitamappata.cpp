/*
 * Lowers glibc's mmap threshold for the life of a MappedGrowth and raises it again when the object
 * ends. It also judges, from an RTF text's size and its count of paragraph marks, whether a
 * document needs that.
 */
#include "platform/ui/crescitamappata.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>

namespace platform {
namespace {

constexpr int kMappedWhileGrowing = 1024 * 1024;
// The ceiling of glibc's own adjustment of the threshold on 64-bit systems.
constexpr int kMappedAfter = 32 * 1024 * 1024;
constexpr size_t kLargeRtfBytes = 8 * 1024 * 1024;
constexpr size_t kLargeParagraphs = 250'000;

void mapFrom([[maybe_unused]] int bytes)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, bytes);
#endif
}

}  // namespace

MappedGrowth::MappedGrowth()
{
    mapFrom(kMappedWhileGrowing);
}

MappedGrowth::~MappedGrowth()
{
    mapFrom(kMappedAfter);
}

bool documentGrowsLarge(std::string_view rtf)
{
    if (rtf.size() >= kLargeRtfBytes)
        return true;
    size_t marks = 0;
    // Every "\par" counts, including longer control words that begin with it such as "\pard". Each
    // search starts just past the four characters found, and the scan stops once 250,000 are
    // reached.
    for (size_t at = rtf.find("\\par"); at != std::string_view::npos; at = rtf.find("\\par", at + 4))
        if (++marks >= kLargeParagraphs)
            return true;
    return false;
}

}  // namespace platform
