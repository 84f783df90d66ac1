/*
 * Converts ancient measures between units of one category through a factor table giving each unit
 * in the category's first unit, and prints results to a set number of significant digits. Converti
 * multiplies by the source unit's factor and divides by the target's. Formatta prints twice with
 * snprintf: once in scientific notation to learn the exponent, once in fixed notation with the
 * decimals that exponent allows.
 */
#include "engine/misure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace misure {

namespace {

// Units used per category; kFattori rows are padded with 1 beyond these counts, and NumeroUnita
// keeps indexes below them.
constexpr int kUnita[nCategorie] = {8, 10, 9, 11};

constexpr double kFattori[nCategorie][nMaxUnita] = {
    {1, 0.82, 8.2, 10.9333333333333, 16.4, 820, 49200, 327, 1, 1, 1},
    {1, 0.018520833333333, 0.0748033333333, 0.22225, 0.4445, 2.667, 889, 1.778, 1422.4, 177.8, 1},
    {1, 0.486111111111111, 5.83333333333333, 35, 350, 2.33333333333333, 3.5, 11.6666666666667, 35, 1, 1},
    {1, 0.15625, 0.3125, 1.25, 20, 20, 40, 80, 500, 2000, 120000},
};

std::string Stampa(const char* formato, int precisione, double valore)
{
    // With a null buffer of size 0 snprintf returns the length it would write, so the second call
    // gets exactly that room plus the terminator.
    const int lunghezza = std::snprintf(nullptr, 0, formato, precisione, valore);
    std::vector<char> testo(static_cast<size_t>(lunghezza) + 1);
    std::snprintf(testo.data(), testo.size(), formato, precisione, valore);
    return std::string(testo.data(), static_cast<size_t>(lunghezza));
}

}  // namespace

int NumeroUnita(int categoria)
{
    return categoria >= 0 && categoria < nCategorie ? kUnita[categoria] : 0;
}

std::optional<double> Converti(double quantita, int categoria, int da, int a)
{
    const int n = NumeroUnita(categoria);
    if (da < 0 || da >= n || a < 0 || a >= n)
        return std::nullopt;
    // Example: category 0 from unit 2 to unit 1 gives 1 × 8.2 / 0.82 = 10.
    return quantita * kFattori[categoria][da] / kFattori[categoria][a];
}

std::optional<std::string> Formatta(double risultato, char separatore)
{
    if (!std::isfinite(risultato))
        return std::nullopt;
    if (risultato == 0)
        return std::string("0");
    // Digits before the point: 1234.5 gives trunc(3.09) + 1 = 4; any value below 1 gives at most 1
    // and is raised to 3.
    int cifre = static_cast<int>(std::trunc(std::log10(std::fabs(risultato)))) + 1;
    if (cifre < 3)
        cifre = 3;
    // Printing the digits kept, not the rounded double with 18 decimals, keeps 0.075 from
    // showing as 0.074999999999999997.
    const std::string scientifico = Stampa("%.*e", cifre - 1, risultato);
    // The exponent follows the 'e' of the %e output, so "1.23e-02" gives -2.
    const int esponente = std::atoi(scientifico.c_str() + scientifico.find('e') + 1);
    // Example: 0.0123 with 3 digits and exponent -2 gets 3 - 1 + 2 = 4 decimals, "0.0123"; the
    // count is clamped to 0 to 18.
    const int decimali = std::min(std::max(cifre - 1 - esponente, 0), 18);
    std::string testo = Stampa("%.*f", decimali, risultato);
    // snprintf writes the C locale's "."; the caller's separator replaces it.
    const size_t punto = testo.find('.');
    if (punto == std::string::npos)
        return testo;
    // Zeros are trimmed only when there is a point, so "1200" keeps its zeros.
    while (testo.back() == '0')
        testo.pop_back();
    if (testo.back() == '.')
        testo.pop_back();
    // Trimming can remove the point ("2.000" becomes "2"), hence the check before writing the
    // separator.
    if (punto < testo.size())
        testo[punto] = separatore;
    return testo;
}

}  // namespace misure
