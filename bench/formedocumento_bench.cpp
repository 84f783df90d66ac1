// Documents whose shape hurts the rich-text view, in a shown result window (the stepped load,
// RichTextView::loadRtfInSlices) and opened from a file in a shown editor: one word of N letters
// with no blank, N short formatted paragraphs (\pard\plain\f0\fs20\par), N line breaks in one
// paragraph, one paragraph of Hebrew \u letters, one of alternating {\b ab}{\i cd} runs, one whose
// format or bullet comes at its end, one long word after many short paragraphs, and a long bulleted
// list; and one word of N letters of plain text put in a shown editor each way plain text comes
// (a script's Editor.Testo, File > Open of a .txt, a paste).
// The time runs until the text is taken in and laid out (the view's scroll bar stays the same over
// 20 passes of the event loop). "attesa_max_ms" is the longest the event loop waited
// meanwhile, "picco_mb" the most heap in use above what was in use before.

#include "app/contesto.h"
#include "bench/applicazionebench.h"
#include "bench/paragrafibrevi.h"
#include "editor/editor.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace {

double HeapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

std::string ParolaLunga(int lettere)
{
    return "{\\rtf1\\ansi " + std::string(size_t(lettere), 'x') + "}";
}

std::string ACapo(int quanti)
{
    std::string t = "{\\rtf1\\ansi ";
    for (int i = 0; i < quanti; ++i)
        t += "\\line ";
    return t + "}";
}

// Words of five Hebrew letters and a blank: `lettere` letters in all.
std::string Ebraico(int lettere)
{
    std::string t = "{\\rtf1\\ansi\\uc0 ";
    for (int i = 0; i < lettere; ++i)
        t += "\\u" + std::to_string(1488 + i % 27) + (i % 5 == 4 ? "  " : " ");
    return t + "}";
}

std::string Alternate(int coppie)
{
    std::string t = "{\\rtf1\\ansi ";
    for (int i = 0; i < coppie; ++i)
        t += "{\\b ab}{\\i cd}";
    return t + "}";
}

// One paragraph of words whose format (centred, indented) comes at its end, after the text.
std::string FormatoInFondo(int lettere)
{
    std::string t = "{\\rtf1\\ansi ";
    for (int i = 0; i < lettere / 5; ++i)
        t += "abcd ";
    return t + "\\qc\\li720\\par}";
}

// The same, a bullet item by what comes at its end.
std::string Puntato(int lettere)
{
    std::string t = "{\\rtf1\\ansi ";
    for (int i = 0; i < lettere / 5; ++i)
        t += "abcd ";
    return t + "{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\par}";
}

// Many short paragraphs, then one word of 2,000 letters.
std::string ParolaInCoda(int paragrafi)
{
    std::string t = "{\\rtf1\\ansi ";
    for (int i = 0; i < paragrafi; ++i)
        t += "In the beginning God created.\\par ";
    return t + std::string(2000, 'x') + "\\par}";
}

// A bulleted list of N items of a hundred letters.
std::string Elenco(int voci)
{
    std::string t = "{\\rtf1\\ansi {\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}";
    for (int i = 0; i < voci; ++i) {
        for (int j = 0; j < 20; ++j)
            t += "abcd ";
        t += "\\par ";
    }
    return t + "}";
}

// Runs `carica` with the event loop timed by a 5 ms heartbeat until the view has the whole text
// laid out; the longest wait and the heap's peak go to the state's counters.
void Misura(benchmark::State& state, platform::RichTextView& vista, const std::function<void()>& carica)
{
    malloc_trim(0);
    const double prima = HeapMb();
    double picco = prima;
    QElapsedTimer orologio;
    qint64 ultimo = 0, attesa = 0;
    QTimer battito;
    battito.setInterval(5);
    QObject::connect(&battito, &QTimer::timeout, [&] {
        attesa = std::max(attesa, orologio.elapsed() - ultimo);
        ultimo = orologio.elapsed();
        picco = std::max(picco, HeapMb());
    });
    orologio.start();
    battito.start();
    carica();
    double precedente = -1;
    int uguali = 0;
    while (vista.loading() || uguali < 20) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        // The scroll bar follows the layout as it goes; the document's size would lay it all out.
        const double ora = vista.verticalScrollBar()->maximum();
        uguali = ora == precedente ? uguali + 1 : 0;
        precedente = ora;
    }
    state.SetIterationTime(double(orologio.elapsed()) / 1000.0);
    attesa = std::max(attesa, orologio.elapsed() - ultimo);
    state.counters["attesa_max_ms"] = double(attesa);
    state.counters["picco_mb"] = std::max(picco, HeapMb()) - prima;
}

void InRisultati(benchmark::State& state, const std::string& rtf)
{
    ApplicazioneBench("formedocumento_bench");
    for (auto _ : state) {
        platform::RichTextView vista;
        vista.resize(600, 400);
        vista.show();
        QApplication::processEvents();
        std::string testo = rtf;
        Misura(state, vista, [&] { vista.loadRtfInSlices(std::move(testo)); });
    }
}

