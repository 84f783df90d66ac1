// Saving a note in a collection of 30,000 notes, with the key and offset files replaced after the
// save, and opening that collection.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "notes/nota.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kNote = 30000;

std::string Chiave(int i) {
    char chiave[32];
    if (i % 2 == 0)
        std::snprintf(chiave, sizeof chiave, "%02d%03d%03d", 1 + i / 20000 % 66, 1 + i / 200 % 100, 1 + i % 200);
    else
        std::snprintf(chiave, sizeof chiave, "Titolo della nota %05d", i);
    return chiave;
}

std::string Testo(int i) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20 Nota numero " + std::to_string(i) +
           ": un testo di qualche riga, come quelli che si scrivono studiando un passo.\\par }";
}

// A collection of kNote notes, written straight into its files.
void CreaCollezione(const std::filesystem::path& cartella) {
    std::string chiavi, posizioni, contenuto;
    for (int i = 0; i < kNote; ++i) {
        chiavi += Chiave(i) + "\r\n";
        auto offset = static_cast<std::uint32_t>(contenuto.size());
        for (int shift : {24, 16, 8, 0})
            posizioni += static_cast<char>(offset >> shift);
        contenuto += Testo(i);
        contenuto += '\0';
    }
    fixture::Collection(cartella, "Grande", chiavi, posizioni, contenuto);
}

void BM_SalvaNota(benchmark::State& state) {
    testsupport::TempDir dir;
    CreaCollezione(dir.path());
    TNota nota(dir.path());
    int i = 0;
    for (auto _ : state) {
        if (nota.SalvaNota("Grande", Chiave(i * 7919 % kNote), Testo(i) + " riveduta") != 0)
            state.SkipWithError("save failed");
        ++i;
    }
}
BENCHMARK(BM_SalvaNota)->Unit(benchmark::kMillisecond);

void BM_ApriCollezione(benchmark::State& state) {
    testsupport::TempDir dir;
    CreaCollezione(dir.path());
    for (auto _ : state) {
        TNota nota(dir.path());
        if (nota.IndiceCollezione("Grande") != 1)
            state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_ApriCollezione)->Unit(benchmark::kMillisecond);

}  // namespace
