/*
 * Caches term lookups. Each term is hashed with 32-bit FNV-1a and stored as an entry whose text
 * sits in one shared string, found through an open-addressing table with linear probing. Trova
 * tries the entry after the last hit before probing. Aggiungi appends, starts over empty when a
 * bound would be passed, and rebuilds the table at double size once it would be more than half
 * full.
 */
#include "engine/terminicercati.h"

std::uint32_t TTerminiCercati::Hash(std::string_view termine)
{
    std::uint32_t h = 2166136261u;
    for (const char c : termine)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

bool TTerminiCercati::Uguale(const Voce& voce, std::string_view termine, std::uint32_t h) const
{
    return voce.hash == h && voce.lunghezza == termine.size() &&
        std::string_view(testi_).substr(voce.inizio, voce.lunghezza) == termine;
}

const int* TTerminiCercati::Trova(std::string_view termine, std::uint32_t h)
{
    // This is the sequential guess: when terms are asked for in their stored order, each hit is
    // found without probing.
    if (prossima_ < voci_.size() && Uguale(voci_[prossima_], termine, h))
        return &voci_[prossima_++].numero;
    if (posti_.empty())
        return nullptr;
    const std::size_t maschera = posti_.size() - 1;
    // The table size is 1024 doubled, always a power of two, so the mask wraps the probe; the
    // half-full rule means a zero slot ends each probe.
    for (std::size_t i = h & maschera; posti_[i] != 0; i = (i + 1) & maschera) {
        const std::size_t indice = posti_[i] - 1;
        if (Uguale(voci_[indice], termine, h)) {
            prossima_ = indice + 1;
            return &voci_[indice].numero;
        }
    }
    return nullptr;
}

void TTerminiCercati::Aggiungi(std::string_view termine, std::uint32_t h, int numero)
{
    if (termine.size() > kMassimiByte)
        return;
    if (voci_.size() + 1 > kMassimiTermini || testi_.size() + termine.size() > kMassimiByte) {
        voci_.clear();
        testi_.clear();
        posti_.clear();
    }
    voci_.push_back({h, static_cast<std::uint32_t>(testi_.size()), static_cast<std::uint32_t>(termine.size()), numero});
    testi_.append(termine);
    prossima_ = voci_.size();
    // At most half full, so that a term missing from the table is told after a probe or two.
    if (2 * voci_.size() > posti_.size()) {
        posti_.assign(posti_.empty() ? 1024 : 2 * posti_.size(), 0);
        for (std::uint32_t i = 0; i < voci_.size(); ++i)
            Inserisci(i);
    } else {
        Inserisci(static_cast<std::uint32_t>(voci_.size() - 1));
    }
}

void TTerminiCercati::Inserisci(std::uint32_t indice)
{
    const std::size_t maschera = posti_.size() - 1;
    std::size_t i = voci_[indice].hash & maschera;
    while (posti_[i] != 0)
        i = (i + 1) & maschera;
    posti_[i] = indice + 1;
}