void InEditor(benchmark::State& state, const std::string& rtf)
{
    ApplicazioneBench("formedocumento_bench");
    testsupport::TempDir cartella;
    std::ofstream(cartella.path() / "forma.rtf", std::ios::binary) << rtf;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    for (auto _ : state) {
        TfEditor editor(contesto, QString::fromStdString((cartella.path() / "forma.rtf").string()));
        editor.resize(600, 400);
        editor.show();
        QApplication::processEvents();
        Misura(state, editor.Editor(), [&] {
            if (!editor.CaricaFile())
                state.SkipWithError("the document was not read");
        });
    }
}

enum class Piano { Testo, File, Incolla };

void PianoInEditor(benchmark::State& state, Piano via)
{
    ApplicazioneBench("formedocumento_bench");
    testsupport::TempDir cartella;
    const auto file = cartella.path() / "parola.txt";
    std::ofstream(file, std::ios::binary) << std::string(size_t(state.range(0)), 'x');
    const QString parola(qsizetype(state.range(0)), QLatin1Char('x'));
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    for (auto _ : state) {
        TfEditor editor(contesto, via == Piano::File ? QString::fromStdString(file.string()) : QString());
        editor.resize(600, 400);
        editor.show();
        QApplication::processEvents();
        if (via == Piano::Incolla)
            QApplication::clipboard()->setText(parola);
        Misura(state, editor.Editor(), [&] {
            switch (via) {
            case Piano::Testo:
                editor.Editor().replacePlainText(parola);
                break;
            case Piano::File:
                if (!editor.CaricaFile())
                    state.SkipWithError("the text was not read");
                break;
            case Piano::Incolla:
                editor.Editor().paste();
                break;
            }
        });
        editor.ImpostaModificato(false);
    }
}

void ParolaInRisultati(benchmark::State& s)
{
    InRisultati(s, ParolaLunga(int(s.range(0))));
}
void ParolaInEditor(benchmark::State& s)
{
    InEditor(s, ParolaLunga(int(s.range(0))));
}
void ParagrafiInRisultati(benchmark::State& s)
{
    InRisultati(s, ParagrafiBrevi(int(s.range(0))));
}
void ParagrafiInEditor(benchmark::State& s)
{
    InEditor(s, ParagrafiBrevi(int(s.range(0))));
}
void ACapoInRisultati(benchmark::State& s)
{
    InRisultati(s, ACapo(int(s.range(0))));
}
void ACapoInEditor(benchmark::State& s)
{
    InEditor(s, ACapo(int(s.range(0))));
}
void EbraicoInRisultati(benchmark::State& s)
{
    InRisultati(s, Ebraico(int(s.range(0))));
}
void AlternateInRisultati(benchmark::State& s)
{
    InRisultati(s, Alternate(int(s.range(0))));
}
void PuntatoInRisultati(benchmark::State& s)
{
    InRisultati(s, Puntato(int(s.range(0))));
}
void FondoInRisultati(benchmark::State& s)
{
    InRisultati(s, FormatoInFondo(int(s.range(0))));
}
void ElencoInRisultati(benchmark::State& s)
{
    InRisultati(s, Elenco(int(s.range(0))));
}
void ElencoInEditor(benchmark::State& s)
{
    InEditor(s, Elenco(int(s.range(0))));
}
void TestoPianoInEditor(benchmark::State& s)
{
    PianoInEditor(s, Piano::Testo);
}
void FileTxtInEditor(benchmark::State& s)
{
    PianoInEditor(s, Piano::File);
}
void IncollaInEditor(benchmark::State& s)
{
    PianoInEditor(s, Piano::Incolla);
}
void CodaInRisultati(benchmark::State& s)
{
    InRisultati(s, ParolaInCoda(int(s.range(0))));
}

#define FORMA(nome) BENCHMARK(nome)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
FORMA(ParolaInRisultati)->Arg(125'000)->Arg(250'000)->Arg(500'000)->Arg(1'000'000);
FORMA(ParolaInEditor)->Arg(125'000)->Arg(250'000)->Arg(500'000)->Arg(1'000'000);
FORMA(ParagrafiInRisultati)->Arg(250'000)->Arg(500'000)->Arg(1'000'000);
FORMA(ParagrafiInEditor)->Arg(250'000)->Arg(500'000)->Arg(1'000'000);
FORMA(ACapoInRisultati)->Arg(100'000)->Arg(200'000)->Arg(400'000);
FORMA(ACapoInEditor)->Arg(100'000)->Arg(200'000)->Arg(400'000);
FORMA(EbraicoInRisultati)->Arg(550'000)->Arg(1'100'000);
FORMA(FondoInRisultati)->Arg(250'000)->Arg(500'000)->Arg(1'000'000);
FORMA(PuntatoInRisultati)->Arg(250'000)->Arg(500'000)->Arg(1'000'000);
FORMA(TestoPianoInEditor)->Arg(100'000)->Arg(200'000)->Arg(400'000);
FORMA(FileTxtInEditor)->Arg(100'000)->Arg(200'000)->Arg(400'000);
FORMA(IncollaInEditor)->Arg(100'000)->Arg(200'000)->Arg(400'000);
FORMA(ElencoInRisultati)->Arg(5'000)->Arg(10'000)->Arg(20'000);
FORMA(ElencoInEditor)->Arg(5'000)->Arg(10'000)->Arg(20'000);
FORMA(CodaInRisultati)->Arg(50'000)->Arg(100'000)->Arg(200'000);
FORMA(AlternateInRisultati)->Arg(375'000)->Arg(750'000)->Arg(1'500'000);

}  // namespace
