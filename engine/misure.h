#pragma once

#include <optional>
#include <string>

// Ancient measures: four categories of units, each unit's size given in its category's first
// unit.
namespace misure {

constexpr int nCategorie = 4;
constexpr int nMaxUnita = 11;

// The units of a category; 0 outside 0..3.
int NumeroUnita(int categoria);

// The interface text naming unit `unita` of `categoria`.
inline int TestoUnita(int categoria, int unita)
{
    return 7600 + 12 * categoria + unita;
}

// `quantita` of unit `da` in unit `a` of `categoria`; nullopt for a unit or category out of range.
std::optional<double> Converti(double quantita, int categoria, int da, int a);

// A result as shown: "0" for zero; else rounded to as many significant digits as it has before
// the decimal point, at least three, in fixed notation without trailing zeros, `separatore`
// between the integer and the decimal part. nullopt for a value that is not finite.
std::optional<std::string> Formatta(double risultato, char separatore);

}  // namespace misure
