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
    const auto trattino = parola.find('-');
    switch (flag) {
    case 1:
    case 4:
        return Maiuscolo(parola.substr(0, 1)) + parola.substr(1);
    case 2: {
        // An apostrophe parts the word too, where the language does not count it a letter.
        const auto parte = parola.find_first_of(ELetteraLingua(lingua, '\'') ? "-" : "-'\x92");
        if (parte == std::string::npos)
            return Maiuscolo(parola);
        return Maiuscolo(parola.substr(0, parte)) + parola.substr(parte);
    }
    case 3: {
        std::string r = parola;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (i == 0 || r[i - 1] == '-')
                r.replace(i, 1, Maiuscolo(r.substr(i, 1)));
        return r;
    }
    case 6: {
        const std::size_t fine = trattino == std::string::npos ? 1 : std::min(trattino + 2, parola.size());
        return Maiuscolo(parola.substr(0, fine)) + parola.substr(fine);
    }
    default:
        return parola;
    }
}
