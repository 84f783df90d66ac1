#pragma once

#include <cstdint>

// A character style of the rendered text: bold, italic and underline, each 0 (off) or not 0 (on).
class TStile {
public:
    std::uint8_t Grassetto = 0;
    std::uint8_t Corsivo = 0;
    std::uint8_t Sottolineato = 0;

    void Assegna(const TStile& altro)
    {
        Grassetto = altro.Grassetto;
        Corsivo = altro.Corsivo;
        Sottolineato = altro.Sottolineato;
    }
};
