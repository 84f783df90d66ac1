// How long the import of a whole Bible in OSIS takes: the King James Version exported by mod2osis
// (18 MB, named by QUOREL_KJV_OSIS). Run osis2mod on the same file beside it to compare.
#include "engine/importaquorel.h"
#include "engine/libriosis.h"

#include "tests/support/tempdir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void ImportaKjv(benchmark::State& stato)
{
    const char* kjv = std::getenv("QUOREL_KJV_OSIS");
    if (kjv == nullptr || *kjv == '\0') {
        stato.SkipWithError("QUOREL_KJV_OSIS is not set");
        return;
    }
    testsupport::TempDir tmp;
    OpzioniImportazione opzioni;
    opzioni.ingresso = kjv;
    opzioni.uscita = tmp / "Datikjv";
    opzioni.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
    for (auto _ : stato) {
        const EsitoImportazione esito = ImportaOSIS(opzioni);
        if (!esito.scritta)
            stato.SkipWithError("the import failed");
    }
}
BENCHMARK(ImportaKjv)->Unit(benchmark::kMillisecond);

}  // namespace
