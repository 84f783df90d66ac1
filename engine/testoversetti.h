#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datitraduzione.h"

class TcTraduzione;

// The token bytes of a run of verses, seen in the loaded quorel.bin through the verse index (valid
// while the translation's files stay open). Each verse is bounded by its own end in quorel.ind, so
// a reader never runs into the next verse or past the file, whatever markers the tokens carry.
class TTestoVersetti {
public:
    TTestoVersetti(TcTraduzione& traduzione, int primo, int ultimo);

    int Primo() const { return primo_; }
    int Ultimo() const { return primo_ + static_cast<int>(fini_.size()) - 1; }
    // The bytes of absolute verse v (primo <= v <= ultimo); empty for a verse without text.
    std::string_view Versetto(int v) const;
    // The tokens of a verse's bytes; a token cut short at the end is dropped.
    static std::vector<Dati::Token> Token(std::string_view versetto);

private:
    int primo_;
    std::uint32_t inizio_ = 0;
    std::vector<std::uint32_t> fini_;
    std::string_view byte_;
};
