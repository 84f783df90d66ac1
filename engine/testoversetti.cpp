/*
 * Serves verse bytes straight from the loaded quorel files: a verse runs from the previous verse's
 * end in the index (0 for verse 1) to its own, cut at the file's end.
 */
#include "engine/testoversetti.h"

#include <algorithm>

#include "engine/traduzione.h"

TTestoVersetti::TTestoVersetti(const TcTraduzione& traduzione)
    : indice_(traduzione.QuorelInd.Vista(0, traduzione.QuorelInd.Dimensione())),
      byte_(traduzione.QuorelBin.Vista(0, traduzione.QuorelBin.Dimensione()))
{
}

std::string_view TTestoVersetti::Versetto(int v) const
{
    if (v < 1 || 3ull * static_cast<unsigned>(v) > indice_.size())
        return {};
    const auto i = 3 * static_cast<std::size_t>(v - 1);
    const std::uint32_t da = v > 1 ? Dati::Leggi3(indice_, i - 3) : 0;
    const std::uint32_t a = Dati::Leggi3(indice_, i);
    // Fewer than 3 bytes counts as a verse without text, as does a start past the file.
    if (a < da + 3 || da >= byte_.size())
        return {};
    return byte_.substr(da, std::min<std::size_t>(a - da, byte_.size() - da));
}
