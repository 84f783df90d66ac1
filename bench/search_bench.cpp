// Searches on the King James Version (or the large fixture), result document included.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "bench/kjvbench.h"

namespace {

// Times one search per iteration, result document included. The KJV expression is used when the
// shared engine opened the KJV, and the fixture's otherwise.
void Cerca(benchmark::State& state, const std::string& kjv, const std::string& grande)
{
    bench::Motore& motore = bench::MotoreCondiviso();
    const std::string espressione = motore.kjv ? kjv : grande;
    EsitoRicerca stato;
    std::size_t lunghezza = 0;
    for (auto _ : state) {
        // stato is reused across iterations, so the label reflects the last timed search.
        const std::string rtf = motore.testo->Ricerca(espressione, "", {}, stato);
        lunghezza = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    EsitoRicerca stato2;
    // This untimed listing, with its own status, gives the hit count as the list's length divided
    // by three.
    state.counters["colpi"] = static_cast<double>(motore.testo->RicercaElenco(espressione, "", {}, stato2).size() / 3);
    state.counters["rtf_byte"] = static_cast<double>(lunghezza);
    state.counters["kjv"] = motore.kjv;
    // The label is the expression itself, with " (error)" appended when the timed search did not
    // succeed.
    state.SetLabel(espressione + (stato.ok() ? "" : " (error)"));
}

// Words of the large fixture separated by blanks.
std::string Parole(std::initializer_list<int> numeri)
{
    std::string testo;
    for (const int k : numeri) {
        if (!testo.empty())
            testo += ' ';
        testo += testsupport::ParolaInLettere(k);
    }
    return testo;
}

// The fixture's rarest word.
std::string Rarissima()
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    // The scan starts at word 1 and replaces it only on a strictly smaller count, so ties keep the
    // lowest number. For example, counts 5, 2, 2 select word 2.
    int scelta = 1;
    for (int n = 1; n <= testo.nParole(); ++n)
        if (testo.nVolteVocaro(n) < testo.nVolteVocaro(scelta))
            scelta = n;
    return testo.Vocaro(scelta);
}

void Comune(benchmark::State& s)
{
    Cerca(s, "and", Parole({0}));
}
void Rara(benchmark::State& s)
{
    Cerca(s, "Melchisedec", Rarissima());
}
void Love(benchmark::State& s)
{
    Cerca(s, "love", Parole({3}));
}
void DueParole(benchmark::State& s)
{
    Cerca(s, "faith love", Parole({3, 5}));
}
void Frase(benchmark::State& s)
{
    std::string frase = Parole({0, 3, 0});
    // The words "w0 w3 w0" become "[w0 w3 w0]", the same bracketed phrase form as the KJV
    // expression.
    frase.insert(frase.begin(), '[');
    frase.push_back(']');
    Cerca(s, "[love one another]", frase);
}
// The King James Version has no roots: there the words that begin with "lov" stand in.
void Radice(benchmark::State& s)
{
    // The fixture expression is passed as it stands; only the KJV side uses "*lov".
    Cerca(s, "*lov", "/rd");
}

// Each search is reported in milliseconds.
BENCHMARK(Comune)->Unit(benchmark::kMillisecond);
BENCHMARK(Rara)->Unit(benchmark::kMillisecond);
BENCHMARK(Love)->Unit(benchmark::kMillisecond);
BENCHMARK(DueParole)->Unit(benchmark::kMillisecond);
BENCHMARK(Frase)->Unit(benchmark::kMillisecond);
BENCHMARK(Radice)->Unit(benchmark::kMillisecond);

}  // namespace
