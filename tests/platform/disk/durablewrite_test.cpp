#include "platform/disk/durablewrite.h"
#include "platform/disk/fileio.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace {

size_t FileNellaCartella(const std::filesystem::path& cartella)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(cartella), {}));
}

// `scrivi` replaces the file "f" of `cartella`, holding "vecchio", with "nuovo", once with each of
// its steps failing in turn (alone or with all after it): the file holds either the old content,
// and the answer was false, or the new one, and it was true; no new file is left beside it.
void OgniPassoGuasto(const std::filesystem::path& cartella, bool eDopo, const std::function<bool()>& scrivi)
{
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(::testing::Message() << "step " << passo);
        ASSERT_LT(passo, 20);
        testsupport::writeFile(cartella / "f", "vecchio");
        platform::injectFault(passo, eDopo);
        const bool scritto = scrivi();
        const int passi = platform::faultSteps();
        platform::injectFault(0, false);
        EXPECT_EQ(testsupport::readFile(cartella / "f"), scritto ? "nuovo" : "vecchio");
        EXPECT_EQ(FileNellaCartella(cartella), 1u);
        if (passo > passi) {
            EXPECT_TRUE(scritto);
            break;
        }
    }
}

// Every step failing in turn, alone or with all after it (a crash, a full disk): the file holds
// either the old content, and the answer was false, or the new one, and it was true; no new file
// is left beside it.
TEST(DurableWrite, EveryFailingStepLeavesTheOldFileOrTheNewOne)
{
    for (bool eDopo : {false, true}) {
        SCOPED_TRACE(eDopo ? "and after" : "alone");
        testsupport::TempDir tmp;
        OgniPassoGuasto(tmp.path(), eDopo, [&] { return platform::writeFileDurably(tmp / "f", "nuovo"); });
    }
}

// A file written in pieces: the old content stays until the commit, and a replacement given up
// half way (a cancelled download) or failing at any step leaves nothing beside it.
TEST(DurableWrite, APieceByPieceReplacementIsWholeOrNothing)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "f", "vecchio");
    {
        platform::FileReplacement abbandonata(tmp / "f");
        EXPECT_TRUE(abbandonata.append("nu"));
        EXPECT_EQ(FileNellaCartella(tmp.path()), 2u);
    }
    EXPECT_EQ(testsupport::readFile(tmp / "f"), "vecchio");
    EXPECT_EQ(FileNellaCartella(tmp.path()), 1u);

    OgniPassoGuasto(tmp.path(), false, [&] {
        platform::FileReplacement nuova(tmp / "f");
        return nuova.append("nu") && nuova.append("") && nuova.append("ovo") && nuova.commit();
    });
}

TEST(DurableWrite, NewFileGetsTheUsualRights)
{
    testsupport::TempDir tmp;
    const mode_t maschera = ::umask(022);
    ASSERT_TRUE(platform::writeFileDurably(tmp / "f", "x"));
    ::umask(maschera);
    EXPECT_EQ(std::filesystem::status(tmp / "f").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0644));
}

// A FIFO where a file is expected is neither waited on nor written through.
TEST(DurableWrite, OnlyRegularFilesAreOpened)
{
    testsupport::TempDir tmp;
    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0666), 0);
    EXPECT_FALSE(platform::readFile(tmp / "fifo"));
    EXPECT_FALSE(platform::openRegular(tmp / "fifo", O_RDWR).valid());
    EXPECT_FALSE(platform::isRegularFile(tmp / "fifo"));
    EXPECT_TRUE(platform::writeNewFile(tmp / "fifo", "dati"));
    EXPECT_EQ(testsupport::readFile(tmp / "fifo"), "dati");
    // Nor a link followed to another file.
    testsupport::writeFile(tmp / "altro", "intatto");
    std::filesystem::create_symlink(tmp / "altro", tmp / "link");
    EXPECT_TRUE(platform::writeNewFile(tmp / "link", "nuovo"));
    EXPECT_EQ(testsupport::readFile(tmp / "altro"), "intatto");
}

}  // namespace
