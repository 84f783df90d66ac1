// One step of the synopsis window: four panes rendered, loaded and painted, on the King James
// Version as quorel-import leaves it ($QUOREL_KJV, or Datikjv in the user's data folder), else on a
// Bible-sized fixture translation.

#include "app/contesto.h"
#include "bench/applicazionebench.h"
#include "bench/kjvbench.h"
#include "notes/nota.h"
#include "platform/ui/settings.h"
#include "views/sinotticiform.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

void PassoSinossi(benchmark::State& stato)
{
    ApplicazioneBench("sinottici_bench");
    bench::Motore& motore = bench::MotoreCondiviso();
    platform::Settings impostazioni;
    ContestoApplicazione contesto(impostazioni);
    auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{motore.percorso.parent_path()}, nullptr, 1);
    testo->CambiaVersione("King James Version");
    contesto.ImpostaMotore(std::make_unique<TNota>(std::filesystem::path()), std::move(testo));
    TfSinottici finestra(contesto, QStringLiteral(QUOREL_INSTALL_DIR "/data"));
    finestra.resize(1000, 700);
    finestra.show();
    QApplication::processEvents();
    int sezione = 120;
    for (auto _ : stato) {
        sezione = sezione == 120 ? 121 : 120;
        finestra.VaiA(sezione);
        finestra.repaint();
    }
    stato.counters["kjv"] = motore.kjv;
}
BENCHMARK(PassoSinossi)->Unit(benchmark::kMillisecond);

}  // namespace
