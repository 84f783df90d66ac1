// From Enter in the search dialog to the result window painting its first lines, on the King James
// Version, warm: the search, the heading, the result window made, its first lines converted and
// painted. Targets, in a release build: "love" under 30 ms, "and" (about 24,000 verses) under
// 150 ms; the rest of a long result then arrives with no pass of the event loop over 100 ms
// ("stallo_ms"); "documento_mb" is the heap the finished window holds (the goal for "and": under
// 12 MB), "picco_mb" the most it held while taking the result in.
// "AndInUnaVolta" loads the whole result at once, for comparison; "MotoreLove" and "MotoreAnd" are
// the engine's share. The first search after start, cold, is primaricerca_bench.

#include <QAbstractTextDocumentLayout>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>

#include "bench/finestrarisultati.h"

namespace {

bench::Programma& Condiviso()
{
    bench::Applicazione("risultati_bench");
    static bench::Programma programma;
    return programma;
}

double HeapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// The longest pass of the event loop while the window takes in the rest of the result, up to
// `limite` ms; `picco` the most heap in use meanwhile.
double StalloMassimo(TfEditor& editor, int limite, double& picco)
{
    QElapsedTimer orologio;
    orologio.start();
    qint64 ultimo = 0, massimo = 0;
    QTimer battito;
    battito.setInterval(5);
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 ora = orologio.elapsed();
        massimo = std::max(massimo, ora - ultimo);
        ultimo = ora;
        picco = std::max(picco, HeapMb());
    });
    battito.start();
    const auto dimensione = [&] { return editor.Editor().document()->documentLayout()->documentSize().height(); };
    double precedente = -1;
    int uguali = 0;
    while (orologio.elapsed() < limite && (uguali < 20 || editor.Editor().loading())) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ora = dimensione();
        uguali = ora == precedente ? uguali + 1 : 0;
        precedente = ora;
    }
    return double(std::max(massimo, orologio.elapsed() - ultimo));
}

void Chiudi(TfEditor* editor)
{
    // The area's frame goes with the window in it.
    QWidget* finestra = editor;
    if (editor && editor->parentWidget())
        finestra = editor->parentWidget();
    delete finestra;
    QApplication::processEvents();
}

void PrimeRighe(benchmark::State& state, const std::string& espressione)
{
    bench::Programma& p = Condiviso();
    double stallo = 0, documento = 0, picco = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const double prima = HeapMb();
        double massimo = prima;
        state.SetIterationTime(p.Cerca(espressione));
        TfEditor* editor = p.risultati.editor;
        if (!editor) {
            state.SkipWithError("no result window");
            break;
        }
        stallo = std::max(stallo, StalloMassimo(*editor, 10000, massimo));
        malloc_trim(0);
        documento = HeapMb() - prima;
        picco = std::max(picco, massimo - prima);
        Chiudi(editor);
    }
    state.counters["stallo_ms"] = stallo;
    state.counters["documento_mb"] = documento;
    state.counters["picco_mb"] = picco;
    state.counters["kjv"] = bench::MotoreCondiviso().kjv;
}

// The whole result loaded before the window shows, the engine's document as it comes.
void InUnaVolta(benchmark::State& state, const std::string& espressione)
{
    bench::Programma& p = Condiviso();
    TTesto& testo = *bench::MotoreCondiviso().testo;
    for (auto _ : state) {
        EsitoRicerca stato;
        const std::string rtf = testo.Ricerca(espressione, "", {}, stato);
        auto* editor = new TfEditor(p.contesto, QString(QChar(0)) + QString::fromStdString(espressione));
        editor->MostraInArea();
        editor->CaricaRTF(rtf);
        editor->repaint();
        state.PauseTiming();
        Chiudi(editor);
        state.ResumeTiming();
    }
}

// The engine's part alone: the search and its document, no window.
void SoloMotore(benchmark::State& state, const std::string& espressione)
{
    TTesto& testo = *bench::MotoreCondiviso().testo;
    for (auto _ : state) {
        EsitoRicerca stato;
        benchmark::DoNotOptimize(testo.Ricerca(espressione, "", {}, stato));
    }
}

void Love(benchmark::State& s)
{
    PrimeRighe(s, "love");
}
void And(benchmark::State& s)
{
    PrimeRighe(s, "and");
}
void AndInUnaVolta(benchmark::State& s)
{
    InUnaVolta(s, "and");
}
void MotoreLove(benchmark::State& s)
{
    SoloMotore(s, "love");
}
void MotoreAnd(benchmark::State& s)
{
    SoloMotore(s, "and");
}
BENCHMARK(Love)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(And)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(AndInUnaVolta)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(MotoreLove)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(MotoreAnd)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
