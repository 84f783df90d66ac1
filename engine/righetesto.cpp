/*
 * Splits text at each CR, LF or CR LF, keeping no line-end characters.
 */
#include "engine/righetesto.h"

std::vector<std::string> RigheTesto(std::string_view testo)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\r' && testo[i] != '\n')
            continue;
        righe.emplace_back(testo.substr(inizio, i - inizio));
        // Skipping the LF of a CR LF keeps "a\r\nb" at two lines instead of three.
        if (testo[i] == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe.emplace_back(testo.substr(inizio));
    return righe;
}
