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

std::filesystem::perms Diritti(const std::filesystem::path& file)
{
    return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
}

// A replaced file keeps its rights, whatever the umask; behind a symbolic link the file it leads to
// gets the content and the link stays a link; a read-only file is left as it is, and says why.
TEST(DurableWrite, AReplacedFileKeepsWhatItWas)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "privato", "vecchio");
    std::filesystem::permissions(tmp / "privato", std::filesystem::perms(0600));
    const mode_t maschera = ::umask(022);
    EXPECT_TRUE(platform::writeFileDurably(tmp / "privato", "nuovo"));
    ::umask(maschera);
    EXPECT_EQ(testsupport::readFile(tmp / "privato"), "nuovo");
    EXPECT_EQ(Diritti(tmp / "privato"), std::filesystem::perms(0600));

    std::filesystem::create_directory(tmp / "altrove");
    testsupport::writeFile(tmp / "altrove" / "vero", "vecchio");
    std::filesystem::create_symlink("altrove/vero", tmp / "link");
    EXPECT_TRUE(platform::writeFileDurably(tmp / "link", "nuovo"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link"));
    EXPECT_EQ(testsupport::readFile(tmp / "altrove" / "vero"), "nuovo");
    EXPECT_EQ(FileNellaCartella(tmp / "altrove"), 1u);

    testsupport::writeFile(tmp / "sola", "vecchio");
    std::filesystem::permissions(tmp / "sola", std::filesystem::perms(0444));
    std::error_code motivo;
    EXPECT_FALSE(platform::writeFileDurably(tmp / "sola", "nuovo", &motivo));
    EXPECT_EQ(motivo, std::errc::permission_denied);
    EXPECT_EQ(testsupport::readFile(tmp / "sola"), "vecchio");
    EXPECT_EQ(Diritti(tmp / "sola"), std::filesystem::perms(0444));
    EXPECT_EQ(FileNellaCartella(tmp.path()), 4u);
}

// A failure says what the system said: a full disk, a read-only one.
TEST(DurableWrite, AFailureSaysWhy)
{
    testsupport::TempDir tmp;
    std::error_code motivo;
    platform::injectFault(3, true);
    EXPECT_FALSE(platform::writeFileDurably(tmp / "f", "nuovo", &motivo));
    platform::injectFault(0, false);
    EXPECT_EQ(motivo, std::errc::no_space_on_device);
    platform::injectReadOnly(true);
    EXPECT_FALSE(platform::writeFileDurably(tmp / "f", "nuovo", &motivo));
    platform::injectReadOnly(false);
    EXPECT_EQ(motivo, std::errc::read_only_file_system);
    EXPECT_EQ(FileNellaCartella(tmp.path()), 0u);
}

// The hidden file of a save cut off at its rename goes at the next save of that file; the one of a
// replacement still being written stays, and so do names that only look alike.
TEST(DurableWrite, ALeftoverOfACrashGoesAtTheNextSave)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "f", "vecchio");
    testsupport::writeFile(tmp / ".f.Ab3xY9", std::string(5 << 20, 'x'));
    testsupport::writeFile(tmp / ".f.Ab3xY", "non mio");
    testsupport::writeFile(tmp / ".g.Ab3xY9", "di un altro file");
    platform::FileReplacement inCorso(tmp / "f");
    ASSERT_TRUE(inCorso.append("dell'altro"));
    EXPECT_TRUE(platform::writeFileDurably(tmp / "f", "nuovo"));
    EXPECT_FALSE(std::filesystem::exists(tmp / ".f.Ab3xY9"));
    EXPECT_TRUE(std::filesystem::exists(tmp / ".f.Ab3xY"));
    EXPECT_TRUE(std::filesystem::exists(tmp / ".g.Ab3xY9"));
    EXPECT_TRUE(inCorso.commit());
    EXPECT_EQ(testsupport::readFile(tmp / "f"), "dell'altro");
    EXPECT_EQ(FileNellaCartella(tmp.path()), 3u);
}

// A FIFO where a file is expected is neither waited on nor written through.
TEST(DurableWrite, OnlyRegularFilesAreOpened)
{
    testsupport::TempDir tmp;
    ASSERT_EQ(::mkfifo((tmp / "fifo").c_str(), 0666), 0);
    EXPECT_FALSE(platform::readFile(tmp / "fifo", 100));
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
