// Searches on the King James Version (or the large fixture), result document included.

#include <benchmark/benchmark.h>

#include "bench/kjvbench.h"

namespace {

void Cerca(benchmark::State& state, const char* kjv, const char* grande) {
    bench::Motore& motore = bench::MotoreCondiviso();
    const std::string espressione = motore.kjv ? kjv : grande;
    int stato = 0;
    std::size_t lunghezza = 0;
    for (auto _ : state) {
        const std::string rtf = motore.testo->Ricerca(espressione, "", {}, stato);
        lunghezza = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    int stato2 = 0;
    state.counters["colpi"] = static_cast<double>(motore.testo->RicercaElenco(espressione, "", {}, stato2).size() / 3);
    state.counters["rtf_byte"] = static_cast<double>(lunghezza);
    state.counters["kjv"] = motore.kjv;
    state.SetLabel(espressione + (stato == 0 ? "" : " (error)"));
}

void Comune(benchmark::State& s) { Cerca(s, "and", "w0"); }
void Rara(benchmark::State& s) { Cerca(s, "Melchisedec", "w199"); }
void Love(benchmark::State& s) { Cerca(s, "love", "w3"); }
void DueParole(benchmark::State& s) { Cerca(s, "faith love", "w3 w5"); }
void Frase(benchmark::State& s) { Cerca(s, "[love one another]", "[w0 w3 w0]"); }
// The King James Version has no roots: there the words that begin with "lov" stand in.
void Radice(benchmark::State& s) { Cerca(s, "*lov", "/r3"); }

BENCHMARK(Comune)->Unit(benchmark::kMillisecond);
BENCHMARK(Rara)->Unit(benchmark::kMillisecond);
BENCHMARK(Love)->Unit(benchmark::kMillisecond);
BENCHMARK(DueParole)->Unit(benchmark::kMillisecond);
BENCHMARK(Frase)->Unit(benchmark::kMillisecond);
BENCHMARK(Radice)->Unit(benchmark::kMillisecond);

}  // namespace
