/*
 * Checks TNomiLibri, the per-language table of book names, short abbreviations and recognised
 * abbreviations that Carica loads from a data folder. The tests read entries by book number and
 * look books up with LibroDiAbbreviazione. The setters trim their input, ignore empty values and,
 * when asked to, drop any abbreviation that already names another book. CreaIndiceAbbreviazioni
 * returns false when such a clash was forced in. A missing or short file makes Carica fail and
 * leaves later names empty.
 */
#include "engine/nomilibri.h"

#include "tests/engine/cartelladati.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Loads one language from the shared data folder. A failed load fails the calling test but still
// returns the table, so the test goes on.
TNomiLibri Carica(int lingua)
{
    TNomiLibri nomi;
    EXPECT_TRUE(nomi.Carica(kCartellaDati, lingua));
    return nomi;
}

TEST(TNomiLibri, ItalianDefaults)
{
    const TNomiLibri nomi = Carica(0);
    EXPECT_EQ(nomi.Libro(0), "Sconosciuto");
    EXPECT_EQ(nomi.Libro(20), "Proverbi");
    EXPECT_EQ(nomi.Libro(6), "Giosu\xE8");
    EXPECT_EQ(nomi.Abbreviazione(67), "Tob");
    EXPECT_EQ(nomi.PrimaAbbreviazioneRiconosciuta(1), "ge");
    EXPECT_EQ(nomi.PrimaAbbreviazioneRiconosciuta(16), "ne");
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(73), "b");
    // A number past the last book, or a negative one, gives an empty string.
    EXPECT_EQ(nomi.Libro(74), "");
    EXPECT_EQ(nomi.Libro(-1), "");
}

TEST(TNomiLibri, StoredTablesHaveTheirCountsAndNoRepeat)
{
    struct Caso {
        int lingua;
        int abbreviazioni;
        int libro;
        const char* voce;
    };
    const Caso casi[] = {
        {0, 149, 22, "Cantico,CC;ca,cc,ct"},
        {1, 148, 22, "Song of Songs,SS;so,ss"},
        {2, 153, 1, "G\xE9nesis,G\xE9n;gen,gn,g\xE9"},
        {3, 152, 1, "Gen\xE8se,Gen;ge,gn"},
        {4, 141, 22, "C+ntarea,CC;c+,cc"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.lingua);
        TNomiLibri nomi = Carica(caso.lingua);
        // nIndice is one more than the number of stored abbreviations, for example 149 + 1 = 150
        // for language 0. Even a failed load reports 1.
        EXPECT_EQ(nomi.nIndice(), caso.abbreviazioni + 1);
        // In every stored table no recognised abbreviation belongs to two books, so building the
        // index succeeds.
        EXPECT_TRUE(nomi.CreaIndiceAbbreviazioni());
        EXPECT_EQ(nomi.Libro(caso.libro) + "," + nomi.Abbreviazione(caso.libro) + ";" +
                      nomi.AbbreviazioniRiconosciute(caso.libro),
                  caso.voce);
        EXPECT_EQ(nomi.Libro(0), "Sconosciuto");
        // Every book from 1 to nLibri must have both a name and a short abbreviation in every
        // language.
        for (int n = 1; n <= TNomiLibri::nLibri; ++n)
            EXPECT_FALSE(nomi.Libro(n).empty() || nomi.Abbreviazione(n).empty()) << n;
    }
    EXPECT_EQ(Carica(1).Libro(1) + "," + Carica(1).Abbreviazione(1), "Genesis,Gen");
    EXPECT_EQ(Carica(4).AbbreviazioniRiconosciute(1), "fac,ge,gn");
    // Deuterocanonical books: Spanish takes the Italian entries, French the English ones.
    for (int n = LibriSenzaDeuterocanonici + 1; n <= LibriConDeuterocanonici; ++n) {
        EXPECT_EQ(Carica(2).Libro(n), Carica(0).Libro(n));
        EXPECT_EQ(Carica(2).AbbreviazioniRiconosciute(n), Carica(0).AbbreviazioniRiconosciute(n));
        EXPECT_EQ(Carica(3).Libro(n), Carica(1).Libro(n));
        EXPECT_EQ(Carica(3).AbbreviazioniRiconosciute(n), Carica(1).AbbreviazioniRiconosciute(n));
    }
}

