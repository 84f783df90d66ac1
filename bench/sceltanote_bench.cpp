// The note picker's word tab on a collection of 30,000 notes (target: under 10 ms a word), and
// the bookmarks menu built from 5,000 bookmarks (target: under 50 ms), and a start with 300,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenu>

#include <cstdint>

#include "notes/nota.h"
#include "notes/sceltanote.h"
#include "notes/segnalibri.h"
#include "noteviews/menusegnalibri.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kNote = 30000;

// Each note holds its own word ("voce<i>") and words shared with many others.
void CreaCollezione(const std::filesystem::path& cartella)
{
    std::string chiavi, posizioni, contenuto;
    for (int i = 0; i < kNote; ++i) {
        chiavi += "Titolo " + std::to_string(i) + "\r\n";
        const auto offset = static_cast<std::uint32_t>(contenuto.size());
        for (int shift : {24, 16, 8, 0})
            posizioni += static_cast<char>(offset >> shift);
        contenuto += "{\\rtf1\\ansi Nota voce" + std::to_string(i) + " sul passo " + std::to_string(i % 500) +
            " con parole comuni e gruppo" + std::to_string(i % 97) + ".\\par }";
        contenuto += '\0';
    }
    fixture::Collection(cartella, "Grande", chiavi, posizioni, contenuto);
}

void BM_ParolaInTrentamilaNote(benchmark::State& state)
{
    testsupport::TempDir dir;
    CreaCollezione(dir.path());
    TNota nota(dir.path());
    if (!nota.AggiornaIndiceParole("Grande", [](int) { return 1; }).ok())
        state.SkipWithError("index not built");
    int i = 0;
    for (auto _ : state) {
        const notes::RicercaParole trovate =
            notes::CercaParole(nota, "Grande", "voce" + std::to_string(i * 7919 % kNote));
        if (trovate.note.titoli.empty())
            state.SkipWithError("word not found");
        ++i;
    }
}
BENCHMARK(BM_ParolaInTrentamilaNote)->Unit(benchmark::kMillisecond);

void Applicazione()
{
    static int argc = 1;
    static char nome[] = "sceltanote_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication* applicazione = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)applicazione;
}

// A bookmarks file of `cartelle` folders of ten bookmarks each.
QString FileSegnalibri(const testsupport::TempDir& dir, int cartelle)
{
    std::vector<notes::Segnalibro> albero;
    for (int c = 0; c < cartelle; ++c) {
        notes::Segnalibro cartella{"Cartella " + std::to_string(c), "", {}};
        for (int s = 0; s < 9; ++s)
            cartella.figli.push_back({"Segnalibro " + std::to_string(s), "Gv " + std::to_string(s + 1) + ":1", {}});
        albero.push_back(std::move(cartella));
    }
    const auto file = dir / "segnalibri.qsl";
    notes::ScriviFileSegnalibri(file, albero);
    return QString::fromStdString(file.string());
}

// The menu opened, with every folder's submenu opened too.
void BM_MenuCinquemilaSegnalibri(benchmark::State& state)
{
    Applicazione();
    testsupport::TempDir dir;
    const QString percorso = FileSegnalibri(dir, 500);
    for (auto _ : state) {
        QMenu menu;
        CreaMenuSegnalibri(
            menu, [&] { return SegnalibriDelMenu(percorso, {}); }, [](const QString&) {});
        emit menu.aboutToShow();
        for (QAction* voce : menu.actions())
            emit voce->menu()->aboutToShow();
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_MenuCinquemilaSegnalibri)->Unit(benchmark::kMillisecond);

// What the start pays for 300,000 bookmarks (target: 0.1 s at most), and the first opening of
// the menu, which reads them and makes the 30,000 folders.
void BM_AvvioTrecentomilaSegnalibri(benchmark::State& state)
{
    Applicazione();
    testsupport::TempDir dir;
    const QString percorso = FileSegnalibri(dir, 30000);
    for (auto _ : state) {
        QMenu menu;
        CreaMenuSegnalibri(
            menu, [&] { return SegnalibriDelMenu(percorso, {}); }, [](const QString&) {});
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_AvvioTrecentomilaSegnalibri)->Unit(benchmark::kMicrosecond);

void BM_AperturaTrecentomilaSegnalibri(benchmark::State& state)
{
    Applicazione();
    testsupport::TempDir dir;
    const QString percorso = FileSegnalibri(dir, 30000);
    for (auto _ : state) {
        QMenu menu;
        CreaMenuSegnalibri(
            menu, [&] { return SegnalibriDelMenu(percorso, {}); }, [](const QString&) {});
        emit menu.aboutToShow();
        benchmark::DoNotOptimize(menu.actions().size());
    }
}
BENCHMARK(BM_AperturaTrecentomilaSegnalibri)->Unit(benchmark::kMillisecond);

}  // namespace
