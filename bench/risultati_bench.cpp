// From pressing Search to the result window showing its first lines, on the King James Version:
// the search, the heading, the editor window made and painted once. Targets, in a release build:
// "love" under 50 ms, "and" (about 24,000 verses) under 300 ms; the rest of a long result then
// arrives with no pass of the event loop over 100 ms ("stallo_ms"). "AndInUnaVolta" loads the
// whole result at once, for comparison.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/contesto.h"
#include "bench/kjvbench.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"

namespace {

struct Ambiente {
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
};

Ambiente& Condiviso() {
    static int argc = 1;
    static char nome[] = "risultati_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication* applicazione = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", (QDir::tempPath() + "/quorel-risultati-bench").toUtf8());
        return new QApplication(argc, argv);
    }();
    (void)applicazione;
    static Ambiente ambiente;
    return ambiente;
}

// The longest pass of the event loop while the window takes in the rest of the result, up to
// `limite` ms.
double StalloMassimo(TfEditor& editor, int limite) {
    QElapsedTimer orologio;
    orologio.start();
    qint64 ultimo = 0, massimo = 0;
    QTimer battito;
    battito.setInterval(5);
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 ora = orologio.elapsed();
        massimo = std::max(massimo, ora - ultimo);
        ultimo = ora;
    });
    battito.start();
    const auto dimensione = [&] { return editor.Editor().document()->documentLayout()->documentSize().height(); };
    double precedente = -1;
    int uguali = 0;
    while (orologio.elapsed() < limite && uguali < 20) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double ora = dimensione();
        uguali = ora == precedente ? uguali + 1 : 0;
        precedente = ora;
    }
    return double(std::max(massimo, orologio.elapsed() - ultimo));
}

// `inUnaVolta` loads the whole result before the window shows, as every window did before
// results came in slices: the yardstick.
void PrimeRighe(benchmark::State& state, const std::string& espressione, bool inUnaVolta = false) {
    Ambiente& a = Condiviso();
    TTesto& testo = *bench::MotoreCondiviso().testo;
    double stallo = 0;
    std::size_t byte = 0;
    for (auto _ : state) {
        int stato = 0;
        const std::string rtf = testo.Ricerca(espressione, "", {}, stato);
        byte = rtf.size();
        TfEditor* editor = nullptr;
        if (inUnaVolta) {
            editor = new TfEditor(a.contesto, QString(QChar(0)) + QString::fromStdString(espressione));
            editor->show();
            editor->CaricaRTF(rtf);
        } else {
            editor = MostraRisultati(a.contesto, QString::fromStdString(espressione), rtf);
        }
        editor->repaint();
        state.PauseTiming();
        stallo = std::max(stallo, StalloMassimo(*editor, 10000));
        delete editor;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rtf_byte"] = double(byte);
    state.counters["stallo_ms"] = stallo;
    state.counters["kjv"] = bench::MotoreCondiviso().kjv;
}

void Love(benchmark::State& s) { PrimeRighe(s, "love"); }
void And(benchmark::State& s) { PrimeRighe(s, "and"); }
void AndInUnaVolta(benchmark::State& s) { PrimeRighe(s, "and", true); }
BENCHMARK(Love)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(And)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AndInUnaVolta)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
