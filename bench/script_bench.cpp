// Scripts calling the program's text engine object: 100,000 conversions of a reference to its
// code, in JScript and in VBScript, on a small translation. And JScript's typed arrays against the
// memory cap of a script: how much the process that runs the JScript grew by at most before the
// script was stopped. And the cost of spreading an array, in a call and in an array literal.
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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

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

// A call that spreads n elements, and an array literal that spreads them twice: how the cost of
// each grows with n.
void JScriptEspansione(benchmark::State& state, const char* forma)
{
    static Programma programma;
    auto motore = CreaMotoreScript(TipoScript::JScript, {});
    if (motore->AggiungiCodice(
            QStringLiteral("var a = new Array(%1).fill(1);\nfunction Main() { %2; }").arg(state.range(0)).arg(forma)))
        std::abort();
    for (auto _ : state)
        if (const auto errore = motore->Esegui("Main")) {
            state.SkipWithError(MessaggioErroreScript(*errore).toStdString().c_str());
            break;
        }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(JScriptEspansione, chiamata, "Math.max(...a)")
    ->RangeMultiplier(2)
    ->Range(75000, 300000)
    ->Complexity()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JScriptEspansione, array, "[...a, ...a]")
    ->RangeMultiplier(2)
    ->Range(75000, 600000)
    ->Complexity()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The process this one started to run a JScript in; 0 when there is none.
int ProcessoJScript()
{
    for (const auto& voce : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(voce.path() / "stat");
        std::string riga;
        std::getline(stat, riga);
        // pid (name) state ppid ...
        const size_t nome = riga.rfind(')');
        if (nome == std::string::npos || riga.find("(quorel-jscript)") == std::string::npos)
            continue;
        std::istringstream resto(riga.substr(nome + 2));
        char stato = 0;
        int padre = 0;
        resto >> stato >> padre;
        if (padre == getpid())
            return std::atoi(voce.path().filename().c_str());
    }
    return 0;
}

// What the process holds now (VmRSS) or has held at most since the count was last restarted
// (VmHWM), in bytes.
size_t Residente(int processo, const char* voce)
{
    std::ifstream stato("/proc/" + std::to_string(processo) + "/status");
    for (std::string riga; std::getline(stato, riga);)
        if (riga.rfind(voce, 0) == 0)
            return std::stoull(riga.substr(std::string(voce).size())) * 1024;
    return 0;
}

void TypedArray(benchmark::State& state, const char* codice)
{
    static Programma programma;
    size_t crescita = 0;
    for (auto _ : state) {
        auto motore = CreaMotoreScript(TipoScript::JScript, {});
        if (motore->AggiungiCodice(codice))
            std::abort();
        const int processo = ProcessoJScript();
        if (processo == 0) {
            state.SkipWithError("no JScript process");
            break;
        }
        const size_t prima = Residente(processo, "VmRSS:");
        std::ofstream("/proc/" + std::to_string(processo) + "/clear_refs") << "5";
        const auto errore = motore->Esegui("Main");
        const size_t picco = Residente(processo, "VmHWM:");
        crescita = std::max(crescita, picco > prima ? picco - prima : 0);
        if (!errore || errore->descrizione != "Out of memory") {
            state.SkipWithError("not stopped by the memory cap");
            break;
        }
    }
    state.counters["crescita_MB"] = static_cast<double>(crescita) / 1e6;
}
// Typed arrays of 64 MB, one after another.
BENCHMARK_CAPTURE(TypedArray, crescenti, "function Main() { var a = []; for (;;) a.push(new Uint8Array(64 << 20)); }")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Two gigabytes asked for at once, and filled.
BENCHMARK_CAPTURE(TypedArray, due_GB,
                  "function Main() { var b = new ArrayBuffer(0x7fffffff); new Uint8Array(b).fill(1); }")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
