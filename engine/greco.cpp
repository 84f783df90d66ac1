/*
 * Changes the case of words written in the Greek font's coding by splitting and rejoining
 * precomposed vowels. GrecoMaiuscolo finds the first byte's mark number from the range it falls
 * in, writes the plain vowel, uppercases with upper1252 and puts the mark character in front;
 * GrecoMinuscolo joins a mark character and the vowel after it back into one byte, base code plus
 * mark number. MarcaDiCarattere and CarattereDiMarca map mark numbers and characters in the two
 * directions.
 */
#include "engine/greco.h"

#include "platform/text/case1252.h"

#include <algorithm>
#include <array>

namespace {

// The mark number of a stand-alone mark character, 0 for any other byte.
int MarcaDiCarattere(unsigned char c)
{
    switch (c) {
    case 96:
        return 1;
    case 39:
        return 2;
    case 147:
        return 4;
    case 148:
        return 5;
    case 150:
        return 8;
    case 145:
        return 10;
    case 146:
        return 11;
    case 151:
        return 13;
    case 160:
        return 14;
    default:
        return 0;
    }
}

// The character written in front of a capital for a mark number, 0 when none is written.
unsigned char CarattereDiMarca(int marca)
{
    switch (marca) {
    case 1:
        return 96;
    case 2:
        return 39;
    case 4:
        return 147;
    case 5:
        return 148;
    case 7:
        return 149;
    case 8:
        return 150;
    case 10:
        return 145;
    case 11:
        return 146;
    default:
        return 0;
    }
}

// The base code of a letter that takes a mark, 0 for any other byte.
int Base(unsigned char c)
{
    switch (c) {
    case 'A':
    case 'a':
        return 160;
    case 'E':
    case 'e':
        return 151;
    case 'H':
    case 'h':
        return 184;
    case 'I':
    case 'i':
        return 130;
    case 'O':
    case 'o':
        return 207;
    case 'R':
    case 'r':
        return 182;
    case 'U':
    case 'u':
        return 215;
    case 'W':
    case 'w':
        return 229;
    case 'v':
        return 171;
    case 'V':
        return 196;
    case 'J':
        return 240;
    default:
        return 0;
    }
}

struct Precomposti {
    int primo, ultimo;
    char lettera;
};

constexpr std::array<Precomposti, 8> Intervalli = {{
    {131, 144, 'i'},
    {152, 159, 'e'},
    {161, 171, 'a'},
    {183, 184, 'r'},
    {185, 195, 'h'},
    {208, 215, 'o'},
    {216, 229, 'u'},
    {230, 240, 'w'},
}};

}  // namespace

std::string GrecoMaiuscolo(std::string_view parola, bool separa)
{
    if (parola.empty())
        return {};
    if (!separa) {
        std::string maiuscola = platform::upper1252(parola);
        std::replace(maiuscola.begin(), maiuscola.end(), '\xF7', '\xD7');
        return maiuscola;
    }
    std::string testo(parola);
    int marca = 0;
    const auto primo = static_cast<unsigned char>(testo[0]);
    for (const Precomposti& p : Intervalli) {
        if (primo >= p.primo && primo <= p.ultimo) {
            // The mark is the offset from the range's base: byte 162 lies in 161 to 171, so the
            // mark is 162 - 160 = 2 and the letter 'a', written back as "'A".
            marca = primo - (p.primo - 1);
            testo[0] = p.lettera;
            break;
        }
    }
    std::string maiuscola = platform::upper1252(testo);
    // Marks 3, 6, 9 and 12 to 14 have no character here, so the capital is written with no prefix;
    // so is a first byte that lies in no range.
    if (const unsigned char c = CarattereDiMarca(marca))
        maiuscola.insert(maiuscola.begin(), static_cast<char>(c));
    return maiuscola;
}

std::string GrecoMinuscolo(std::string_view parola, bool unisci)
{
    if (!unisci)
        return platform::lower1252(parola);
    std::string risultato;
    for (std::size_t i = 0; i < parola.size();) {
        const auto c = static_cast<unsigned char>(parola[i]);
        const int marca = MarcaDiCarattere(c);
        if (marca && i + 1 < parola.size()) {
            const int base = Base(static_cast<unsigned char>(parola[i + 1]));
            // An apostrophe then 'a' gives 160 + 2 = 162, the byte GrecoMaiuscolo splits.
            risultato += static_cast<char>(base ? base + marca : marca);
            i += 2;
            continue;
        }
        // Lowering here touches ASCII capitals only and keeps 'J' and 'V'; every other byte is
        // copied as it is.
        const bool maiuscola = c >= 'A' && c <= 'Z' && c != 'J' && c != 'V';
        risultato += static_cast<char>(maiuscola ? c + 32 : c);
        ++i;
    }
    return risultato;
}
