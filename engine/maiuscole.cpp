#include "engine/maiuscole.h"

#include "engine/espressione.h"
#include "engine/greco.h"
#include "platform/text/case1252.h"

#include <algorithm>
#include <string_view>

std::string Capitali(const std::string& parola, char flag, int lingua)
{
    if (parola.empty())
        return parola;
    auto Maiuscolo = [lingua](std::string_view s) {
        return lingua == LinguaGreco ? GrecoMaiuscolo(s, true) : platform::upper1252(s);
    };
    // The word with its first `n` bytes in capitals: outside Greek, byte for byte in one copy.
    auto Iniziali = [&](std::size_t n) {
        if (lingua == LinguaGreco)
            return Maiuscolo(parola.substr(0, n)) + parola.substr(n);
        std::string r = parola;
        for (std::size_t i = 0; i < n; ++i)
            r[i] = static_cast<char>(platform::upper1252(static_cast<unsigned char>(r[i])));
        return r;
    };
    const auto trattino = parola.find('-');
    switch (flag) {
    case 1:
    case 4:
        return Iniziali(1);
    case 2: {
        // An apostrophe parts the word too, where the language does not count it a letter.
        const auto parte = parola.find_first_of(ELetteraLingua(lingua, '\'') ? "-" : "-'\x92");
        return Iniziali(parte == std::string::npos ? parola.size() : parte);
    }
    case 3: {
        std::string r = parola;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (i == 0 || r[i - 1] == '-')
                r.replace(i, 1, Maiuscolo(r.substr(i, 1)));
        return r;
    }
    case 6: {
        return Iniziali(trattino == std::string::npos ? 1 : std::min(trattino + 2, parola.size()));
    }
    default:
        return parola;
    }
}
