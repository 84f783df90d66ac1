// What the text engine costs on a translation the size of a whole Bible (66 books, 1,189
// chapters, 31,102 verses, 13,000 words): opening it the first time, looking a word up, and
// references read and written.
#include "engine/testo.h"

#include "tests/support/fixturegrande.h"
#include "tests/support/tempdir.h"

#include <benchmark/benchmark.h>

namespace {

// Returns 13,000 distinct words. Because 7919 shares no factor with 100,000, the values n·7919 mod
// 100,000 never repeat for n below 100,000. For example, n = 13 gives 102,947 mod 100,000 = 2,947,
// so "p2947".
std::vector<std::string> Vocabolario()
{
    std::vector<std::string> parole;
    for (int n = 0; n < 13000; ++n)
        parole.push_back(std::string("p").append(std::to_string(n * 7919 % 100000)));
    return parole;
}

const std::filesystem::path& CartellaGrande()
{
    // tmp is constructed before the folder path, so the fixture is written into a directory that
    // lives until the process ends.
    static testsupport::TempDir tmp;
    static const std::filesystem::path cartella = [] {
        // The fixture is written only on the first call; later calls return the same temporary
        // root, which the engine scans.
        testsupport::writeTranslation(tmp / "datiGrande", testsupport::bibleSizedTranslation());
        return tmp.path();
    }();
    return cartella;
}

TTesto& Motore()
{
    // The engine and its version switch run once, on the first call, and every benchmark below
    // then shares that open translation.
    static TTesto testo(QUOREL_INSTALL_DIR, {CartellaGrande()}, nullptr, 0);
    static const bool aperta = testo.CambiaVersione("Grande");
    (void)aperta;
    return testo;
}

void PrimaApertura(benchmark::State& state)
{
    for (auto _ : state) {
        // A new engine in each iteration makes every timed open a first one. A failed open marks
        // the benchmark as errored instead of timing nothing.
        TTesto testo(QUOREL_INSTALL_DIR, {CartellaGrande()}, nullptr, 0);
        if (!testo.CambiaVersione("Grande"))
            state.SkipWithError("the translation does not open");
    }
}
BENCHMARK(PrimaApertura)->Unit(benchmark::kMillisecond);

void TrovaVocaro(benchmark::State& state)
{
    TTesto& testo = Motore();
    const auto vocabolario = Vocabolario();
    std::size_t i = 0;
    // The index wraps around the vocabulary, so iteration 13,000 looks up "p0" again.
    for (auto _ : state)
        benchmark::DoNotOptimize(testo.TrovaVocaro(vocabolario[i++ % vocabolario.size()]));
}
BENCHMARK(TrovaVocaro);

void ConverteRiferimento(benchmark::State& state)
{
    TTesto& testo = Motore();
    for (auto _ : state)
        benchmark::DoNotOptimize(testo.ConverteRiferimento("Gv 3:16,18; 4:1-5; 1 Cor 13; Mt 5:3-7:29"));
}
BENCHMARK(ConverteRiferimento);

void FormattaRiferimento(benchmark::State& state)
{
    TTesto& testo = Motore();
    // The reference is converted once outside the loop, so only the formatting is timed.
    const ElencoBrani brani = testo.ConverteRiferimento("Gv 3:16,18; 4:1-5; 1 Cor 13; Mt 5:3-7:29");
    for (auto _ : state)
        benchmark::DoNotOptimize(testo.FormattaRiferimento(brani, 2));
}
BENCHMARK(FormattaRiferimento);

// A search result becomes one long reference text: one verse of every chapter.
void ConverteRiferimentoLungo(benchmark::State& state)
{
    TTesto& testo = Motore();
    ElencoBrani brani;
    // Each of the 1,189 chapters adds its TrovaCapitolo list twice.
    for (int n = 1; n <= 1189; ++n)
        brani += testo.TrovaCapitolo(n) + testo.TrovaCapitolo(n);
    // That list is formatted once with 5, and the loop times only the parsing of the resulting
    // long string.
    const std::string lungo = testo.FormattaRiferimento(brani, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(testo.ConverteRiferimento(lungo));
}
BENCHMARK(ConverteRiferimentoLungo)->Unit(benchmark::kMillisecond);

}  // namespace
