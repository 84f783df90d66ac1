// Opening and saving a 1 MB RTF document in an editor window: formatted paragraphs with bold,
// italic and Greek runs, as a long study result or a large document is; replace all in a 5 MB
// document; the print preview of 50 pages; the memory a document of pictures takes; a key and the
// status line in a long document.

#include "app/contesto.h"
#include "editor/anteprima.h"
#include "editor/editor.h"
#include "editor/stampa.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/support/tempdir.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

std::string DocumentoGrande()
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Times New Roman;}{\\f3\\fnil Greek;}}"
                      "{\\colortbl;\\red0\\green0\\blue255;}\\pard\\plain\\f0\\fs24 ";
    for (int i = 0; rtf.size() < 1'000'000; ++i)
        rtf += "{\\b Giovanni 3:" + std::to_string(i % 36 + 1) +
            "} Poich\\'e9 Dio ha tanto amato il mondo, {\\i che ha dato il suo unigenito Figlio}, "
            "{\\f3 ou\\'fatw ga\\'r h\\'ga\\'phsen o( qeo\\'s}, {\\cf1\\ul 43003016} affinch\\'e9 "
            "chiunque crede in lui non perisca, ma abbia vita eterna.\\par ";
    return rtf + "}";
}

struct Ambiente {
    testsupport::TempDir cartella;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    QString file;

    Ambiente()
    {
        file = QString::fromStdString((cartella.path() / "grande.rtf").string());
        std::ofstream(cartella.path() / "grande.rtf", std::ios::binary) << DocumentoGrande();
    }
};

Ambiente& Condiviso()
{
    static int argc = 1;
    static char nome[] = "editor_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication* applicazione = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", (QDir::tempPath() + "/quorel-editor-bench").toUtf8());
        return new QApplication(argc, argv);
    }();
    (void)applicazione;
    static Ambiente ambiente;
    return ambiente;
}

void ApriDocumento1MB(benchmark::State& state)
{
    Ambiente& a = Condiviso();
    for (auto _ : state) {
        TfEditor editor(a.contesto, a.file);
        if (!editor.CaricaFile())
            state.SkipWithError("the document was not read");
    }
}
BENCHMARK(ApriDocumento1MB)->Unit(benchmark::kMillisecond);

// A 1 MB document of pictures: a thousand undecodable ones each declaring 4000 by 4000 pixels,
// and fifty 3000 by 3000 PNGs. The counter is the process's peak memory (target: under 200 MB
// for any file under 1 MB; run this benchmark alone for the figure to be its own).
void ApriDocumentoDiImmagini(benchmark::State& state)
{
    Condiviso();
    QImage grande(3000, 3000, QImage::Format_RGB32);
    grande.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    grande.save(&buffer, "PNG");
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 1000; ++i)
        rtf += "{\\pict\\wmetafile8\\picw4000\\pich4000 0102}";
    for (int i = 0; i < 50 && rtf.size() < 900'000; ++i)
        rtf += "{\\pict\\pngblip\\picw3000\\pich3000 " + png.toHex().toStdString() + "}";
    rtf += "}";
    for (auto _ : state) {
        platform::RichTextView vista;
        vista.loadRtf(rtf);
        benchmark::DoNotOptimize(vista.document()->characterCount());
    }
    struct rusage uso { };
    ::getrusage(RUSAGE_SELF, &uso);
    state.counters["peak MB"] = static_cast<double>(uso.ru_maxrss) / 1024;
    state.counters["file KB"] = static_cast<double>(rtf.size()) / 1024;
}
BENCHMARK(ApriDocumentoDiImmagini)->Unit(benchmark::kMillisecond);

void SalvaDocumento1MB(benchmark::State& state)
{
    Ambiente& a = Condiviso();
    TfEditor editor(a.contesto, a.file);
    editor.CaricaFile();
    for (auto _ : state)
        if (!editor.FileSalva())
            state.SkipWithError("the document was not written");
}
BENCHMARK(SalvaDocumento1MB)->Unit(benchmark::kMillisecond);

// The document's RTF alone, without the file: what a save costs besides the disk.
void RtfDocumento1MB(benchmark::State& state)
{
    Ambiente& a = Condiviso();
    TfEditor editor(a.contesto, a.file);
    editor.CaricaFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.Editor().rtf());
}
BENCHMARK(RtfDocumento1MB)->Unit(benchmark::kMillisecond);
// Replace all of "the" in a 5 MB document of English prose: one pass, one layout at the end.
void SostituisciTutto5MB(benchmark::State& state)
{
    Ambiente& a = Condiviso();
    QString testo;
    const QString paragrafo =
        "For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
        "in him should not perish, but have everlasting life. And the light shineth in the "
        "darkness; and the darkness comprehended it not.\n";
    while (testo.size() < 5'000'000)
        testo += paragrafo;
    TfEditor editor(a.contesto, QChar(0) + QString("bench"));
    editor.show();
    editor.TestoCercato = "the";
    editor.TestoSostituto = "a";
    editor.SostituisciTutto = true;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Editor().setPlainText(testo);
        QApplication::processEvents();
        state.ResumeTiming();
        editor.RipSostItemClick();
        QApplication::processEvents();
    }
    editor.ImpostaModificato(false);
}
BENCHMARK(SostituisciTutto5MB)->Unit(benchmark::kMillisecond);

// A key typed at the end of a document of `n` wrapped paragraphs, and the status line it brings:
// the line counts every line shown above, at a cost that must not grow with the document.
void TastoERigaDiStato(benchmark::State& state)
{
    Ambiente& a = Condiviso();
    QString testo;
    const QString paragrafo =
        "For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
        "in him should not perish, but have everlasting life.\n";
    for (int64_t i = 0; i < state.range(0); ++i)
        testo += paragrafo;
    TfEditor editor(a.contesto, QChar(0) + QString("bench"));
    editor.resize(400, 300);
    editor.show();
    editor.Editor().setPlainText(testo);
    editor.Editor().moveCursor(QTextCursor::End);
    editor.RigaStato();
    for (auto _ : state) {
        editor.Editor().textCursor().insertText("x");
        benchmark::DoNotOptimize(editor.RigaStato());
    }
    editor.ImpostaModificato(false);
}
BENCHMARK(TastoERigaDiStato)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The print preview of a 50-page document, until its first page is drawn.
void Anteprima50Pagine(benchmark::State& state)
{
    Ambiente& a = Condiviso();
    QTextDocument documento;
    QTextCursor cursore(&documento);
    QTextBlockFormat salto;
    salto.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (int pagina = 0; pagina < 50; ++pagina) {
        if (pagina > 0)
            cursore.insertBlock(salto);
        for (int riga = 0; riga < 20; ++riga)
            cursore.insertText("In the beginning God created the heaven and the earth. And the earth was without "
                               "form, and void; and darkness was upon the face of the deep. ");
    }
    for (auto _ : state) {
        TfAnteprima anteprima(documento, NuovaStampante(a.impostazioni), {});
        anteprima.show();
        anteprima.Vista().updatePreview();
        QApplication::processEvents();
        if (anteprima.Pagine() != 50)
            state.SkipWithError("the preview does not have 50 pages");
    }
}
BENCHMARK(Anteprima50Pagine)->Unit(benchmark::kMillisecond);

}  // namespace
