#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <iterator>
#include <memory>
#include <thread>

#include "notes/collezione.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

using fixture::kNul;

size_t FileNellaCartella(const std::filesystem::path& cartella)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(cartella), {}));
}

// The lock that keeps a second writer out leaves nothing in the folder once the collection is
// closed, and still keeps writers apart after its file has gone and come back.
TEST(Blocco, TwoWritersNeverMeetAndNoLockFileIsLeft)
{
    testsupport::TempDir dir;
    fixture::Collection(dir.path(), "C", "a\r\n", fixture::Offsets({0}), "x" + kNul);
    auto prima = std::make_unique<TNota>(dir.path());
    EXPECT_EQ(prima->SalvaNota("C", "b", "1"), TNota::Fatto);
    TNota seconda(dir.path());
    EXPECT_TRUE(seconda.InUsoAltrove("C"));
    prima.reset();
    EXPECT_EQ(FileNellaCartella(dir.path()), 3u);
    auto terza = std::make_unique<TNota>(dir.path());
    EXPECT_EQ(terza->SalvaNota("C", "c", "3"), TNota::Fatto);
    TNota quarta(dir.path());
    EXPECT_TRUE(quarta.InUsoAltrove("C"));
    EXPECT_EQ(quarta.SalvaNota("C", "d", "4"), TcCollezione::SolaLettura);
    EXPECT_EQ(seconda.SalvaNota("C", "d", "4"), TcCollezione::SolaLettura);
    terza.reset();
    EXPECT_EQ(FileNellaCartella(dir.path()), 3u);
}

// A collection in its own folder, compacted to nothing or deleted, takes its folder with it.
TEST(Blocco, EmptiedOrDeletedCollectionLeavesNoFolder)
{
    for (bool elimina : {false, true}) {
        SCOPED_TRACE(elimina);
        testsupport::TempDir dir;
        {
            TNota nota(dir.path());
            std::filesystem::create_directory(dir / "CollC");
            ASSERT_TRUE(nota.CreaCollezione(dir / "CollC" / "C"));
            ASSERT_EQ(nota.SalvaNota("C", "a", "x"), TNota::Fatto);
            if (elimina)
                EXPECT_TRUE(nota.ChiudiCollezione("C", true));
            else
                EXPECT_EQ(nota.SalvaNota("C", "a", ""), TNota::Fatto);
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "CollC"));
    }
}

// A second program that opens the collection while the first is half way through replacing its key
// and offset files reads one state: before the save or after it, never keys of one with offsets of
// the other.
TEST(Blocco, ReaderSeesOneCommitWhileTheWriterIsBetweenItsRenames)
{
    testsupport::TempDir dir;
    fixture::Collection(dir.path(), "C", "a\r\nb\r\n", fixture::Offsets({0, 2}), "A" + kNul + "B" + kNul);
    TNota scrittore(dir.path());
    ASSERT_EQ(scrittore.GetChiavi("C"), "a\r\nb\r\n");
    std::promise<void> fermo, riparti;
    std::future<void> ripartito = riparti.get_future();
    platform::onRename([&](const std::filesystem::path& nome) {
        if (nome.extension() == ".qnm") {
            fermo.set_value();
            ripartito.wait();
        }
    });
    // The longer text moves the note to the end: its key goes after "b", with a new offset.
    std::thread scrittura([&] { EXPECT_EQ(scrittore.SalvaNota("C", "a", "A nuova"), TNota::Fatto); });
    fermo.get_future().wait();
    auto lettura = std::async(std::launch::async, [&] {
        TNota lettore(dir.path());
        EsitoNota stato = TNota::NonAperta;
        return std::make_pair(lettore.LeggiNota("C", "a", stato), lettore.LeggiNota("C", "b", stato));
    });
    lettura.wait_for(std::chrono::milliseconds(300));
    riparti.set_value();
    scrittura.join();
    platform::onRename(nullptr);
    const auto [a, b] = lettura.get();
    EXPECT_TRUE(a == "A" || a == "A nuova") << a;
    EXPECT_EQ(b, "B");
}

}  // namespace
