// The memory a search's result document takes: every allocation of this program is counted, so
// that the most it holds at once is known. The translation's files, read when it opens, are part of
// what the program held before the search and are not counted in its peak. On the King James
// Version, in a release build: the "and" document (24,000 verses) under 12 MB.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "bench/kjvbench.h"
#include "bench/memoriacontata.h"

namespace {

// The most the document of `espressione` holds at once, the document included, above what the
// program held before.
void Documento(benchmark::State& state, const std::string& espressione)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    EsitoRicerca stato;
    std::size_t picco = 0, byte = 0;
    for (auto _ : state) {
        const std::size_t prima = memoria::occupati;
        memoria::picco = prima;
        const std::string rtf = testo.Ricerca(espressione, "", {}, stato);
        byte = rtf.size();
        picco = std::max(picco, memoria::picco - prima);
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["picco_MB"] = static_cast<double>(picco) / 1e6;
    state.counters["rtf_MB"] = static_cast<double>(byte) / 1e6;
    state.counters["kjv"] = bench::MotoreCondiviso().kjv;
    if (!stato.ok())
        state.SkipWithError(("status " + std::to_string(NumeroErrore(stato))).c_str());
}

void AndDocumento(benchmark::State& s)
{
    Documento(s, "and");
}
void LoveDocumento(benchmark::State& s)
{
    Documento(s, "love");
}
BENCHMARK(AndDocumento)->Unit(benchmark::kMillisecond);
BENCHMARK(LoveDocumento)->Unit(benchmark::kMillisecond);

}  // namespace
