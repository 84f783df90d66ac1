// Scripts calling the program's text engine object: 100,000 conversions of a reference to its
// code, in JScript and in VBScript, on a small translation.
#include "app/contesto.h"
#include "automation/objects/oggettoquoreltesto.h"
#include "automation/script/motorescript.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/settings.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct Programma {
    Programma()
    {
        testsupport::FixtureBook genesi;
        for (int c = 1; c <= 3; ++c)
            genesi.push_back(testsupport::chapter({"In principio uno.", "E luce due.", "Poi tre."}));
        testsupport::writeTranslation(dir.path() / "dati", {.books = {genesi}, .name = "A"});
        ContestoApplicazione::CartelleMotore origine{QUOREL_INSTALL_DIR, {dir.path()}, nullptr};
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(origine.installazione, origine.traduzioni, nota.get(), 0);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaOrigineMotore(origine);
        contesto.ImpostaTraduzioni({"A"});
        if (!contesto.RendiCorrente(0))
            std::abort();
        oggetto.LegaMotoreProgramma();
    }

    int argc = 1;
    char nome[7] = "script";
    char* argv[1] = {nome};
    QCoreApplication applicazione{argc, argv};
    testsupport::TempDir dir;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
    OggettoQuorelTesto oggetto{contesto};
};

void Chiamate(benchmark::State& state, TipoScript tipo, const char* codice)
{
    static Programma programma;
    auto motore = CreaMotoreScript(tipo, {});
    motore->AggiungiOggetto("QuorelTesto", &programma.oggetto);
    if (motore->AggiungiCodice(codice))
        std::abort();
    for (auto _ : state)
        if (const auto errore = motore->Esegui("Main")) {
            state.SkipWithError(MessaggioErroreScript(*errore).toStdString().c_str());
            break;
        }
}

void JScriptConverteRiferimento(benchmark::State& state)
{
    Chiamate(state, TipoScript::JScript,
             "function Main() { var r; for (var i = 0; i < 100000; ++i) r = QuorelTesto.ConverteRiferimento('Gn 1:2'); "
             "if (r.length == 0) throw new Error('empty: ' + r.length); }");
}
BENCHMARK(JScriptConverteRiferimento)->Unit(benchmark::kMillisecond);

void VBScriptConverteRiferimento(benchmark::State& state)
{
    Chiamate(state, TipoScript::VBScript,
             "Sub Main()\r\n  For i = 1 To 100000\r\n    r = QuorelTesto.ConverteRiferimento(\"Gn 1:2\")\r\n  Next\r\n"
             "  If Len(r) = 0 Then Err.Raise 5\r\nEnd Sub");
}
BENCHMARK(VBScriptConverteRiferimento)->Unit(benchmark::kMillisecond);

}  // namespace
