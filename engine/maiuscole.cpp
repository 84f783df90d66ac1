/*
 * Writes a word's capitals by its case flag. CapitaliSulPosto changes the bytes in place with
 * upper1252, and Capitali copies the word and hands it to CapitaliSulPosto for every language but
 * Greek; for Greek it rebuilds the word with GrecoMaiuscolo on the chosen prefix, which may change
 * the word's length. Flag 4 acts as 1, and any flag not handled leaves the word as it was.
 */
#include "engine/maiuscole.h"

#include "engine/espressione.h"
#include "engine/greco.h"
#include "platform/text/case1252.h"

#include <algorithm>
#include <string_view>

void CapitaliSulPosto(char* parola, std::size_t n, char flag, int lingua)
{
    const std::string_view testo(parola, n);
    auto Iniziali = [&](std::size_t k) {
        for (std::size_t i = 0; i < k; ++i)
            parola[i] = static_cast<char>(platform::upper1252(static_cast<unsigned char>(parola[i])));
    };
    if (n == 0)
        return;
    switch (flag) {
    case 1:
    case 4:
        Iniziali(1);
        return;
    case 2: {
        // An apostrophe parts the word too, where the language does not count it a letter.
        const auto parte = testo.find_first_of(ELetteraLingua(lingua, '\'') ? "-" : "-'\x92");
        Iniziali(parte == std::string_view::npos ? n : parte);
        return;
    }
    case 3:
        for (std::size_t i = 0; i < n; ++i)
            if (i == 0 || parola[i - 1] == '-')
                parola[i] = static_cast<char>(platform::upper1252(static_cast<unsigned char>(parola[i])));
        return;
    case 6: {
        const auto trattino = testo.find('-');
        // Example: "ab-cd" has '-' at index 2, so min(4, 5) = 4 bytes are raised, giving "AB-Cd";
        // a final hyphen is capped at n.
        Iniziali(trattino == std::string_view::npos ? 1 : std::min(trattino + 2, n));
        return;
    }
    default:
        return;
    }
}

std::string Capitali(const std::string& parola, char flag, int lingua)
{
    if (lingua != LinguaGreco) {
        std::string r = parola;
        CapitaliSulPosto(r.data(), r.size(), flag, lingua);
        return r;
    }
    if (parola.empty())
        return parola;
    // Only the first n bytes pass through GrecoMaiuscolo; the rest is appended unchanged.
    auto Iniziali = [&](std::size_t n) { return GrecoMaiuscolo(parola.substr(0, n), true) + parola.substr(n); };
    const auto trattino = parola.find('-');
    switch (flag) {
    case 1:
    case 4:
        return Iniziali(1);
    case 2: {
        const auto parte = parola.find_first_of(ELetteraLingua(lingua, '\'') ? "-" : "-'\x92");
        return Iniziali(parte == std::string::npos ? parola.size() : parte);
    }
    case 3: {
        std::string r = parola;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (i == 0 || r[i - 1] == '-')
                r.replace(i, 1, GrecoMaiuscolo(r.substr(i, 1), true));
        return r;
    }
    case 6:
        return Iniziali(trattino == std::string::npos ? 1 : std::min(trattino + 2, parola.size()));
    default:
        return parola;
    }
}
