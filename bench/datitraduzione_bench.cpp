// How long the check of a data folder takes on opening, for a folder the size of a whole Bible
// (66 books, 1,189 chapters, 31,102 verses, about 790,000 tokens, 13,000 words).
#include "engine/datitraduzione.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

const std::filesystem::path& CartellaGrande()
{
    static testsupport::TempDir tmp;
    static const std::filesystem::path cartella = [] {
        std::mt19937 caso(1);
        std::vector<std::string> vocabolario;
        for (int n = 0; n < 13000; ++n)
            vocabolario.push_back(std::to_string(n * 7919 % 100000).insert(0, 1, 'p'));
        const std::vector<std::string> punteggiature = {" ", ", ", "; ", ": "};
        std::geometric_distribution<int> frequenza(0.002);
        testsupport::FixtureTranslation t;
        int versetti = 0;
        for (int b = 0; b < 66; ++b) {
            testsupport::FixtureBook libro(b == 0 ? 19 : 18);
            for (auto& capitolo : libro) {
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
        auto percorso = tmp / "datiGrande";
        testsupport::writeTranslation(percorso, t);
        return percorso;
    }();
    return cartella;
}

void ControllaCartella(benchmark::State& state)
{
    const auto& cartella = CartellaGrande();
    for (auto _ : state) {
        auto esito = Dati::ControllaCartella(cartella);
        if (!esito.ok)
            state.SkipWithError(esito.errore.c_str());
        benchmark::DoNotOptimize(esito);
    }
}
BENCHMARK(ControllaCartella)->Unit(benchmark::kMillisecond);

}  // namespace
