/*
 * Tests SalvaTesto, which writes a string's bytes to a path and reports success as a bool. The
 * string is emptied whether the write succeeds or not. On failure, an existing file keeps its old
 * content, and the directory is checked for leftover files after each run.
 */
#include "engine/salvatesto.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

TEST(SalvaTesto, ScriveTuttoESvuotaIlTesto)
{
    testsupport::TempDir tmp;
    // The length form keeps the embedded NUL, and the file must hold the same five bytes, with
    // CRLF unchanged.
    std::string testo("a\0b\r\n", 5);
    EXPECT_TRUE(SalvaTesto(testo, tmp / "f.bin"));
    EXPECT_TRUE(testo.empty());
    EXPECT_EQ(testsupport::readFile(tmp / "f.bin"), std::string("a\0b\r\n", 5));

    std::string altro = "nuovo";
    EXPECT_TRUE(SalvaTesto(altro, tmp / "f.bin"));
    EXPECT_EQ(testsupport::readFile(tmp / "f.bin"), "nuovo");

    std::string vuoto;
    EXPECT_TRUE(SalvaTesto(vuoto, tmp / "vuoto"));
    EXPECT_TRUE(std::filesystem::exists(tmp / "vuoto"));
    EXPECT_EQ(std::filesystem::file_size(tmp / "vuoto"), 0u);
    // Only "f.bin" and "vuoto" may be present, so no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 2);
}

TEST(SalvaTesto, UnFallimentoLasciaIlVecchioFile)
{
    testsupport::TempDir tmp;
    std::string testo = "x";
    // The parent folder does not exist, so the write fails; the string is emptied all the same.
    EXPECT_FALSE(SalvaTesto(testo, tmp / "manca" / "f"));
    EXPECT_TRUE(testo.empty());

    std::filesystem::create_directory(tmp / "cartella");
    testo.assign(1, 'x');
    EXPECT_FALSE(SalvaTesto(testo, tmp / "cartella"));
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "cartella"));

    // A write that fails half way (the file size limit here) leaves the old content whole.
    testsupport::writeFile(tmp / "f", "vecchio");
    rlimit prima{};
    getrlimit(RLIMIT_FSIZE, &prima);
    // Ignoring SIGXFSZ makes an over-limit write return an error instead of ending the process.
    // The 4-byte file size limit makes a 22-byte write fail part way. Both are restored before the
    // checks, so a failed expectation cannot leave them in place.
    const auto segnale = signal(SIGXFSZ, SIG_IGN);
    rlimit limite = prima;
    limite.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &limite);
    testo = "un testo nuovo e lungo";
    const bool scritto = SalvaTesto(testo, tmp / "f");
    setrlimit(RLIMIT_FSIZE, &prima);
    signal(SIGXFSZ, segnale);
    EXPECT_FALSE(scritto);
    EXPECT_EQ(testsupport::readFile(tmp / "f"), "vecchio");
    // "f" and "cartella" are the only entries, so the failed write left no extra file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 2);
}

}  // namespace
