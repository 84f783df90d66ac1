#include "platform/disk/filereader.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

namespace {

// Slice by slice the reader gives the bytes the file had when it was opened, and fails when the
// file is cut meanwhile; what is no regular file is not opened at all.
TEST(FileReader, ReadsInSlicesWhatTheFileHeldWhenOpened)
{
    testsupport::TempDir tmp;
    const std::string testo = "abcdefghij";
    testsupport::writeFile(tmp / "f", testo);
    platform::FileReader lettore(tmp / "f", 10);
    ASSERT_TRUE(lettore.opened());
    std::ofstream(tmp / "f", std::ios::app) << "klm";
    std::vector<int> quote;
    while (!lettore.atEnd()) {
        ASSERT_TRUE(lettore.readSome(4));
        quote.push_back(lettore.percentRead());
    }
    EXPECT_EQ(quote, (std::vector<int>{40, 80, 100}));
    EXPECT_EQ(lettore.take(), testo);

    platform::FileReader tagliato(tmp / "f", 100);
    ASSERT_TRUE(tagliato.readSome(3));
    std::filesystem::resize_file(tmp / "f", 5);
    EXPECT_FALSE(tagliato.readSome(100));
    EXPECT_FALSE(tagliato.readSome(100));

    ASSERT_EQ(::mkfifo((tmp / "coda").c_str(), 0600), 0);
    for (const char* nome : {"coda", "manca"}) {
        platform::FileReader niente(tmp / nome, 100);
        EXPECT_FALSE(niente.opened()) << nome;
        EXPECT_FALSE(niente.readSome(1)) << nome;
    }
}

// A file past the bound its reader gives is not read at, nor is room made for it: a bookmark file
// of gigabytes is refused as too large, not read until memory runs out. At the bound it reads.
TEST(FileReader, AFileLargerThanItsBoundIsNotRead)
{
    testsupport::TempDir tmp;
    testsupport::writeFile(tmp / "f", "abcdefghij");
    // Sparse: a file of 64 GB costs no disk, and reading it whole would need that much memory.
    testsupport::writeFile(tmp / "enorme", "");
    std::filesystem::resize_file(tmp / "enorme", 64ull << 30);
    platform::FileReader grande(tmp / "enorme", 1 << 20);
    EXPECT_FALSE(grande.opened());
    EXPECT_TRUE(grande.tooLarge());
    EXPECT_FALSE(grande.readSome(1));

    platform::ReadFailure motivo = platform::ReadFailure::None;
    EXPECT_FALSE(platform::readFile(tmp / "enorme", 1 << 20, &motivo));
    EXPECT_EQ(motivo, platform::ReadFailure::TooLarge);
    EXPECT_FALSE(platform::readFile(tmp / "f", 9, &motivo));
    EXPECT_EQ(motivo, platform::ReadFailure::TooLarge);
    EXPECT_EQ(platform::readFile(tmp / "f", 10, &motivo), "abcdefghij");
    EXPECT_EQ(motivo, platform::ReadFailure::None);
    EXPECT_FALSE(platform::readFile(tmp / "manca", 10, &motivo));
    EXPECT_EQ(motivo, platform::ReadFailure::Unreadable);
}

}  // namespace
