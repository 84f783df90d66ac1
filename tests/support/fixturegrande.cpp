/*
 * Builds a benchmark translation that is the same on every run because of the fixed seed. Each
 * book gets 18 chapters, except the first, which gets 19. Each chapter gets 26 verses of 25
 * tokens, and the running total of verses is capped at 31,102.
 */
#include "tests/support/fixturegrande.h"

#include "engine/libri.h"

#include <random>

namespace testsupport {

FixtureTranslation bibleSizedTranslation(const std::string& name)
{
    std::mt19937 caso(1);
    std::vector<std::string> vocabolario;
    // Appended piece by piece: "p" + a string warns -Wrestrict under GCC 12 at -O2.
    for (int n = 0; n < 13000; ++n)
        vocabolario.push_back(std::string("p").append(std::to_string(n * 7919 % 100000)));
    const std::vector<std::string> punteggiature = {" ", ", ", "; ", ": "};
    // With p = 0.002 small draws are the most likely, so low vocabulary indices are the most
    // frequent; the modulo keeps larger draws inside the vocabulary.
    std::geometric_distribution<int> frequenza(0.002);
    FixtureTranslation t{.name = name};
    int versetti = 0;
    for (int b = 0; b < LibriSenzaDeuterocanonici; ++b) {
        FixtureBook libro(b == 0 ? 19 : 18);
        for (auto& capitolo : libro) {
            // Once the next chapter would pass 31,102, the chapter takes only what is left, and
            // any later chapter gets none.
            capitolo.resize(versetti + 27 <= 31102 ? 26 : 31102 - versetti);
            versetti += static_cast<int>(capitolo.size());
            for (auto& v : capitolo) {
                for (int k = 0; k < 25; ++k)
                    v.tokens.push_back({vocabolario[frequenza(caso) % vocabolario.size()],
                                        punteggiature[caso() % punteggiature.size()]});
            }
        }
        t.books.push_back(std::move(libro));
    }
    return t;
}

}  // namespace testsupport
