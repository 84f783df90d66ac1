#pragma once

#include "automation/vbscript/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What RegExp.Execute gives: the Matches collection, its Match objects and their SubMatches.
namespace vbs {

// The matches of one Execute: the text they were found in, shared by them all, and the places of
// each match and of its groups. A match costs a few bytes until the script asks for its object.
struct MatchList {
    // Where a match or a group lies in the text; a group that took no part starts at kUnset.
    struct Piece {
        uint32_t start = 0, length = 0;
    };
    static constexpr uint32_t kUnset = UINT32_MAX;

    std::shared_ptr<const std::u16string> text;
    size_t groups = 0;          // groups of the pattern
    std::vector<Piece> pieces;  // each match, then its groups

    size_t count() const { return pieces.size() / (groups + 1); }
    const Piece& piece(size_t match, size_t group) const { return pieces[match * (groups + 1) + group]; }
};

// The Matches collection (IMatchCollection2): Count, Item(i) as the default member, For Each.
Value matchCollection(std::shared_ptr<const MatchList> list);

}  // namespace vbs