TEST(TNomiLibri, EveryAbbreviationFindsItsOwnBook)
{
    for (int lingua = 0; lingua < 5; ++lingua) {
        TNomiLibri nomi = Carica(lingua);
        // A user's abbreviation with a blank must not hide a shorter one from the search.
        nomi.SetAbbreviazioniRiconosciute(1, nomi.AbbreviazioniRiconosciute(1) + ",zq,zq y", true);
        // A comma is appended so the last entry of each list is split out too. Every entry,
        // including the added "zq" and "zq y" of book 1, must lead back to its own book.
        for (int n = 1; n <= TNomiLibri::nLibri; ++n) {
            std::string tutte = nomi.AbbreviazioniRiconosciute(n) + ",";
            for (std::size_t i = 0, j; (j = tutte.find(',', i)) != std::string::npos; i = j + 1) {
                const std::string abbreviazione = tutte.substr(i, j - i);
                EXPECT_EQ(nomi.LibroDiAbbreviazione(abbreviazione), n) << lingua << " " << abbreviazione;
            }
        }
        // Lookup ignores case, so "GN" finds book 1. A full name or an unknown text gives 0, the
        // number of the "Sconosciuto" entry.
        EXPECT_EQ(nomi.LibroDiAbbreviazione("GN"), 1);
        EXPECT_EQ(nomi.LibroDiAbbreviazione("Sconosciuto"), 0);
        EXPECT_EQ(nomi.LibroDiAbbreviazione("qqq"), 0);
    }
}

TEST(TNomiLibri, SettersTrimAndRefuseAmbiguity)
{
    TNomiLibri nomi = Carica(0);
    // Blanks around each entry are trimmed before the list is stored.
    nomi.SetAbbreviazioniRiconosciute(1, " ge,  gn, gen ", true);
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(1), "ge,gn,gen");
    EXPECT_EQ(nomi.LibroDiAbbreviazione("gen"), 1);

    // With the check on, an entry that already belongs to book 1 is dropped. The comparison
    // ignores case, so "GE" is dropped as well.
    nomi.SetAbbreviazioniRiconosciute(2, "eo,es,ge", true);
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(2), "eo,es");
    EXPECT_EQ(nomi.LibroDiAbbreviazione("ge"), 1);
    nomi.SetAbbreviazioniRiconosciute(2, "eo,es,GE", true);
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(2), "eo,es");

    // With the check off the clashing entry is stored, building the index then reports false, and
    // nIndice gives 149 + 2 + 1.
    nomi.SetAbbreviazioniRiconosciute(2, "eo,es,ge", false);
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(2), "eo,es,ge");
    EXPECT_FALSE(nomi.CreaIndiceAbbreviazioni());
    EXPECT_EQ(nomi.nIndice(), 149 + 2 + 1);

    // Each setter ignores an empty or blank value, and the book keeps its previous name,
    // abbreviation or list.
    nomi.SetLibro(1, "");
    nomi.SetAbbreviazione(1, "");
    nomi.SetAbbreviazioniRiconosciute(1, "  ", true);
    // A list of empty entries names nothing: the book keeps the abbreviations it has.
    nomi.SetAbbreviazioniRiconosciute(1, ",,,,", true);
    EXPECT_EQ(nomi.Libro(1), "Genesi");
    EXPECT_EQ(nomi.Abbreviazione(1), "Gen");
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(1), "ge,gn,gen");
    nomi.SetLibro(1, "Genesis");
    EXPECT_EQ(nomi.Libro(1), "Genesis");
    // Empty entries between commas are skipped, and the remaining entries are kept trimmed and in
    // order.
    nomi.SetAbbreviazioniRiconosciute(1, ",gen,, gn,", true);
    EXPECT_EQ(nomi.AbbreviazioniRiconosciute(1), "gen,gn");
}

TEST(TNomiLibri, MissingOrShortTableGivesEmptyNames)
{
    testsupport::TempDir dir;
    TNomiLibri nomi;
    // The empty folder holds no table file, so loading fails, names are empty and nIndice keeps
    // only its extra slot.
    EXPECT_FALSE(nomi.Carica(dir.path(), 1));
    EXPECT_EQ(nomi.Libro(1), "");
    EXPECT_EQ(nomi.nIndice(), 1);
    // A file naming only two books is too short: loading fails and the later books stay empty.
    std::ofstream(dir / TNomiLibri::NomeFile(1)) << "Genesis,Gen;gen\r\nExodus\r\n";
    EXPECT_FALSE(nomi.Carica(dir.path(), 1));
    EXPECT_EQ(nomi.Libro(73), "");
}

}  // namespace
