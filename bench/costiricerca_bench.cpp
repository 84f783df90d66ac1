// Searches whose cost must grow with the occurrences they touch, never with terms × hits: long
// alternatives, prefixes, phrases of many words, the check of long expressions, opening the
// translation and converting a long online page. On the King James Version; targets, in a release
// build: "#e" under 2.5 ms, "*a" under 1 ms, OR of 8,000 words under 10 ms, "[#e #a]" under 200 ms,
// "[the the]" under 3 ms, checking 8,000 alternatives under 10 ms, opening under 1 ms, 32k lines of
// HTML under 30 ms, "and" with its document under 35 ms, "love" with its document under 0.25 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/kjvbench.h"
#include "engine/documentortf.h"
#include "engine/espressione.h"
#include "engine/traduzione.h"

namespace {

void Elenco(benchmark::State& state, const std::string& espressione)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    EsitoRicerca stato;
    std::size_t colpi = 0;
    for (auto _ : state) {
        const ElencoVersetti elenco = testo.RicercaElenco(espressione, "", {}, stato);
        colpi = elenco.size() / 3;
        benchmark::DoNotOptimize(elenco.data());
    }
    state.counters["colpi"] = static_cast<double>(colpi);
    state.counters["kjv"] = bench::MotoreCondiviso().kjv;
    if (!stato.ok())
        state.SkipWithError(("status " + std::to_string(NumeroErrore(stato))).c_str());
}

void Documento(benchmark::State& state, const std::string& espressione)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    EsitoRicerca stato;
    std::size_t byte = 0;
    for (auto _ : state) {
        const std::string rtf = testo.Ricerca(espressione, "", {}, stato);
        byte = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["rtf_byte"] = static_cast<double>(byte);
    state.counters["kjv"] = bench::MotoreCondiviso().kjv;
    if (!stato.ok())
        state.SkipWithError(("status " + std::to_string(NumeroErrore(stato))).c_str());
}

// The first k words of the lexicon made of plain letters, joined by `separatore`.
std::string Alternative(int k, const std::string& separatore)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    std::string e;
    for (int n = 1, prese = 0; prese < k && n <= testo.nParole(); ++n) {
        const std::string parola = testo.Vocaro(n);
        if (parola.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            continue;
        if (prese++ > 0)
            e += separatore;
        e += parola;
    }
    return e;
}

void OParole(benchmark::State& s)
{
    Elenco(s, Alternative(static_cast<int>(s.range(0)), "|"));
}
BENCHMARK(OParole)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);

void Contiene(benchmark::State& s)
{
    Elenco(s, "#e");
}
void ContieneDocumento(benchmark::State& s)
{
    Documento(s, "#e");
}
void IniziaA(benchmark::State& s)
{
    Elenco(s, "*a");
}
void IniziaS(benchmark::State& s)
{
    Elenco(s, "*s");
}
void IniziaT(benchmark::State& s)
{
    Elenco(s, "*t");
}
void FraseIniziaA(benchmark::State& s)
{
    Elenco(s, "[*a]");
}
void FraseSeiIniziaT(benchmark::State& s)
{
    Elenco(s, "[*t *t *t *t *t *t]");
}
void FraseContiene(benchmark::State& s)
{
    Elenco(s, "[#e #a]");
}
void FraseTheThe(benchmark::State& s)
{
    Elenco(s, "[the the]");
}
void AndDocumento(benchmark::State& s)
{
    Documento(s, "and");
}
void LoveDocumento(benchmark::State& s)
{
    Documento(s, "love");
}
BENCHMARK(Contiene)->Unit(benchmark::kMillisecond);
BENCHMARK(ContieneDocumento)->Unit(benchmark::kMillisecond);
BENCHMARK(IniziaA)->Unit(benchmark::kMillisecond);
BENCHMARK(IniziaS)->Unit(benchmark::kMillisecond);
BENCHMARK(IniziaT)->Unit(benchmark::kMillisecond);
BENCHMARK(FraseIniziaA)->Unit(benchmark::kMillisecond);
BENCHMARK(FraseSeiIniziaT)->Unit(benchmark::kMillisecond);
BENCHMARK(FraseContiene)->Unit(benchmark::kMillisecond);
BENCHMARK(FraseTheThe)->Unit(benchmark::kMillisecond);
BENCHMARK(AndDocumento)->Unit(benchmark::kMillisecond);

