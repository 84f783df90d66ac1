#pragma once

#include <string_view>

class TcTraduzione;

// The token bytes of verses, seen in the loaded quorel.bin through the verse index (valid while
// the translation's files stay open). Each verse is bounded by its own end in quorel.ind, so a
// reader never runs into the next verse or past the file, whatever markers the tokens carry.
// Nothing is read or copied ahead: a verse costs two index entries when it is asked for.
class TTestoVersetti {
public:
    explicit TTestoVersetti(const TcTraduzione& traduzione);

    // The bytes of absolute verse v; empty for a verse without text or outside the translation.
    std::string_view Versetto(int v) const;

private:
    std::string_view indice_;  // quorel.ind: the end of each verse in quorel.bin, 3 bytes each
    std::string_view byte_;    // quorel.bin
};
