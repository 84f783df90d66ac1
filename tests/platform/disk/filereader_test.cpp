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
    platform::FileReader lettore(tmp / "f");
    ASSERT_TRUE(lettore.opened());
    std::ofstream(tmp / "f", std::ios::app) << "klm";
    std::vector<int> quote;
    while (!lettore.atEnd()) {
        ASSERT_TRUE(lettore.readSome(4));
        quote.push_back(lettore.percentRead());
    }
    EXPECT_EQ(quote, (std::vector<int>{40, 80, 100}));
    EXPECT_EQ(lettore.take(), testo);

    platform::FileReader tagliato(tmp / "f");
    ASSERT_TRUE(tagliato.readSome(3));
    std::filesystem::resize_file(tmp / "f", 5);
    EXPECT_FALSE(tagliato.readSome(100));
    EXPECT_FALSE(tagliato.readSome(100));

    ASSERT_EQ(::mkfifo((tmp / "coda").c_str(), 0600), 0);
    for (const char* nome : {"coda", "manca"}) {
        platform::FileReader niente(tmp / nome);
        EXPECT_FALSE(niente.opened()) << nome;
        EXPECT_FALSE(niente.readSome(1)) << nome;
    }
}

}  // namespace
