/*
 * Tests that TcTraduzione opens a translation folder written by the fixture helpers and reads its
 * header and tables, and that it refuses a folder with a damaged, missing or pipe-replaced file.
 * Each test builds a fresh temporary folder through Aperta and may change one file. It then
 * constructs the translation and checks the ok flag that the constructor fills. Other cases cover
 * reopening through ChiudiFile and ApriFile, header variants in nocc.ind, a count of 73 books, and
 * clamping of verse and chapter lookups.
 */
#include "engine/traduzione.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testsupport::chapter;
using testsupport::FixtureTranslation;

// Book 1: chapter 1 of three verses, chapter 2 of two; book 2: one chapter of one verse.
FixtureTranslation Piccola()
{
    // Six verses in all, the total that ReadsHeaderAndTables expects from nVersettiTotali.
    return {.books = {{chapter({"In principio Dio cre\xF2.", "E la terra era.", "E disse."}),
                       chapter({"Luce.", "Sera e mattina."})},
                      {chapter({"Parole dette."})}}};
}

// The folder is written at construction, but the translation is built only in Apri, so a test can
// change files in between.
struct Aperta {
    testsupport::TempDir dir;
    // This relies on dir being declared first, since members are initialised in declaration order.
    std::filesystem::path cartella = dir / "datiProva";
    std::unique_ptr<TcTraduzione> traduzione;
    bool ok = false;

    explicit Aperta(const FixtureTranslation& t) { testsupport::writeTranslation(cartella, t); }
    TcTraduzione& Apri()
    {
        // The constructor reports success through ok; a second call replaces, and so destroys, the
        // earlier translation.
        traduzione = std::make_unique<TcTraduzione>(nullptr, cartella, ok);
        return *traduzione;
    }
};

TEST(TcTraduzione, ReadsHeaderAndTables)
{
    Aperta a(Piccola());
    TcTraduzione& t = a.Apri();
    ASSERT_TRUE(a.ok);
    // The header says 66 books though only two are written; books past the fixture's count 0
    // chapters, as nCapitoli(3) shows.
    EXPECT_EQ(t.nLibri, 66);
    EXPECT_EQ(t.nRadici, 0);
    EXPECT_EQ(t.CodiceLingua, 0);
    EXPECT_EQ(t.NomeBreve, "Prova");
    EXPECT_EQ(t.nCapitoli(1), 2);
    EXPECT_EQ(t.nCapitoli(2), 1);
    EXPECT_EQ(t.nCapitoli(3), 0);
    EXPECT_EQ(t.nVersetti(1, 2), 2);
    EXPECT_EQ(t.nVersetti(1, 3), 0);
    EXPECT_EQ(t.nVersettiTotali(), 6);
    // Word 1 is expected without the full stop that ends the first verse.
    EXPECT_EQ(t.VocaroORadice(1, 1), "cre\xF2");
    EXPECT_EQ(t.Punteggiature[0], "");
    EXPECT_TRUE(t.FileAperti());
    EXPECT_FALSE(t.Titoli.Aperto());
    EXPECT_FALSE(t.Radapar.Aperto());
}

// The bytes the check vouched for are the bytes read afterwards: a file changed on disk once the
// folder is open changes nothing of what the translation shows, until it is opened again.
TEST(TcTraduzione, ReadsTheBytesItChecked)
{
    Aperta a(Piccola());
    TcTraduzione& t = a.Apri();
    ASSERT_TRUE(a.ok);
    const std::vector<int> parole = t.ParoleDelVersetto(1);
    ASSERT_EQ(parole.size(), 4u);
    auto postiDi = [&t](int parola) {
        std::vector<int> posti;
        t.PostiVocaro(parola, posti);
        return posti;
    };
    const std::vector<int> posti = postiDi(parole[0]);
    // These files are overwritten after opening; the reads below must still give the earlier
    // results, so the content is not read from disk again.
    testsupport::writeFile(a.cartella / "quorel.bin", std::string(3, '\xFF'));
    testsupport::writeFile(a.cartella / "posti.bin", "");
    EXPECT_EQ(t.ParoleDelVersetto(1), parole);
    EXPECT_EQ(postiDi(parole[0]), posti);

    // Opened again, the files are read as they now are, each read still bounded by its file.
    t.ChiudiFile();
    ASSERT_TRUE(t.ApriFile(a.cartella));
    // After reopening, the three 0xFF bytes yield the one entry 65535, and the empty posti.bin
    // yields no places.
    EXPECT_EQ(t.ParoleDelVersetto(1), std::vector<int>{65535});
    EXPECT_EQ(postiDi(parole[0]), std::vector<int>{});
}

// A named pipe in place of a data file is refused at once: opening the folder never waits for
// somebody to write into it.
TEST(TcTraduzione, APipeInPlaceOfADataFileIsRefusedWithoutWaiting)
{
    // Each name is replaced by a FIFO in its own fresh folder, one file at a time.
    for (const char* nome : {"quorel.bin", "posti.bin", "nocc.ind"}) {
        Aperta a(Piccola());
        std::filesystem::remove(a.cartella / nome);
        ASSERT_EQ(mkfifo((a.cartella / nome).c_str(), 0600), 0) << nome;
        a.Apri();
        // If opening blocked on the FIFO, the test would hang here instead of failing.
        EXPECT_FALSE(a.ok) << nome;
    }
}

