#pragma once

#include <string>

// One verse: three bytes holding the book position (in the translation's own book order), the
// chapter and the verse as byte values.
using RifCodificato = std::string;
// Passages: 6 bytes each, the RifCodificato of the first verse then of the last.
using ElencoBrani = std::string;
// Verses: 3 bytes each, in text order.
using ElencoVersetti = std::string;

inline RifCodificato CreaRif(int libro, int capitolo, int versetto)
{
    return {static_cast<char>(libro), static_cast<char>(capitolo), static_cast<char>(versetto)};
}

// The parts of a code; 0 for a code shorter than three bytes.
inline int ByteDiRif(const RifCodificato& r, std::size_t i)
{
    return r.size() >= 3 ? static_cast<unsigned char>(r[i]) : 0;
}
inline int LibroDiRif(const RifCodificato& r)
{
    return ByteDiRif(r, 0);
}
inline int CapitoloDiRif(const RifCodificato& r)
{
    return ByteDiRif(r, 1);
}
inline int VersettoDiRif(const RifCodificato& r)
{
    return ByteDiRif(r, 2);
}
