/*
 * Reads a note key as a signed 32-bit decimal number, and splits such a number into book, chapter
 * and verse.
 */
#include "notes/chiave.h"

std::optional<int> ChiaveIntera(std::string_view chiave)
{
    std::string_view cifre = chiave;
    if (!cifre.empty() && (cifre.front() == '+' || cifre.front() == '-'))
        cifre.remove_prefix(1);
    // A bare sign or a second sign, as in "+-5", is no number.
    if (cifre.empty() || cifre.front() == '+' || cifre.front() == '-')
        return std::nullopt;
    const bool meno = chiave.front() == '-';
    long long valore = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9')
            return std::nullopt;
        valore = valore * 10 + (c - '0');
        // 2147483648 is allowed here only so that "-2147483648" fits; positive, it is refused
        // below.
        if (valore > 2147483648LL)
            return std::nullopt;
    }
    if (meno)
        valore = -valore;
    if (valore > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(valore);
}

ChiaveVersetto PartiChiave(int chiave)
{
    // Example: 1003016 gives book 1, chapter 3, verse 16.
    return {chiave / 1000000, chiave / 1000 % 1000, chiave % 1000};
}
