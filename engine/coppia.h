#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// The position of the first two bytes `a` `b` in `testo` at or after `da`, or npos. Sixteen places
// are looked at a step: in RTF text a backslash comes every few words, and a search that stops at
// each one costs more than the reading.
inline std::size_t TrovaCoppia(std::string_view testo, char a, char b, std::size_t da = 0)
{
    if constexpr (std::endian::native == std::endian::little) {
        using Blocco = unsigned char __attribute__((vector_size(16)));
        for (; da + 17 <= testo.size(); da += 16) {
            Blocco x, y;
            std::memcpy(&x, testo.data() + da, 16);
            std::memcpy(&y, testo.data() + da + 1, 16);
            const auto coppie = (x == static_cast<unsigned char>(a)) & (y == static_cast<unsigned char>(b));
            std::uint64_t meta[2];
            std::memcpy(meta, &coppie, 16);
            if (meta[0] != 0)
                return da + std::countr_zero(meta[0]) / 8;
            if (meta[1] != 0)
                return da + 8 + std::countr_zero(meta[1]) / 8;
        }
    }
    for (; da + 1 < testo.size(); ++da)
        if (testo[da] == a && testo[da + 1] == b)
            return da;
    return std::string_view::npos;
}
