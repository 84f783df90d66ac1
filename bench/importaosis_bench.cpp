// How long the import of a whole Bible in OSIS takes: the King James Version exported by mod2osis
// (18 MB, named by QUOREL_KJV_OSIS). Run osis2mod on the same file beside it to compare. And hostile
// inputs at two sizes, whose times must grow linearly: bare "&" for the XML scanner (2 MB within
// 50 ms), a verse of quotation markers without letters (2.8 MB within 200 ms).
#include "engine/importaquorel.h"
#include "engine/libriosis.h"
#include "platform/xml/xmlscanner.h"

#include "tests/support/fixturetraduzione.h"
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

void ScannerECommerciali(benchmark::State& stato)
{
    const std::string testo = "<osis>" + std::string(static_cast<std::size_t>(stato.range(0)), '&') + "</osis>";
    for (auto _ : stato) {
        platform::XmlScanner xml(testo);
        while (xml.next() != platform::XmlScanner::Part::End)
            benchmark::DoNotOptimize(xml.text());
    }
}
BENCHMARK(ScannerECommerciali)->Arg(1'000'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

void ImportaVirgolette(benchmark::State& stato)
{
    const std::string_view segno = "<q n=\"a\">2</q>";
    std::string osis = "<osis><verse osisID=\"Gen.1.1\">";
    while (osis.size() < static_cast<std::size_t>(stato.range(0)))
        osis += segno;
    osis += "</verse></osis>";
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "q.xml", osis);
    OpzioniImportazione opzioni;
    opzioni.ingresso = tmp / "q.xml";
    opzioni.uscita = tmp / "Datiq";
    opzioni.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
    for (auto _ : stato)
        benchmark::DoNotOptimize(ImportaOSIS(opzioni));
}
BENCHMARK(ImportaVirgolette)->Arg(1'400'000)->Arg(2'800'000)->Unit(benchmark::kMillisecond);

}  // namespace
