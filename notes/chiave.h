#pragma once

#include <optional>
#include <string_view>

// A note's key is a verse key (book, chapter and verse as eight digits) or a title. The program
// tells them apart by reading the key as a whole number: an optional sign and decimal digits that
// fit in 32 bits, nothing else.
std::optional<int> ChiaveIntera(std::string_view chiave);

// The parts of a key that reads as a number: book (two digits), chapter and verse (three each).
struct ChiaveVersetto {
    int libro = 0;
    int capitolo = 0;
    int versetto = 0;
};
ChiaveVersetto PartiChiave(int chiave);
