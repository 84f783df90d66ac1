#pragma once

namespace platform {

// From the first call on, every block of memory of a quarter megabyte or more gets pages of its own,
// for the whole program. A text document keeps its text and its paragraphs in arrays that double as
// they grow; an array served from the heap is copied into new pages each time, and writing tens of
// megabytes of new pages at once keeps the event loop waiting far longer than a slice of a load may.
// An array with pages of its own grows by moving them, without a copy; one below the threshold still
// copies, but little. The program sets it once at start, before any window exists.
void keepLargeBlocksApart();

}  // namespace platform
