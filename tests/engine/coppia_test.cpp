#include "engine/coppia.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Every start and length about the sixteen-byte steps, pairs close together and far apart: the
// pair found is the one a plain search finds, one across two steps included, and nothing is read
// past the text.
TEST(TrovaCoppia, ComeUnaRicercaSemplice)
{
    std::mt19937 caso(5);
    for (const std::string_view alfabeto : {"\\f a", "\\abcdefghijklmn f"}) {
        std::string testo;
        for (int i = 0; i < 200; ++i)
            testo += alfabeto[caso() % alfabeto.size()];
        for (std::size_t inizio = 0; inizio < 40; ++inizio)
            for (std::size_t lunghezza = 0; inizio + lunghezza <= testo.size(); lunghezza += 1 + lunghezza / 8) {
                // Its own block without a final NUL: a read past it is seen.
                const std::vector<char> blocco(testo.begin() + inizio, testo.begin() + inizio + lunghezza);
                const std::string_view pezzo(blocco.data(), blocco.size());
                for (std::size_t da = 0; da <= lunghezza + 1; ++da)
                    ASSERT_EQ(TrovaCoppia(pezzo, '\\', 'f', da), pezzo.find("\\f", da))
                        << inizio << ' ' << lunghezza << ' ' << da;
            }
    }
}

}  // namespace
