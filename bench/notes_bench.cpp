// Saving a note in a collection of 30,000 notes, with the key and offset files replaced after the
// save, and opening that collection, also with a contents file of 2 GB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

#include "notes/nota.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kNote = 30000;

std::string Chiave(int i)
{
    char chiave[32];
    if (i % 2 == 0)
        std::snprintf(chiave, sizeof chiave, "%02d%03d%03d", 1 + i / 20000 % 66, 1 + i / 200 % 100, 1 + i % 200);
    else
        std::snprintf(chiave, sizeof chiave, "Titolo della nota %05d", i);
    return chiave;
}

std::string Testo(int i)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20 Nota numero " + std::to_string(i) +
        ": un testo di qualche riga, come quelli che si scrivono studiando un passo.\\par }";
}

// A collection of kNote notes, written straight into its files.
void CreaCollezione(const std::filesystem::path& cartella)
{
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

void BM_SalvaNota(benchmark::State& state)
{
    testsupport::TempDir dir;
    CreaCollezione(dir.path());
    TNota nota(dir.path());
    int i = 0;
    for (auto _ : state) {
        if (!nota.SalvaNota("Grande", Chiave(i * 7919 % kNote), Testo(i) + " riveduta").ok())
            state.SkipWithError("save failed");
        ++i;
    }
}
BENCHMARK(BM_SalvaNota)->Unit(benchmark::kMillisecond);

void BM_ApriCollezione(benchmark::State& state)
{
    testsupport::TempDir dir;
    CreaCollezione(dir.path());
    for (auto _ : state) {
        TNota nota(dir.path());
        if (nota.IndiceCollezione("Grande") != 1)
            state.SkipWithError("open failed");
    }
}
BENCHMARK(BM_ApriCollezione)->Unit(benchmark::kMillisecond);

// A collection whose contents file is 2 GB, nearly all of it a hole, with the notes at its start:
// the opening reads the texts, not the file (the opening compacts it, so it is made anew each
// time). The counter is the process's peak memory.
void BM_ApriContenuto2GB(benchmark::State& state)
{
    testsupport::TempDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        CreaCollezione(dir.path());
        if (::truncate(fixture::File(dir.path(), "Grande", ".qnc").c_str(), (1LL << 31) - 1) != 0)
            state.SkipWithError("no sparse file");
        state.ResumeTiming();
        TNota nota(dir.path());
        if (nota.IndiceCollezione("Grande") != 1)
            state.SkipWithError("open failed");
    }
    struct rusage uso { };
    ::getrusage(RUSAGE_SELF, &uso);
    state.counters["peak MB"] = static_cast<double>(uso.ru_maxrss) / 1024;
}
BENCHMARK(BM_ApriContenuto2GB)->Unit(benchmark::kMillisecond);

}  // namespace
