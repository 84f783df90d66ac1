// N short formatted paragraphs (\pard\plain\f0\fs20\par) opened in an editor window of an MDI
// area, each way a user or a script opens a document: File > Open (ApriDocumento), a script's
// Editor.Apri, a note (ApriNota) and a new document such as "Make one document" makes
// (NuovoDocumentoRtf); and File > Open of a plain text file of N ordinary lines (CR LF, some 50
// characters each). Run it on an X display (QT_QPA_PLATFORM=xcb) to measure the window as the
// user has it.
// The time runs until the text is taken in and Qt has laid it all out (the view's scroll bar stays
// the same over 20 passes of the event loop, and the last paragraph has its place).
// "attesa_max_ms" is the longest the event loop waited meanwhile; "attesa_chiusura_ms" the longest
// it waited while the window closed and its document went. "rss_prima_mb", "rss_picco_mb" and
// "rss_dopo_mb" are the program's resident memory before the opening, at its most while the
// document came in and was laid out, and once the closed window's document is gone.

#include "app/contesto.h"
#include "automation/objects/oggettoeditor.h"
#include "automation/vbscript/residentmemory.h"
#include "bench/applicazionebench.h"
#include "bench/paragrafibrevi.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

enum class Modo { File, Script, Nota, Nuovo, FileTesto };

void Apri(benchmark::State& state, Modo modo)
{
    ApplicazioneBench("aperture_bench");
    testsupport::TempDir cartella;
    const std::string rtf = ParagrafiBrevi(int(state.range(0)));
    const auto file = cartella.path() / (modo == Modo::FileTesto ? "righe.txt" : "forma.rtf");
    if (modo == Modo::FileTesto) {
        std::ofstream righe(file, std::ios::binary);
        for (int i = 1; i <= state.range(0); ++i)
            righe << "Line " << i << " of a plain text file of ordinary lines\r\n";
    } else {
        std::ofstream(file, std::ios::binary) << rtf;
    }
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    contesto.ImpostaMotore(std::make_unique<TNota>(cartella.path()), nullptr);
    if (modo == Modo::Nota &&
        (!contesto.Nota().CreaCollezione(cartella.path() / "C") ||
         contesto.Nota().SalvaNota("C", "lunga", rtf) != TNota::Fatto)) {
        state.SkipWithError("the note was not stored");
        return;
    }
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    contesto.ImpostaArea(&area);
    constexpr double kMb = 1024.0 * 1024.0;
    for (auto _ : state) {
        const std::size_t rssPrima = vbs::residentBytes();
        std::size_t rssPicco = rssPrima;
        QElapsedTimer orologio;
        qint64 ultimo = 0, attesa = 0;
        QTimer battito;
        battito.setInterval(5);
        QObject::connect(&battito, &QTimer::timeout, [&] {
            attesa = std::max(attesa, orologio.elapsed() - ultimo);
            ultimo = orologio.elapsed();
            rssPicco = std::max(rssPicco, vbs::residentBytes());
        });
        orologio.start();
        battito.start();
        TfEditor* editor = nullptr;
        switch (modo) {
        case Modo::File:
        case Modo::FileTesto:
            editor = ApriDocumento(contesto, QString::fromStdString(file.string()));
            break;
        case Modo::Script: {
            editor = NuovoDocumento(contesto);
            OggettoEditor oggetto(contesto);
            oggetto.LegaEditor(editor);
            oggetto.Apri(QString::fromStdString(file.string()));
            break;
        }
        case Modo::Nota:
            editor = ApriNota(contesto, "C", "lunga", "lunga", TipoFinestra::Nota);
            break;
        case Modo::Nuovo:
            editor = NuovoDocumentoRtf(contesto, "Uno", rtf);
            break;
        }
        if (!editor) {
            state.SkipWithError("the document did not open");
            return;
        }
        platform::RichTextView& vista = editor->Editor();
        // What Qt lays out after the load: until the scroll bar settles and the end has its place,
        // which Qt gives it in its own steps (asking for it would lay out all that is left at once).
        const auto disposto = [&] {
            const QTextLayout* ultimo = vista.document()->lastBlock().layout();
            return ultimo && ultimo->lineCount() > 0;
        };
        double precedente = -1;
        int uguali = 0;
        while (vista.loading() || uguali < 20 || !disposto()) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            const double ora = vista.verticalScrollBar()->maximum();
            uguali = ora == precedente ? uguali + 1 : 0;
            precedente = ora;
        }
        state.SetIterationTime(double(orologio.elapsed()) / 1000.0);
        rssPicco = std::max(rssPicco, vbs::residentBytes());
        attesa = std::max(attesa, orologio.elapsed() - ultimo);
        state.counters["attesa_max_ms"] = double(attesa);
        // Closed, the window goes at once and its document after it, between events.
        editor->ImpostaModificato(false);
        const QPointer<QTextDocument> documento = vista.document();
        attesa = 0;
        ultimo = orologio.elapsed();
        area.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        while (documento)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        attesa = std::max(attesa, orologio.elapsed() - ultimo);
        state.counters["attesa_chiusura_ms"] = double(attesa);
        state.counters["rss_prima_mb"] = double(rssPrima) / kMb;
        state.counters["rss_picco_mb"] = double(rssPicco) / kMb;
        state.counters["rss_dopo_mb"] = double(vbs::residentBytes()) / kMb;
    }
}

#define APERTURA(nome, modo)                                                                                           \
    BENCHMARK_CAPTURE(Apri, nome, modo)                                                                                \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(1)                                                                                                \
        ->Arg(250'000)                                                                                                 \
        ->Arg(500'000)                                                                                                 \
        ->Arg(1'000'000)                                                                                               \
        ->Arg(2'000'000)
APERTURA(DaFile, Modo::File);
APERTURA(DaScript, Modo::Script);
APERTURA(DaNota, Modo::Nota);
APERTURA(NuovoDocumentoDaRtf, Modo::Nuovo);
APERTURA(DaFileDiTesto, Modo::FileTesto);

}  // namespace