TEST(TcTraduzione, HeaderVariants)
{
    // Lines 2, 4 and 6 of nocc.ind; lines 1, 3 and 5 stay as written.
    struct Caso {
        const char* radici;
        const char* lingua;
        const char* sesta;
        bool ok;
        int libri;
        int codice;
    };
    const Caso casi[] = {
        {"0", "italiano", nullptr, true, 66, 0}, {"0", "Romeno", nullptr, true, 66, 111},
        {"0", "greco ", nullptr, true, 66, 101}, {"0", "klingon", nullptr, true, 66, 255},
        {"", "italiano", nullptr, false, 0, 0},  {"x", "italiano", nullptr, false, 0, 0},
        {"0", "italiano", "200", false, 0, 0},   {"0", "dezedo", nullptr, true, 66, 111},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lingua);
        Aperta a(Piccola());
        const std::string nocc = testsupport::readFile(a.cartella / "nocc.ind");
        const auto riga1 = nocc.find("\r\n");
        const auto riga3 = nocc.find("\r\n", riga1 + 2);
        const auto riga4 = nocc.find("\r\n", riga3 + 2);
        const auto riga5 = nocc.find("\r\n", riga4 + 2);
        std::string nuovo = nocc.substr(0, riga1 + 2) + caso.radici + nocc.substr(riga3, riga4 + 2 - riga3) +
            caso.lingua + nocc.substr(riga5);
        // A sixth line reading "200" makes opening fail.
        if (caso.sesta)
            nuovo += std::string(caso.sesta) + "\r\n";
        testsupport::writeFile(a.cartella / "nocc.ind", nuovo);
        TcTraduzione& t = a.Apri();
        EXPECT_EQ(a.ok, caso.ok);
        if (caso.ok) {
            EXPECT_EQ(t.nLibri, caso.libri);
            EXPECT_EQ(t.CodiceLingua, caso.codice);
        }
    }
}

TEST(TcTraduzione, SeventyThreeBooks)
{
    FixtureTranslation f = Piccola();
    f.bookCount = 73;
    Aperta a(f);
    TcTraduzione& t = a.Apri();
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(t.nLibri, 73);
    // With 73 books, position 17 maps to book 67, 19 to 17 and 73 to 66; 74 lies past the end and
    // gives 0.
    EXPECT_EQ(t.LibroDiPosizione(17), 67);
    EXPECT_EQ(t.LibroDiPosizione(19), 17);
    EXPECT_EQ(t.LibroDiPosizione(73), 66);
    EXPECT_EQ(t.LibroDiPosizione(74), 0);
}

TEST(TcTraduzione, DamagedFolderIsUnusable)
{
    struct Caso {
        const char* file;
        std::uintmax_t dimensione;
    };
    const Caso casi[] = {{"parole.ind", 4}, {"quorel.ind", 5},  {"vincinl.bin", 66}, {"quorel.bin", 7},
                         {"posti.bin", 1},  {"nvoltep.bin", 0}, {"puntegg.lst", 0}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.file);
        Aperta a(Piccola());
        // Cutting any of these files to the given size, even to nothing, makes the folder
        // unusable; so does a missing posti.bin.
        testsupport::truncateFile(a.cartella / caso.file, caso.dimensione);
        a.Apri();
        EXPECT_FALSE(a.ok);
    }
    Aperta a(Piccola());
    std::filesystem::remove(a.cartella / "posti.bin");
    a.Apri();
    EXPECT_FALSE(a.ok);
}

// nvolter.bin is required only once the fixture has roots.
TEST(TcTraduzione, RootFilesNeededOnlyWithRoots)
{
    FixtureTranslation f = Piccola();
    f.roots = {{"luce", "LUC"}};
    Aperta a(f);
    TcTraduzione& t = a.Apri();
    ASSERT_TRUE(a.ok);
    EXPECT_GT(t.nRadici, 0);
    EXPECT_TRUE(t.Radapar.Aperto());
    t.ChiudiFile();
    // A second ChiudiFile on closed files is allowed.
    t.ChiudiFile();
    EXPECT_FALSE(t.FileAperti());
    std::filesystem::remove(a.cartella / "nvolter.bin");
    EXPECT_FALSE(t.ApriFile(a.cartella));
    a.Apri();
    EXPECT_FALSE(a.ok);
}

TEST(TcTraduzione, AbsoluteVersesAndChaptersClamped)
{
    Aperta a(Piccola());
    TcTraduzione& t = a.Apri();
    ASSERT_TRUE(a.ok);
    // A number out of range clamps: 99 lies past the six verses and gives the last one, 9 past the
    // three chapters gives the last chapter.
    EXPECT_EQ(t.TrovaVersetto(0), CreaRif(1, 1, 1));
    EXPECT_EQ(t.TrovaVersetto(99), CreaRif(2, 1, 1));
    EXPECT_EQ(t.TrovaCapitolo(2), CreaRif(1, 2, 1));
    EXPECT_EQ(t.TrovaCapitolo(9), CreaRif(2, 1, 1));
}

}  // namespace
