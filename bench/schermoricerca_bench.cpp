// What the user sees on an X server: the real program on Xvfb at 1024x768 (the xcb platform, a
// window manager when one is installed), a new user on the King James Version. A search is typed
// into the search dialog and Enter is sent through XTest; the clock runs until the screen shows the
// result window's first lines as they look once the result is complete ("righe"), and the program's
// processor time, all threads, from Enter until it is idle ("cpu": less than 10 ms over half a
// second). Each expression is searched ten times (the result window closed in between): median and
// range. "Avvio" starts the program afresh ten times: start-up to the browse window's text, then
// the first search ("love").
// QUOREL_PROGRAMMA names another build of the program to measure in place of this one.
// "carico" is the machine's load average over a minute when the run ended: the figures are worth
// only as much as the machine is quiet. Skipped where Xvfb is not installed.
//
// The program's look is learnt first: its screen once started, and for each expression the screen
// once its result window has settled (the place of the result window is where that screen differs
// from the one before Enter).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/kjvbench.h"
#include "bench/schermox.h"
#include "tests/support/tempdir.h"

namespace {

using bench::Immagine;
using bench::Orologio;
using bench::Rettangolo;

// The share of a place's pixels that must be as expected: the caret may blink meanwhile.
constexpr double Soglia = 0.995;
constexpr int LimiteMs = 30000;

double Carico()
{
    std::ifstream media("/proc/loadavg");
    double uno = 0;
    media >> uno;
    return uno;
}

// The program as a new user starts it: empty settings, the translation in the user's data folder.
class Programma {
public:
    explicit Programma(const std::string& display)
    {
        std::filesystem::create_directories(casa_ / "config");
        std::filesystem::create_directories(casa_ / "data/Quorel");
        std::filesystem::create_directory_symlink(bench::MotoreCondiviso().percorso, casa_ / "data/Quorel/Datikjv");
        // Another build of the program, to set beside this one, by QUOREL_PROGRAMMA.
        const char* altro = std::getenv("QUOREL_PROGRAMMA");
        avvio = Orologio::now();
        processo_ = std::make_unique<bench::Processo>(
            std::vector<std::string>{altro && *altro ? altro : QUOREL_PROGRAMMA},
            std::vector<std::string>{"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                     "XDG_CONFIG_HOME=" + (casa_ / "config").string(),
                                     "XDG_DATA_HOME=" + (casa_ / "data").string(), "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                     "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    }

    double CpuMs() const { return processo_->CpuMs(); }
    // The processor time spent once the program is idle: no more than 10 ms over 500 ms.
    double CpuFinoAQuiete() const { return processo_->CpuFinoAQuiete(500, 10, LimiteMs); }

    Orologio::time_point avvio;

private:
    testsupport::TempDir casa_;
    std::unique_ptr<bench::Processo> processo_;
};

// How the result of an expression looks, and where.
struct Risultato {
    Immagine schermo;
    Rettangolo righe;
};

class Sessione {
public:
    Sessione()
    {
        bench::MotoreCondiviso();
        vuoto_ = schermo.Quiete(300, 5000);
        programma_ = std::make_unique<Programma>(schermo.NomeDisplay());
        avviato = schermo.Quiete(1500, LimiteMs);
        finestra = bench::Differenza(vuoto_, avviato);
        ChiudiSuggerimento();
        for (const char* espressione : {"love", "[in the beginning]", "*lov", "and"})
            Impara(espressione);
    }

    // Types `espressione` into the search dialog, as the user does before Enter; the screen then.
    Immagine Prepara(const std::string& espressione)
    {
        schermo.Tasto(XK_F5);
        schermo.Quiete(100, 5000);
        schermo.Tasto(XK_a, ControlMask);
        schermo.Scrivi(espressione);
        return schermo.Quiete(300, 5000);
    }

    struct Misura {
        double righeMs = -1;  // until the result's first lines show
        double cpuMs = -1;    // the program's processor time from Enter until it is idle
    };

    // Enter, and what the result cost; the result window is closed again once the program is idle.
    Misura Cerca(const std::string& espressione)
    {
        const Risultato& atteso = attesi_.at(espressione);
        const auto ritaglio = schermo.Ritaglio(atteso.righe);
        const double cpu = programma_->CpuMs();
        const Orologio::time_point inizio = Orologio::now();
        schermo.Tasto(XK_Return);
        Misura misura;
        misura.righeMs = bench::SchermoX::Attendi(*ritaglio, atteso.schermo, atteso.righe, Soglia, inizio, LimiteMs);
        misura.cpuMs = programma_->CpuFinoAQuiete() - cpu;
        schermo.Quiete(300, LimiteMs);
        ChiudiRisultato();
        return misura;
    }

    // A fresh program in place of the one running; the milliseconds until its text shows.
    double Riavvia()
    {
        programma_.reset();
        schermo.Quiete(300, 5000);
        const auto ritaglio = schermo.Ritaglio(finestra);
        programma_ = std::make_unique<Programma>(schermo.NomeDisplay());
        const double ms = bench::SchermoX::Attendi(*ritaglio, avviato, finestra, Soglia, programma_->avvio, LimiteMs);
        schermo.Quiete(300, LimiteMs);
        ChiudiSuggerimento();
        return ms;
    }

    bench::SchermoX schermo;
    Immagine avviato;     // the program once started
    Rettangolo finestra;  // where it shows

private:
    // The tip that greets a new user at start goes, as the user closes it.
    void ChiudiSuggerimento()
    {
        schermo.Tasto(XK_Escape);
        schermo.Quiete(300, 5000);
    }

    void ChiudiRisultato()
    {
        schermo.Tasto(XK_F4, ControlMask);
        schermo.Quiete(300, LimiteMs);
    }

    // The result window is where the screen before Enter and the settled one differ in the tallest
    // run of rows; its first lines lie at the left of it: the scroll bar at the right moves while a
    // long result is still coming in.
    void Impara(const std::string& espressione)
    {
        const Immagine prima = Prepara(espressione);
        schermo.Tasto(XK_Return);
        Risultato r{schermo.Quiete(1000, LimiteMs), {}};
        r.righe = bench::FinestraComparsa(prima, r.schermo);
        r.righe.larghezza = r.righe.larghezza * 2 / 3;
        ChiudiRisultato();
        attesi_[espressione] = std::move(r);
    }

    Immagine vuoto_;
    std::unique_ptr<Programma> programma_;
    std::map<std::string, Risultato> attesi_;
};

Sessione& Condivisa()
{
    static Sessione sessione;
    return sessione;
}

void Figure(benchmark::State& state, const std::string& nome, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    if (ms.empty() || ms.front() < 0) {
        state.SkipWithError(("no " + nome + " seen on the screen").c_str());
        return;
    }
    state.counters[nome + "_mediana_ms"] = ms[ms.size() / 2];
    state.counters[nome + "_min_ms"] = ms.front();
    state.counters[nome + "_max_ms"] = ms.back();
}

void Ricerca(benchmark::State& state, const std::string& espressione)
{
    Sessione& s = Condivisa();
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        state.PauseTiming();
        s.Prepara(espressione);
        state.ResumeTiming();
        const Sessione::Misura misura = s.Cerca(espressione);
        ms.push_back(misura.righeMs);
        cpu.push_back(misura.cpuMs);
        state.SetIterationTime(std::max(ms.back(), 0.0) / 1000);
    }
    Figure(state, "righe", ms);
    Figure(state, "cpu", cpu);
    state.counters["carico"] = Carico();
}

// Start-up to the first text, then the first search after start.
void Avvio(benchmark::State& state)
{
    Sessione& s = Condivisa();
    std::vector<double> avvio, prima;
    for (auto _ : state) {
        avvio.push_back(s.Riavvia());
        s.Prepara("love");
        prima.push_back(s.Cerca("love").righeMs);
        state.SetIterationTime(std::max(prima.back(), 0.0) / 1000);
    }
    Figure(state, "avvio", avvio);
    Figure(state, "primaricerca", prima);
    state.counters["carico"] = Carico();
}

void Love(benchmark::State& s)
{
    Ricerca(s, "love");
}
void Frase(benchmark::State& s)
{
    Ricerca(s, "[in the beginning]");
}
void Prefisso(benchmark::State& s)
{
    Ricerca(s, "*lov");
}
void And(benchmark::State& s)
{
    Ricerca(s, "and");
}

}  // namespace

int main(int argc, char** argv)
{
    if (bench::Installato("Xvfb").empty()) {
        std::puts("schermoricerca_bench: Xvfb is not installed, nothing measured");
        return 0;
    }
    using Funzione = void (*)(benchmark::State&);
    const std::pair<const char*, Funzione> ricerche[] = {
        {"Love", Love}, {"Frase", Frase}, {"Prefisso", Prefisso}, {"And", And}};
    for (auto [nome, funzione] : ricerche)
        benchmark::RegisterBenchmark(nome, funzione)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
    benchmark::RegisterBenchmark("Avvio", Avvio)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
