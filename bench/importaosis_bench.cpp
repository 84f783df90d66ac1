// How long the import of a whole Bible in OSIS takes: the King James Version exported by mod2osis
// (18 MB, named by QUOREL_KJV_OSIS). Run osis2mod on the same file beside it to compare. And hostile
// inputs at two sizes, whose times must grow linearly: bare "&" for the XML scanner (2 MB within
// 50 ms), a verse of quotation markers without letters (2.8 MB within 200 ms); and the memory of a
// large import refused for its size.
#include "engine/importaquorel.h"
#include "engine/libriosis.h"
#include "platform/xml/xmlscanner.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sys/resource.h>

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
        if (!esito.Scritta())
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

// An OSIS file of the given size of verses in prose, far more words than the verses' data file can
// hold: refused as soon as that is sure. The counters are the process's peak memory and that
// peak as a share of the file (target: under 20%; run alone for the figure to be its own).
void ImportaOltreIlLimite(benchmark::State& stato)
{
    const std::string_view prosa = "And God said, Let there be light: and there was light. And God saw the light, "
                                   "that it was good: and God divided the light from the darkness.";
    testsupport::TempDir tmp;
    {
        std::ofstream osis(tmp / "grande.xml", std::ios::binary);
        osis << "<osis><osisText>";
        std::size_t scritti = 0;
        for (int v = 0; scritti < static_cast<std::size_t>(stato.range(0)); ++v) {
            const std::string versetto = "<verse osisID=\"" + std::string(IdOsis(v / 50000 % 66 + 1)) + "." +
                std::to_string(v / 200 % 250 + 1) + "." + std::to_string(v % 200 + 1) + "\">" + std::string(prosa) +
                "</verse>\n";
            osis << versetto;
            scritti += versetto.size();
        }
        osis << "</osisText></osis>";
    }
    OpzioniImportazione opzioni;
    opzioni.ingresso = tmp / "grande.xml";
    opzioni.uscita = tmp / "Datigrande";
    opzioni.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
    for (auto _ : stato) {
        if (ImportaOSIS(opzioni).Scritta())
            stato.SkipWithError("the text was taken");
    }
    struct rusage uso { };
    ::getrusage(RUSAGE_SELF, &uso);
    stato.counters["peak MB"] = static_cast<double>(uso.ru_maxrss) / 1024;
    stato.counters["peak %"] = 100.0 * static_cast<double>(uso.ru_maxrss) * 1024 / static_cast<double>(stato.range(0));
}
BENCHMARK(ImportaOltreIlLimite)->Arg(910'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
