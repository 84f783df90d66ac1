#pragma once

#include <string_view>

namespace platform {

// Qt keeps a document's text in one buffer and its paragraphs in one table, both grown by doubling.
// In the heap each doubling copies the whole buffer into fresh pages at once: taking in a document
// of tens of megabytes, the step that grows a 16 MB buffer to 32 MB holds the event loop about
// 70 ms, however small the step. Buffers the allocator maps on their own grow in place instead.
//
// While a MappedGrowth lives, blocks from 1 MB up are mapped, so such a buffer leaves the heap while
// it is still small. Once it ends, blocks are mapped from 32 MB up, the most the allocator's own
// adjustment ever reaches, so that later work reuses the heap as it did. Mapped memory is fresh on
// every use and costs more to fill than reused heap: only a document that can grow that large asks
// for it (documentGrowsLarge).
class MappedGrowth {
public:
    MappedGrowth();
    ~MappedGrowth();
    MappedGrowth(const MappedGrowth&) = delete;
    MappedGrowth& operator=(const MappedGrowth&) = delete;
};

// Whether an RTF text may make a text buffer or paragraph table whose doubling stalls: 8 MB of RTF
// (8M characters at most, 16 MB of text buffer), or 250,000 paragraph marks.
bool documentGrowsLarge(std::string_view rtf);

}  // namespace platform