BENCHMARK(LoveDocumento)->Unit(benchmark::kMillisecond);

// The check alone of a phrase of k alternatives.
void ControlloAlternative(benchmark::State& state)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    const std::string espressione =
        std::string("[").append(Alternative(static_cast<int>(state.range(0)), "|")).append("]");
    EsitoRicerca stato;
    for (auto _ : state) {
        std::string e = espressione;
        stato = testo.ControllaEspressione(e);
        benchmark::DoNotOptimize(e.data());
    }
    if (!stato.ok())
        state.SkipWithError(("status " + std::to_string(NumeroErrore(stato))).c_str());
}
BENCHMARK(ControlloAlternative)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The check alone of "#e": the part of its search spent before the index is read.
void ControlloContiene(benchmark::State& state)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    EsitoRicerca stato;
    for (auto _ : state) {
        std::string e = "#e";
        stato = testo.ControllaEspressione(e);
        benchmark::DoNotOptimize(e.data());
    }
    if (!stato.ok())
        state.SkipWithError(("status " + std::to_string(NumeroErrore(stato))).c_str());
}
BENCHMARK(ControlloContiene)->Unit(benchmark::kMillisecond);

// Opening the translation's folder: the check of every file and the tables kept in memory.
void Apertura(benchmark::State& state)
{
    bench::Motore& motore = bench::MotoreCondiviso();
    const std::filesystem::path cartella = motore.percorso;
    for (auto _ : state) {
        bool ok = false;
        TcTraduzione t(nullptr, cartella, ok);
        if (!ok)
            state.SkipWithError("the translation does not open");
    }
    state.counters["kjv"] = motore.kjv;
}
BENCHMARK(Apertura)->Unit(benchmark::kMillisecond);

// A page of the online search as the server sends it: a heading and k lines of hits.
void PaginaOnline(benchmark::State& state)
{
    std::string html = "<html><body><h3>Risultati:</h3>\r\n<p>";
    for (int i = 0; i < state.range(0); ++i)
        html += "<a href=\"vis?r=" + std::to_string(i) + "\">Gv 3:" + std::to_string(i % 40) +
            "</a> <b>Dio</b> ha tanto amato il mondo &#232; <i>che</i><br>\r\n";
    html += "</p></body></html>";
    for (auto _ : state)
        benchmark::DoNotOptimize(HtmlInRtf(html).data());
}
BENCHMARK(PaginaOnline)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);

// "#e" as many times over as makes about n thousand alternatives of one search (k times the words
// with an "e"), which tells what an alternative costs and so how many the expression check lets
// through. Counted in alternatives, not in copies: on the King James Version 20 copies are 167,000
// alternatives, more than the check lets through (LimiteAlternative), and the search is refused.
void EspansioniRipetute(benchmark::State& s)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    int parole = 0;
    for (int n = 1; n <= testo.nParole(); ++n)
        parole += testo.Vocaro(n).find('e') != std::string::npos;
    const std::size_t volte =
        std::max<std::size_t>(1,
                              std::min<std::size_t>(static_cast<std::size_t>(s.range(0)) * 1000, LimiteAlternative) /
                                  static_cast<std::size_t>(std::max(parole, 1)));
    std::string e = "#e";
    for (std::size_t k = 1; k < volte; ++k)
        e += "|#e";
    Elenco(s, e);
    s.counters["alternative"] = double(parole) * double(volte);
}
BENCHMARK(EspansioniRipetute)->Arg(10)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace
