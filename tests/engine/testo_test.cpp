/*
 * Tests TTesto, which scans data folders for translations, lists them and switches the current
 * one. Motore builds an engine over temporary folders filled with fixture translations. The tests
 * cover sorting and skipped folders, the limit on open files, failed switches that change nothing,
 * online entries with a book count, book order and names by language, interlinear text, and the
 * HTTP client that can be set once.
 */
#include "engine/testo.h"

#include "engine/traduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using testsupport::chapter;
using testsupport::FixtureTranslation;

FixtureTranslation Traduzione(const std::string& nome, int libri = LibriSenzaDeuterocanonici)
{
    // One chapter of two verses. The book count defaults to LibriSenzaDeuterocanonici, and some
    // tests pass 73 instead.
    return {.books = {{chapter({"In principio.", "E la terra."})}}, .bookCount = libri, .name = nome};
}

TTesto Motore(const std::vector<std::filesystem::path>& cartelle)
{
    return TTesto(QUOREL_INSTALL_DIR, cartelle, nullptr, 0);
}

std::vector<std::string> Elenco(const TTesto& testo)
{
    std::vector<std::string> nomi;
    // Entries are numbered from 1 to nVersioni().
    for (int n = 1; n <= testo.nVersioni(); ++n)
        nomi.push_back(testo.VersioneNome(n));
    return nomi;
}

TEST(TTesto, ScansSeveralFoldersSortedWithoutRepeats)
{
    testsupport::TempDir installazione, utente;
    testsupport::writeTranslation(installazione / "datiB", Traduzione("beta"));
    testsupport::writeTranslation(installazione / "DATIa", Traduzione("Alfa"));
    testsupport::writeTranslation(utente / "datiC", Traduzione("ALFA"));
    testsupport::writeTranslation(utente / "datiI",
                                  {.books = {{chapter({"Uno."})}}, .name = "Gamma", .interlinear = {{1, "uno"}}});
    testsupport::writeTranslation(utente / "datiX",
                                  {.books = {{chapter({"Uno."})}}, .name = "Delta", .interlinear = {{1, "uno"}}});
    std::filesystem::remove(utente / "datiX" / "interlin.ind");
    testsupport::writeTranslation(utente / "altro", Traduzione("Zeta"));
    testsupport::writeFile(utente / "datifoo", "not a folder");
    std::filesystem::create_directory(utente / "datiVuota");
    testsupport::writeFile(utente / "datiVuota" / "nocc.ind", "1\r\n0\r\n1\r\nitaliano\r\n");

    TTesto testo = Motore({installazione.path(), utente.path()});
    // The list is sorted without regard to case. "ALFA" repeats "Alfa" and appears once. "altro"
    // is skipped because it does not begin with "dati", as are the file "datifoo" and "datiVuota",
    // which holds only nocc.ind. "Gamma" adds two interlinear entries named after its folder's
    // suffix I. "Delta" lost interlin.ind and is listed alone.
    EXPECT_EQ(Elenco(testo),
              (std::vector<std::string>{"Alfa", "beta", "Delta", "Gamma", "Interlineare a I", "Interlineare da I"}));
    EXPECT_EQ(testo.VersioneNome(0), "");
    EXPECT_EQ(testo.VersioneNome(7), "");
    // Before any switch, the current index is one past the six entries, with no translation and no
    // books.
    EXPECT_EQ(testo.VersioneAttuale(), 7);
    EXPECT_EQ(testo.Traduzione(), nullptr);
    EXPECT_EQ(testo.nLibri(), 0);
}

TEST(TTesto, AtMostThreeTranslationsKeepTheirFilesOpen)
{
    testsupport::TempDir dir;
    const std::vector<std::string> nomi = {"A", "B", "C", "D"};
    for (const auto& nome : nomi)
        testsupport::writeTranslation(dir / ("dati" + nome), Traduzione(nome));
    TTesto testo = Motore({dir.path()});

    std::vector<TcTraduzione*> traduzioni;
    for (const auto& nome : nomi) {
        ASSERT_TRUE(testo.CambiaVersione(nome));
        traduzioni.push_back(testo.Traduzione());
        EXPECT_EQ(testo.VersioneAbbreviazione(), nome);
    }
    // After A, B, C and D, only the last three keep their files open.
    EXPECT_FALSE(traduzioni[0]->FileAperti());
    EXPECT_TRUE(traduzioni[1]->FileAperti() && traduzioni[2]->FileAperti() && traduzioni[3]->FileAperti());

    // Back to the first: the oldest open one (B) is closed, A reopened with its tables kept.
    ASSERT_TRUE(testo.CambiaVersione("A"));
    EXPECT_EQ(testo.Traduzione(), traduzioni[0]);
    EXPECT_TRUE(traduzioni[0]->FileAperti());
    EXPECT_FALSE(traduzioni[1]->FileAperti());
    // Index 1 is A, first in the sorted list.
    EXPECT_EQ(testo.VersioneAttuale(), 1);

    // An open one changes nothing.
    ASSERT_TRUE(testo.CambiaVersione("C"));
    EXPECT_TRUE(traduzioni[2]->FileAperti() && traduzioni[3]->FileAperti() && traduzioni[0]->FileAperti());

    // B cannot be reopened: C stays current with its files open.
    std::filesystem::remove(dir / "datiB" / "quorel.bin");
    // With B's data file gone, reopening fails: C stays current and B stays closed.
    EXPECT_FALSE(testo.CambiaVersione("B"));
    EXPECT_EQ(testo.Traduzione(), traduzioni[2]);
    EXPECT_TRUE(traduzioni[2]->FileAperti());
    EXPECT_FALSE(traduzioni[1]->FileAperti());
    EXPECT_EQ(testo.VersioneAbbreviazione(), "C");
}

TEST(TTesto, UnreadableTranslationLeavesTheCurrentOne)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(dir / "datiA", Traduzione("A"));
    testsupport::writeTranslation(dir / "datiB", Traduzione("B"));
    // The truncated index makes B unreadable.
    testsupport::truncateFile(dir / "datiB" / "parole.ind", 2);
    TTesto testo = Motore({dir.path()});
    ASSERT_TRUE(testo.CambiaVersione("A", "Studi"));
    EXPECT_FALSE(testo.CambiaVersione("B", "Altri"));
    EXPECT_FALSE(testo.CambiaVersione("Nessuna"));
    EXPECT_EQ(testo.VersioneAbbreviazione(), "A");
    // The second argument of CambiaVersione names the note collection; a failed switch keeps
    // "Studi".
    EXPECT_EQ(testo.CollezioneNote, "Studi");
    EXPECT_EQ(testo.VersioneAttuale(), 1);
    // Mended on disk, it opens at the next try.
    testsupport::writeTranslation(dir / "datiB", Traduzione("B"));
    // Failures are not remembered: once the data is rewritten, B opens.
    EXPECT_TRUE(testo.CambiaVersione("B"));
}

// Whatever makes a switch fail (an unknown name, data unreadable at the first opening or at a
// reopening), the current translation and the note collection stay as they were.
TEST(TTesto, AFailedSwitchKeepsTranslationAndCollection)
{
    testsupport::TempDir dir;
    for (const std::string nome : {"A", "B", "C", "D", "E"})
        testsupport::writeTranslation(dir / ("dati" + nome), Traduzione(nome));
    // E fails at its first opening. B, whose files were closed when A was opened, fails at its
    // reopening because its data file is removed below.
    testsupport::truncateFile(dir / "datiE" / "parole.ind", 2);
    TTesto testo = Motore({dir.path()});
    for (const char* nome : {"B", "C", "D"})
        ASSERT_TRUE(testo.CambiaVersione(nome));
    ASSERT_TRUE(testo.CambiaVersione("A", "Studi"));  // closes the files of B
    std::filesystem::remove(dir / "datiB" / "quorel.bin");

    for (const char* nome : {"Nessuna", "E", "B"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(testo.CambiaVersione(nome, "Altri"));
        EXPECT_EQ(testo.VersioneAbbreviazione(), "A");
        EXPECT_EQ(testo.VersioneAttuale(), 1);
        EXPECT_EQ(testo.CollezioneNote, "Studi");
    }
}

TEST(TTesto, OnlineTranslations)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(dir / "datiA", Traduzione("A"));
    testsupport::writeTranslation(dir / "datiR", Traduzione("R (I)", 73));
    TTesto testo = Motore({dir.path()});
    testo.AggiungiVersioneOnline("R (I)", 73);
    testo.AggiungiVersioneOnline("S (I)", 66);
    ASSERT_TRUE(testo.CambiaVersione("A"));
    TcTraduzione* a = testo.Traduzione();

    // An online entry shares its name with the translation in datiR. The switch lands on the
    // online one, which has no TcTraduzione, and A's files stay open.
    ASSERT_TRUE(testo.CambiaVersione("R (I)"));
    EXPECT_TRUE(testo.VersioneOnline());
    EXPECT_EQ(testo.VersioneAttuale(), 3);
    EXPECT_EQ(testo.VersioneAbbreviazione(), "R (I)");
    EXPECT_EQ(testo.VersioneLingua(), 0);
    EXPECT_EQ(testo.nLibri(), 73);
    EXPECT_EQ(testo.Traduzione(), nullptr);
    // Both online entries map position 17 to book 67, whatever their book count.
    EXPECT_EQ(testo.LibroDiPosizione(17), 67);
    EXPECT_TRUE(a->FileAperti());

    ASSERT_TRUE(testo.CambiaVersione("S (I)"));
    EXPECT_EQ(testo.nLibri(), 66);
    EXPECT_EQ(testo.LibroDiPosizione(17), 67);

    // The count comes from the server's list: a negative one is no count, like a field that is
    // not a number, a larger one than any translation has is the largest, and neither ever stands
    // for a translation on disk.
    const std::pair<int, int> casi[] = {{-1, 0},    {-3, 0},
                                        {-1000, 0}, {std::numeric_limits<int>::min(), 0},
                                        {74, 73},   {std::numeric_limits<int>::max(), 73}};
    for (const auto& [libri, attesi] : casi) {
        // Names such as "N-1 (I)" keep each case's entry distinct.
        const std::string nome = std::string("N").append(std::to_string(libri)).append(" (I)");
        testo.AggiungiVersioneOnline(nome, libri);
        ASSERT_TRUE(testo.CambiaVersione(nome)) << libri;
        EXPECT_TRUE(testo.VersioneOnline());
        EXPECT_EQ(testo.nLibri(), attesi) << libri;
    }
}

TEST(TTesto, BookOrderFollowsTheCurrentTranslation)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(dir / "datiA", Traduzione("A"));
    testsupport::writeTranslation(dir / "datiD", Traduzione("D", 73));
    TTesto testo = Motore({dir.path()});
    ASSERT_TRUE(testo.CambiaVersione("A"));
    // With the default book count, position 17 is book 17. With 73 books, the order moves book 17
    // to position 19 and puts book 67 at 17, and position 0 stays 0.
    EXPECT_EQ(testo.LibroDiPosizione(17), 17);
    EXPECT_EQ(testo.LibroVersione(17), "Ester");
    ASSERT_TRUE(testo.CambiaVersione("D"));
    EXPECT_EQ(testo.LibroDiPosizione(17), 67);
    EXPECT_EQ(testo.LibroDiPosizione(19), 17);
    EXPECT_EQ(testo.LibroVersione(17), "Tobia");
    EXPECT_EQ(testo.LibroDiPosizione(0), 0);
}

TEST(TTesto, BookLanguage)
{
    // The engine has no data folders; only the install folder's language data is used.
    TTesto testo(QUOREL_INSTALL_DIR, {}, nullptr, 9);
    EXPECT_EQ(testo.GetLingua(), 0);
    testo.SetLibro(1, "Principio");
    testo.SetLingua(0);
    EXPECT_EQ(testo.Libro(1), "Principio");
    testo.SetLingua(7);
    EXPECT_EQ(testo.GetLingua(), 0);
    // Setting a language, even an unknown one that leaves the language at 0, reloads the book
    // names, so the name set by SetLibro is lost.
    EXPECT_EQ(testo.Libro(1), "Genesi");
    testo.SetLingua(1);
    EXPECT_EQ(testo.Libro(22), "Song of Songs");
    testo.SetAbbreviazioniRiconosciute(2, "ex,gen");
    // With ControlloAmbiguita on, only "ex" of the two abbreviations is kept for book 2; with it
    // off, both are kept.
    EXPECT_EQ(testo.AbbreviazioniRiconosciute(2), "ex");
    testo.ControlloAmbiguita = false;
    testo.SetAbbreviazioniRiconosciute(2, "ex,gen");
    EXPECT_EQ(testo.AbbreviazioniRiconosciute(2), "ex,gen");
}

TEST(TTesto, Interlinear)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(dir / "datiI",
                                  {.books = {{chapter({"Uno.", "Due.", "Tre."})}},
                                   .name = "I",
                                   .interlinear = {{1, "a"}, {2, std::string("b\0c", 3)}, {3, "fine"}}});
    TTesto testo = Motore({dir.path()});
    // Interlinear text is empty until the translation has been opened.
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 1), "");
    ASSERT_TRUE(testo.CambiaVersione("I"));
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 1), "a");
    // A NUL inside a verse's interlinear text is returned as '|'; a verse past the data gives "".
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 2), "b|c");
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 3), "fine");
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 4), "");
    EXPECT_EQ(testo.TestoInterlineare("Interlineare a I", 1, 1, 1), "");
}

// A start of 0 is a verse without interlinear text: the verse before it still has its own.
TEST(TTesto, InterlinearVerseWithoutText)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(
        dir / "datiI",
        {.books = {{chapter({"Uno.", "Due.", "Tre.", "Quattro."})}}, .name = "I", .interlinear = {{1, "a"}, {3, "c"}}});
    TTesto testo = Motore({dir.path()});
    ASSERT_TRUE(testo.CambiaVersione("I"));
    // Verses 2 and 4 have no interlinear start and read as "". Verse 1 still ends before verse 2's
    // text and verse 3 begins.
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 1), "a");
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 2), "");
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 3), "c");
    EXPECT_EQ(testo.TestoInterlineare("I", 1, 1, 4), "");
}

TEST(TTesto, HttpClientIsSetOnce)
{
    TTesto testo = Motore({});
    EXPECT_TRUE(testo.ImpostaHttp(nullptr));
    // Only the first call succeeds, even when the client given is nullptr.
    EXPECT_FALSE(testo.ImpostaHttp(nullptr));
}

}  // namespace
