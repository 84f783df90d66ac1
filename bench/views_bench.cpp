// Moving a browse window to a new chapter, render and load into the view included: on the King
// James Version as quorel-import leaves it ($QUOREL_KJV, or Datikjv in the user's data folder), else
// on a Bible-sized fixture translation.

#include "bench/kjvbench.h"
#include "shell/principale.h"
#include "tests/support/fixturegrande.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "views/visquorel.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

struct Programma {
    testsupport::TempDir cartella;
    std::unique_ptr<TfPrincipale> principale;
    TfVisQuorel* vis = nullptr;
    bool kjv = false;

    Programma()
    {
        const std::filesystem::path radice = cartella.path();
        std::filesystem::create_directories(radice / "lang");
        std::ofstream(radice / "lang" / "qrlinten.txt") << "1\tQuorel\n";
        std::filesystem::create_directory_symlink(std::filesystem::path(QUOREL_INSTALL_DIR) / "data", radice / "data");
        const std::filesystem::path kjvDati = bench::CartellaKjv();
        kjv = std::filesystem::exists(kjvDati / "nocc.ind");
        if (kjv)
            std::filesystem::create_directory_symlink(kjvDati, radice / "datikjv");
        else
            testsupport::writeTranslation(radice / "datiGrande", testsupport::bibleSizedTranslation());
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = QString::fromStdString(radice.string()) + "/";
        ambiente.dirUtente = ambiente.dirProgramma + "utente/";
        principale = std::make_unique<TfPrincipale>(ambiente);
        principale->resize(1000, 800);
        principale->show();
        QApplication::processEvents();
        vis = qobject_cast<TfVisQuorel*>(TfVis::Finestre(principale->Contesto()).value(0));
    }
};

Programma& Condiviso()
{
    static int argc = 1;
    static char nome[] = "views_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication* applicazione = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QDir configurazione(QDir::tempPath() + "/quorel-views-bench");
        qputenv("XDG_CONFIG_HOME", configurazione.path().toUtf8());
        return new QApplication(argc, argv);
    }();
    static Programma programma;
    (void)applicazione;
    return programma;
}

void NuovoCapitolo(benchmark::State& state)
{
    Programma& p = Condiviso();
    if (!p.vis) {
        state.SkipWithError("no browse window opened");
        return;
    }
    // Books and chapters in turn across the Bible, so every move renders a chapter not shown.
    int passo = 0;
    for (auto _ : state) {
        const int libro = 1 + (passo * 7) % 66;
        const int capitolo = 1 + (passo % 3);
        ++passo;
        p.vis->VaiA(libro, capitolo, 1, false);
    }
    state.counters["kjv"] = p.kjv;
}
BENCHMARK(NuovoCapitolo)->Unit(benchmark::kMillisecond);

}  // namespace
