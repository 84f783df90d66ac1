#include "engine/testoversetti.h"

#include <algorithm>

#include "engine/traduzione.h"

TTestoVersetti::TTestoVersetti(TcTraduzione& traduzione, int primo, int ultimo) : primo_(primo) {
    if (primo < 1 || ultimo < primo) return;
    const auto quanti = static_cast<std::size_t>(ultimo - primo + 1);
    inizio_ = primo > 1 ? traduzione.QuorelInd.Numero3Da(3ull * (primo - 2)) : 0;
    const std::string_view indice = traduzione.QuorelInd.Vista(3ull * (primo - 1), 3 * quanti);
    fini_.reserve(quanti);
    for (std::size_t i = 0; i + 3 <= indice.size(); i += 3) fini_.push_back(Dati::Leggi3(indice, i));
    const std::uint32_t fine = fini_.empty() ? inizio_ : std::max(inizio_, fini_.back());
    byte_ = traduzione.QuorelBin.Vista(inizio_, fine - inizio_);
}

std::string_view TTestoVersetti::Versetto(int v) const {
    const auto i = static_cast<std::size_t>(v - primo_);
    if (v < primo_ || i >= fini_.size()) return {};
    const std::uint32_t da = i == 0 ? inizio_ : fini_[i - 1];
    const std::uint32_t a = fini_[i];
    if (da < inizio_ || a < da + 3) return {};
    const std::size_t inizio = da - inizio_;
    if (inizio >= byte_.size()) return {};
    return byte_.substr(inizio, std::min<std::size_t>(a - da, byte_.size() - inizio));
}

std::vector<Dati::Token> TTestoVersetti::Token(std::string_view versetto) {
    std::vector<Dati::Token> token;
    Dati::Token t;
    for (std::size_t pos = 0; Dati::LeggiToken(versetto, pos, t);) token.push_back(t);
    return token;
}
