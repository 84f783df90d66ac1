// The words key of the whole New Testament, and its sort: on the King James Version as
// quorel-import leaves it ($QUOREL_KJV, or Datikjv in the user's data folder), else on a
// Bible-sized fixture translation.

#include "bench/kjvbench.h"
#include "engine/chiave.h"

#include <benchmark/benchmark.h>

namespace {

ElencoBrani NuovoTestamento(TTesto& testo)
{
    return testo.ConverteRiferimento(testo.Libro(40) + " 1:1-" + testo.Libro(66) + " 22:21");
}

void ChiaveParoleNuovoTestamento(benchmark::State& stato)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    const ElencoBrani brani = NuovoTestamento(testo);
    size_t lunghezza = 0;
    for (auto _ : stato) {
        const std::string chiave = ChiaveParole(testo, brani, {}, false, ModoChiave(brani));
        lunghezza = chiave.size();
        benchmark::DoNotOptimize(lunghezza);
    }
    stato.counters["kjv"] = bench::MotoreCondiviso().kjv;
    stato.counters["bytes"] = static_cast<double>(lunghezza);
}
BENCHMARK(ChiaveParoleNuovoTestamento)->Unit(benchmark::kMillisecond);

void OrdinaChiaveNuovoTestamento(benchmark::State& stato)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    const ElencoBrani brani = NuovoTestamento(testo);
    const std::string chiave = ChiaveParole(testo, brani, {}, false, ModoChiave(brani));
    std::vector<std::string> righe;
    for (size_t inizio = 0, fine; (fine = chiave.find("\\par ", inizio)) != std::string::npos; inizio = fine + 5)
        righe.push_back(chiave.substr(inizio, fine - inizio));
    for (auto _ : stato)
        benchmark::DoNotOptimize(OrdinaChiave(righe, 2, 0, 10));
    stato.counters["righe"] = static_cast<double>(righe.size());
}
BENCHMARK(OrdinaChiaveNuovoTestamento)->Unit(benchmark::kMillisecond);

}  // namespace
