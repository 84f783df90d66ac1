// VBScript's RegExp over a text of 1,000,000 letters "a" with the pattern "a" and Global set: a
// million matches. Every allocation of this program is counted, so that the most a call holds at
// once, above what the script held before, is known.
#include "automation/vbscript/interpreter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "bench/memoriacontata.h"

namespace {

constexpr int kLettere = 1000000;

// Runs `call` on the text `s` again and again; the peak is what the call holds at most, its
// result included, in MB and in bytes a match.
void Chiamata(benchmark::State& state, std::u16string_view call)
{
    vbs::Interpreter in;
    if (in.addCode(u"Set r = New RegExp\nr.Global = True\nr.Pattern = \"a\"\ns = String(1000000, \"a\")"))
        std::abort();
    std::size_t picco = 0;
    for (auto _ : state) {
        const std::size_t prima = memoria::occupati;
        memoria::picco = prima;
        if (in.addCode(call))
            std::abort();
        picco = std::max(picco, memoria::picco - prima);
        state.PauseTiming();
        if (in.addCode(u"m = Empty"))
            std::abort();
        state.ResumeTiming();
    }
    state.counters["picco_MB"] = static_cast<double>(picco) / 1e6;
    state.counters["byte_per_match"] = static_cast<double>(picco) / kLettere;
}

// The Matches collection of a million matches.
void Execute(benchmark::State& state)
{
    Chiamata(state, u"Set m = r.Execute(s)");
}
BENCHMARK(Execute)->Unit(benchmark::kMillisecond);

// The same, each match's object then asked for its value.
void ExecuteEachMatch(benchmark::State& state)
{
    Chiamata(state, u"Set m = r.Execute(s)\nFor Each x In m\n n = n + x.Length\nNext");
}
BENCHMARK(ExecuteEachMatch)->Unit(benchmark::kMillisecond);

// Every letter replaced by two.
void Replace(benchmark::State& state)
{
    Chiamata(state, u"m = r.Replace(s, \"bb\")");
}
BENCHMARK(Replace)->Unit(benchmark::kMillisecond);

}  // namespace
