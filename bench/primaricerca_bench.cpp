// The first search after start, cold: a fresh process shows the main window and the search
// dialog, the user takes half a second to type "love", and the clock runs from Enter to the
// result window painting its first lines. One measurement a run: run the program a few times and
// take the median. Target in a release build: under 400 ms.

#include <QTimer>
#include <benchmark/benchmark.h>

#include "bench/finestrarisultati.h"

namespace {

void PrimaRicerca(benchmark::State& state)
{
    bench::Applicazione("primaricerca_bench");
    bench::Programma programma;
    QElapsedTimer digitare;
    digitare.start();
    while (digitare.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (auto _ : state) {
        state.SetIterationTime(programma.Cerca("love"));
        if (!programma.risultati.editor)
            state.SkipWithError("no result window");
    }
    state.counters["kjv"] = bench::MotoreCondiviso().kjv;
}
BENCHMARK(PrimaRicerca)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
