// The same work on the King James Version by this program and by Debian's SWORD library (its
// sword-text-kjv module and its search by scanning the text), side by side in one process: opening
// the translation, and searches with their results rendered. Run the pairs in one go and compare
// their times: the ratio is what the machine's load does not change.

#include <benchmark/benchmark.h>

#include <listkey.h>
#include <swmgr.h>
#include <swmodule.h>

#include <memory>
#include <regex.h>
#include <string>

#include "bench/kjvbench.h"

namespace {

constexpr const char* ModuloKjv = "engKJV2006eb";

sword::SWMgr& Sword()
{
    static sword::SWMgr mgr;
    return mgr;
}

// The search with its result document, as the search dialog asks for it.
void Quorel(benchmark::State& state, const std::string& espressione)
{
    bench::Motore& motore = bench::MotoreCondiviso();
    if (!motore.kjv) {
        state.SkipWithError("the King James Version is not there ($QUOREL_KJV or $QUOREL_KJV_OSIS)");
        return;
    }
    EsitoRicerca stato;
    for (auto _ : state) {
        const std::string rtf = motore.testo->Ricerca(espressione, "", {}, stato);
        benchmark::DoNotOptimize(rtf.data());
    }
    motore.testo->Formato.SetMultipleVolte(0);
    motore.testo->RicercaElenco(espressione, "", {}, stato);
    state.counters["versetti"] = static_cast<double>(motore.testo->VersettiElencati());
}

// SWORD's search of the same words, each verse found rendered as its text.
void Scansione(benchmark::State& state, const char* testo, int tipo, int opzioni)
{
    sword::SWModule* kjv = Sword().getModule(ModuloKjv);
    if (kjv == nullptr) {
        state.SkipWithError("SWORD's KJV module is not installed (sword-text-kjv)");
        return;
    }
    long versetti = 0;
    for (auto _ : state) {
        sword::ListKey& colpi = kjv->search(testo, tipo, opzioni);
        versetti = 0;
        for (colpi = sword::TOP; !colpi.popError(); colpi++) {
            kjv->setKey(colpi);
            benchmark::DoNotOptimize(kjv->renderText().c_str());
            ++versetti;
        }
    }
    state.counters["versetti"] = static_cast<double>(versetti);
}

void ApriQuorel(benchmark::State& state)
{
    const std::filesystem::path cartella = bench::MotoreCondiviso().percorso;
    for (auto _ : state) {
        TTesto testo(QUOREL_INSTALL_DIR, {cartella.parent_path()}, nullptr, 1);
        benchmark::DoNotOptimize(testo.CambiaVersione("King James Version"));
    }
}

void ApriSword(benchmark::State& state)
{
    for (auto _ : state) {
        sword::SWMgr mgr;
        sword::SWModule* kjv = mgr.getModule(ModuloKjv);
        if (kjv == nullptr) {
            state.SkipWithError("SWORD's KJV module is not installed (sword-text-kjv)");
            return;
        }
        kjv->setKey("Gen 1:1");
        benchmark::DoNotOptimize(kjv->renderText().c_str());
    }
}

void LoveQuorel(benchmark::State& s)
{
    Quorel(s, "love");
}
void LoveSword(benchmark::State& s)
{
    Scansione(s, "love", -2, REG_ICASE);
}
void FraseQuorel(benchmark::State& s)
{
    Quorel(s, "[the the]");
}
void FraseSword(benchmark::State& s)
{
    Scansione(s, "the the", -1, REG_ICASE);
}
void ContieneQuorel(benchmark::State& s)
{
    Quorel(s, "#e");
}
void ContieneSword(benchmark::State& s)
{
    Scansione(s, "e", 0, REG_ICASE);
}
void AndQuorel(benchmark::State& s)
{
    Quorel(s, "and");
}
void AndSword(benchmark::State& s)
{
    Scansione(s, "and", -2, REG_ICASE);
}

}  // namespace

BENCHMARK(ApriQuorel)->Unit(benchmark::kMillisecond);
BENCHMARK(ApriSword)->Unit(benchmark::kMillisecond);
BENCHMARK(LoveQuorel)->Unit(benchmark::kMillisecond);
BENCHMARK(LoveSword)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FraseQuorel)->Unit(benchmark::kMillisecond);
BENCHMARK(FraseSword)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ContieneQuorel)->Unit(benchmark::kMillisecond);
BENCHMARK(ContieneSword)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(AndQuorel)->Unit(benchmark::kMillisecond);
BENCHMARK(AndSword)->Unit(benchmark::kMillisecond)->Iterations(1);
