// Reading, writing and joining RTF documents of the size of a large result (5 MB); a font table of
// 100,000 fonts within 100 ms, its time growing linearly.
#include "engine/documentortf.h"
#include "engine/rtfstream.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One verse as the engine writes it: a linked reference, text with accented bytes, a Greek word.
std::string verse(int n)
{
    return "\\b\\ul\\cf1 Gv 3:" + std::to_string(n) +
        "\\cf0\\ul0\\b0  Poich\xe9 Dio ha tanto amato il mondo, "
        "che ha dato il suo unigenito Figlio, {\\f3 \xe1gaph} \\ldblquote affinch\xe9\\rdblquote  chiunque "
        "crede in lui non perisca, ma abbia vita eterna.\\par\r\n";
}

std::string document(size_t size)
{
    std::string body;
    for (int n = 1; body.size() < size; ++n)
        body += verse(n);
    return DocumentoRtf(body, "", 10);
}

void ReadRtf(benchmark::State& state)
{
    const std::string rtf = document(5'000'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readRtf(rtf));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}
BENCHMARK(ReadRtf)->Unit(benchmark::kMillisecond);

void FontTable(benchmark::State& state)
{
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl";
    for (int n = 0; n < state.range(0); ++n)
        rtf += "{\\f" + std::to_string(n) + "\\fnil Font" + std::to_string(n) + ";}";
    rtf += "}text}";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readRtf(rtf));
}
BENCHMARK(FontTable)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void WriteRtf(benchmark::State& state)
{
    const platform::RtfDocument doc = platform::readRtf(document(5'000'000));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::writeRtf(doc));
}
BENCHMARK(WriteRtf)->Unit(benchmark::kMillisecond);

void PlainText(benchmark::State& state)
{
    const platform::RtfDocument doc = platform::readRtf(document(5'000'000));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.plainText());
}
BENCHMARK(PlainText)->Unit(benchmark::kMillisecond);

// A result built passage by passage, as the search and the key tools do.
void AggiungiPassages(benchmark::State& state)
{
    const std::string passage = DocumentoRtf(verse(1) + verse(2), "", 10);
    for (auto _ : state) {
        TRTFStream s;
        for (int i = 0; i < state.range(0); ++i)
            s.Aggiungi(passage);
        benchmark::DoNotOptimize(s.GetTesto());
    }
}
BENCHMARK(AggiungiPassages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
