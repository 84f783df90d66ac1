/*
 * Tests the word index that TNota keeps for each collection. It covers how a text is split into
 * lowercase words, how a rebuild reports progress and can be cancelled, and how the index answers
 * prefix and word queries. It also covers when the index is written to the .qnr file and found
 * current, stale or absent. Before each fixture test, a collection "C" with three notes is written
 * to a temporary folder. The tests then drive TNota through rebuild, save, close and reopen in a
 * fixed order and check the index state after each step.
 */
#include <gtest/gtest.h>

#include "notes/nota.h"
#include "notes/parole.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

using Parole = std::vector<std::string>;

class IndiceParole : public ::testing::Test {
protected:
    testsupport::TempDir dir;

    void SetUp() override
    {
        // Note bodies are stored NUL-terminated in one buffer, so the terminator is built as a
        // one-character string; a "\0" literal would end the string instead.
        const std::string nul(1, '\0');
        // The keys are Amore, 01001001 and rtf, with bodies starting at offsets 0, 21 and 36. The
        // first body is 20 bytes plus its NUL, so the second starts at 21. The second is 14 bytes
        // plus its NUL, so the third starts at 36. The third body is RTF.
        fixture::Collection(dir.path(), "C", "Amore\r\n01001001\r\nrtf\r\n", fixture::Offsets({0, 21, 36}),
                            "Dio \xE8 amore, l'amore" + nul + "nord-est e dio" + nul +
                                "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\b Grazia\\b0  piena}" + nul);
    }
};

}  // namespace

TEST(Parole, WordsOfAText)
{
    // Each text is paired with its expected words. Letters are lowered. An inner hyphen stays in
    // the word, and an apostrophe followed by a letter ends its word while staying in it
    // ("l'amore" gives "l'"). Otherwise an apostrophe is dropped ("po'" gives "po"). Digits,
    // punctuation and some high bytes split words. The split literals stop a hex escape from
    // taking the next letter as a digit.
    const std::pair<std::string, Parole> casi[] = {
        {"Dio \xE8 amore, l'amore", {"dio", "\xE8", "amore", "l'", "amore"}},
        {"nord-est", {"nord-est"}},
        {"-nord-est-", {"nord-est"}},
        {"3:16", {"3", "16"}},
        {"po' di", {"po", "di"}},
        {"a\xD7"
         "b\xF7"
         "c\xE0",
         {"a", "b", "c\xE0"}},
        {"l\x92"
         "amore",
         {"l", "amore"}},
        {"DIO \xC8", {"dio", "\xE8"}},
        {"?!, ...", {}},
        {"", {}},
    };
    // The text is streamed into the failure message so a failing case names itself.
    for (const auto& [testo, parole] : casi)
        EXPECT_EQ(ParoleDelTesto(testo), parole) << testo;
}

TEST_F(IndiceParole, RebuildAndQueries)
{
    TNota nota(dir.path());
    // The fixture writes no .qnr file, so before any rebuild the index is absent.
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Assente);
    std::vector<int> percentuali;
    // The callback gets each percentage reached; returning 1 lets the rebuild go on, while
    // returning 0 cancels it, as the cancelling test shows.
    EXPECT_EQ(nota.AggiornaIndiceParole("C",
                                        [&](int p) {
                                            percentuali.push_back(p);
                                            return 1;
                                        }),
              TNota::Fatto);
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Aggiornata);
    EXPECT_EQ(percentuali.front(), 16);
    EXPECT_EQ(percentuali.back(), 100);
    // Percentages start at 16, end at 100 and never go down.
    EXPECT_TRUE(std::is_sorted(percentuali.begin(), percentuali.end()));
    // Indexed words are lowercase and the query prefix is not lowered, so "am" finds amore while
    // "Am" finds nothing. An empty prefix lists every word in byte order, which puts the high-byte
    // word last.
    EXPECT_EQ(nota.ParoleIndicizzate("C", "am"), "amore");
    EXPECT_EQ(nota.ParoleIndicizzate("C", "Am"), "");
    EXPECT_EQ(nota.ParoleIndicizzate("C", ""), "amore\r\ndio\r\ne\r\ngrazia\r\nl'\r\nnord-est\r\npiena\r\n\xE8");
    // Query words are lowered, and a note holding any of them is listed once, with keys in byte
    // order. 01001001 holds only dio and Amore holds both words, and digits sort before capitals.
    EXPECT_EQ(nota.NoteConParole("C", "AMORE\r\ndio"), "01001001\r\nAmore\r\n");
    // The RTF of a note is indexed by its text, not its control words.
    EXPECT_EQ(nota.NoteConParole("C", "grazia"), "rtf\r\n");
    EXPECT_EQ(nota.NoteConParole("C", "arial\r\nfonttbl"), "");
}

TEST_F(IndiceParole, CurrentIndexIsWrittenAtClosingAndStaysCurrent)
{
    {
        TNota nota(dir.path());
        ASSERT_EQ(nota.AggiornaIndiceParole("C", nullptr), TNota::Fatto);
    }
    // Closing the TNota at the end of the block writes the current index. Each line holds a word,
    // '=', then each key of a note holding it, each followed by 0x01.
    const std::string scritto = fixture::Read(fixture::File(dir.path(), "C", ".qnr"));
    EXPECT_NE(scritto.find("dio=01001001\x01"
                           "Amore\x01\r\n"),
              std::string::npos);
    {
        TNota nota(dir.path());
        EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Aggiornata);
        EXPECT_EQ(nota.NoteConParole("C", "piena"), "rtf\r\n");
        // Saving any note marks the index stale at once.
        EXPECT_EQ(nota.SalvaNota("C", "nuova", "parola"), TNota::Fatto);
        EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Superata);
    }
    // A stale index is not written, and is found stale again.
    EXPECT_EQ(fixture::Read(fixture::File(dir.path(), "C", ".qnr")), scritto);
    TNota nota(dir.path());
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Superata);
}

TEST_F(IndiceParole, CancellingLeavesTheIndexAsItWas)
{
    TNota nota(dir.path());
    ASSERT_EQ(nota.AggiornaIndiceParole("C", nullptr), TNota::Fatto);
    ASSERT_EQ(nota.SalvaNota("C", "Amore", "cambiata"), TNota::Fatto);
    // The rebuild is cancelled once early (at 10) and once late (at 75). Both times the old index
    // stays in use, so amore still finds Amore even though that note's text was just replaced.
    for (int dopo : {10, 75}) {
        EXPECT_EQ(nota.AggiornaIndiceParole("C", [&](int p) { return p < dopo ? 1 : 0; }), TNota::Annullata);
        EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Superata);
        EXPECT_EQ(nota.NoteConParole("C", "amore"), "Amore\r\n");
    }
}

TEST_F(IndiceParole, NoteWrittenDuringTheRebuildLeavesItStale)
{
    TNota nota(dir.path());
    bool scritta = false;
    EXPECT_EQ(nota.AggiornaIndiceParole("C",
                                        [&](int) {
                                            // The note is saved only on the first call, so the
                                            // rebuild meets one change made after it started.
                                            if (!scritta)
                                                scritta = nota.SalvaNota("C", "nuova", "parola").ok();
                                            // Closing under a rebuild would pull the collection away from it.
                                            EXPECT_FALSE(nota.ChiudiCollezione("C", false));
                                            return 1;
                                        }),
              TNota::Fatto);
    // The rebuild still finishes, but the index it built is stale because a note changed under it.
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Superata);
}

TEST(IndiceParoleVuoto, EmptyCollectionBuildsAnEmptyCurrentIndex)
{
    testsupport::TempDir dir;
    // The collection is given empty keys, offsets and bodies.
    fixture::Collection(dir.path(), "C", "", "", "");
    // This hand-written index has no 0x01 after its last key and no line break at its end.
    fixture::Write(fixture::File(dir.path(), "C", ".qnr"), "vecchia=x\x01\r\nparola=y");
    TNota nota(dir.path());
    // A line of a file not written here: its last key counts without the closing 0x01.
    EXPECT_EQ(nota.NoteConParole("C", "parola\r\nvecchia"), "x\r\ny\r\n");
    // With no notes, the rebuild replaces the old entries with an empty index that counts as
    // current.
    EXPECT_EQ(nota.AggiornaIndiceParole("C", nullptr), TNota::Fatto);
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Aggiornata);
    EXPECT_EQ(nota.ParoleIndicizzate("C", ""), "");
}

// Building the index is no change of the user's: an empty collection stays at closing, while one
// the user emptied goes, indexed or not.
TEST(IndiceParoleVuoto, IndexingKeepsAnEmptyCollectionAndOnlyAnEmptiedOneGoes)
{
    // scriveEToglie saves a note and then empties it; resta is whether the collection should
    // survive closing.
    const struct {
        const char* caso;
        bool scriveEToglie;
        bool resta;
    } casi[] = {{"never written", false, true}, {"emptied by the user", true, false}};
    for (const auto& c : casi) {
        testsupport::TempDir dir;
        {
            TNota nota(dir.path());
            ASSERT_TRUE(nota.CreaCollezione(dir.path() / "Nuova2")) << c.caso;
            if (c.scriveEToglie) {
                ASSERT_EQ(nota.SalvaNota("Nuova2", "a", "x"), TNota::Fatto);
                // Saving an empty text removes the only note, so the collection is emptied by the
                // user rather than never written.
                ASSERT_EQ(nota.SalvaNota("Nuova2", "a", ""), TNota::Fatto);
            }
            ASSERT_EQ(nota.AggiornaIndiceParole("Nuova2", nullptr), TNota::Fatto);
        }
        // After the TNota closes, the three collection files remain only in the never-written
        // case.
        for (const char* ext : {".qnc", ".qni", ".qnm"})
            EXPECT_EQ(std::filesystem::exists(fixture::File(dir.path(), "Nuova2", ext)), c.resta) << c.caso << ext;
        TNota dopo(dir.path());
        // A fresh TNota reopens the collection only if its files remain, and a kept one still has
        // a current word index.
        EXPECT_EQ(dopo.IndiceCollezione("Nuova2") != TNota::NonTrovata, c.resta) << c.caso;
        if (c.resta) {
            EXPECT_EQ(dopo.StatoIndiceParole("Nuova2"), Indicizzazione::Aggiornata) << c.caso;
        }
    }
}
