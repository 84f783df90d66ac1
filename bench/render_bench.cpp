// Rendering a chapter and the five after it on the King James Version (or the large fixture).

#include <benchmark/benchmark.h>

#include "bench/kjvbench.h"

namespace {

void CapitoloPiuCinque(benchmark::State& state)
{
    bench::Motore& motore = bench::MotoreCondiviso();
    for (auto _ : state) {
        const std::string rtf = motore.testo->Brano("Matthew 5-10");
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["kjv"] = motore.kjv;
}

void SeiCapitoliUnoAllaVolta(benchmark::State& state)
{
    bench::Motore& motore = bench::MotoreCondiviso();
    for (auto _ : state)
        for (int c = 5; c <= 10; ++c) {
            const std::string rtf = motore.testo->Brano("Matthew " + std::to_string(c));
            benchmark::DoNotOptimize(rtf.data());
        }
    state.counters["kjv"] = motore.kjv;
}

BENCHMARK(CapitoloPiuCinque)->Unit(benchmark::kMillisecond);
BENCHMARK(SeiCapitoliUnoAllaVolta)->Unit(benchmark::kMillisecond);

}  // namespace
