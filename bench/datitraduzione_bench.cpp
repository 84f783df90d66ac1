// How long the check of a data folder takes on opening, for a folder the size of a whole Bible
// (66 books, 1,189 chapters, 31,102 verses, about 790,000 tokens, 13,000 words).
#include "engine/datitraduzione.h"

#include "tests/support/fixturegrande.h"
#include "tests/support/tempdir.h"

#include <benchmark/benchmark.h>

namespace {

const std::filesystem::path& CartellaGrande()
{
    static testsupport::TempDir tmp;
    static const std::filesystem::path cartella = [] {
        auto percorso = tmp / "datiGrande";
        testsupport::writeTranslation(percorso, testsupport::bibleSizedTranslation());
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
