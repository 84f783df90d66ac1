// The stepped load of a result window (RichTextView::loadRtfInSlices) on two documents made to hurt
// it, beside the whole load of the same text: one paragraph of 22 MB ("abcdefghij " 2,000,000 times)
// and 1,000,000 empty paragraphs (4 MB), and a tenth of each. "passo_max_ms" is the longest time the
// event loop waited while the view took the document in, "passo_max_cpu_ms" the most processor time
// the thread spent between two turns (on a loaded machine a wait also holds time the thread was not
// running), "picco_mb" the most heap in use meanwhile
// and "documento_mb" what the loaded view holds, both above what was in use before. The view is not
// shown: laying the text out is Qt's work, the same after either load.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <utility>

#include "bench/applicazionebench.h"
#include "platform/ui/richtextview.h"

namespace {

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double HeapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// "abcdefghij " `volte` times in one paragraph: 2,000,000 times make 22 MB.
std::string UnParagrafo(int volte)
{
    std::string t = "{\\rtf1 ";
    t.reserve(11 * size_t(volte) + 10);
    for (int i = 0; i < volte; ++i)
        t += "abcdefghij ";
    return t + "}";
}

// `volte` empty paragraphs: 1,000,000 make 4 MB.
std::string ParagrafiVuoti(int volte)
{
    std::string t = "{\\rtf1 ";
    t.reserve(4 * size_t(volte) + 10);
    for (int i = 0; i < volte; ++i)
        t += "\\par";
    return t + "}";
}

void AFette(benchmark::State& state, const std::string& rtf)
{
    ApplicazioneBench("caricamentoafette_bench");
    double passo = 0, passoCpu = 0, picco = 0, documento = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double prima = HeapMb();
        double massimo = prima;
        qint64 ultimo = 0;
        double ultimoCpu = 0;
        QElapsedTimer orologio;
        QTimer battito;
        battito.setInterval(5);
        QObject::connect(&battito, &QTimer::timeout, [&] {
            passo = std::max(passo, double(orologio.elapsed() - ultimo));
            passoCpu = std::max(passoCpu, ThreadCpuMs() - ultimoCpu);
            ultimo = orologio.elapsed();
            ultimoCpu = ThreadCpuMs();
            massimo = std::max(massimo, HeapMb());
        });
        platform::RichTextView vista;
        // The caller's copy of the document, which the view takes over, is no part of the load.
        state.PauseTiming();
        std::string testo = rtf;
        state.ResumeTiming();
        orologio.start();
        ultimoCpu = ThreadCpuMs();
        battito.start();
        vista.loadRtfInSlices(std::move(testo));
        while (vista.loading())
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        passo = std::max(passo, double(orologio.elapsed() - ultimo));
        passoCpu = std::max(passoCpu, ThreadCpuMs() - ultimoCpu);
        massimo = std::max(massimo, HeapMb());
        picco = std::max(picco, massimo - prima);
        documento = HeapMb() - prima;
    }
    state.counters["passo_max_ms"] = passo;
    state.counters["passo_max_cpu_ms"] = passoCpu;
    state.counters["picco_mb"] = picco;
    state.counters["documento_mb"] = documento;
}

void InUnaVolta(benchmark::State& state, const std::string& rtf)
{
    ApplicazioneBench("caricamentoafette_bench");
    double documento = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double prima = HeapMb();
        platform::RichTextView vista;
        vista.loadRtf(rtf);
        documento = HeapMb() - prima;
    }
    state.counters["documento_mb"] = documento;
}

void UnParagrafoAFette(benchmark::State& s)
{
    AFette(s, UnParagrafo(int(s.range(0))));
}
void UnParagrafoInUnaVolta(benchmark::State& s)
{
    InUnaVolta(s, UnParagrafo(int(s.range(0))));
}
void VuotiAFette(benchmark::State& s)
{
    AFette(s, ParagrafiVuoti(int(s.range(0))));
}
void VuotiInUnaVolta(benchmark::State& s)
{
    InUnaVolta(s, ParagrafiVuoti(int(s.range(0))));
}
// A tenth of each and the whole: the stepped load grows as the whole load does.
BENCHMARK(UnParagrafoAFette)->Arg(200'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(UnParagrafoInUnaVolta)->Arg(200'000)->Arg(2'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VuotiAFette)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(VuotiInUnaVolta)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
