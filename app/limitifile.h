#pragma once

#include <cstddef>

// How large a file the program reads whole, by kind: a larger one is refused as too large, not
// read until memory runs out. The formats of the notes' own files set their bounds beside their
// readers (bookmarks, picture maps, collections).

// A document opened in an editor window, or read in by a converter or a tool: a window holds
// 134,217,727 characters at most, which an RTF file with its formatting and pictures carries in
// a few times as many bytes.
inline constexpr std::size_t kMassimoDocumento = std::size_t{512} << 20;
// A script, run, described or listed: some hundred thousand lines of code.
inline constexpr std::size_t kMassimoScript = std::size_t{16} << 20;
