/*
 * Tests how TNota finds, opens, creates, replaces and closes note collections in its folders, and
 * how it treats collection names and note keys. UnaNota writes a one-note collection with key "a",
 * and FileIn counts every entry under a folder, so the tests can show that failing calls create
 * nothing and that closing removes only what it should. Collections get indexes from 1 in the
 * order they are first used. Online names ending in " (I)" never touch the disk.
 */
#include <gtest/gtest.h>

#include "notes/collezione.h"
#include "notes/filestore.h"
#include "notes/nota.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

using fixture::kNul;

// The folder is created first; the collection has one key "a" whose body starts at offset 0.
void UnaNota(const std::filesystem::path& cartella, const std::string& nome, const std::string& testo)
{
    std::filesystem::create_directories(cartella);
    fixture::Collection(cartella, nome, "a\r\n", fixture::Offsets({0}), testo + kNul);
}

// Files and folders at any depth are counted.
size_t FileIn(const std::filesystem::path& cartella)
{
    return static_cast<size_t>(std::distance(std::filesystem::recursive_directory_iterator(cartella),
                                             std::filesystem::recursive_directory_iterator()));
}

}  // namespace

TEST(Nota, CollectionsAreLookedForInTheFoldersInOrder)
{
    testsupport::TempDir dir;
    const auto utente = dir / "utente", installata = dir / "installata";
    // The same name exists in both folders so the search order decides which copy is read.
    UnaNota(utente, "Doppia", "dell'utente");
    UnaNota(installata, "Doppia", "installata");
    UnaNota(installata / "CollPropria", "Propria", "nella sua cartella");
    // A 230-character collection name is found in a folder named "Coll" plus only the first 200
    // characters of that name.
    const std::string lungo(230, 'x');
    UnaNota(installata / ("Coll" + lungo.substr(0, 200)), lungo, "nome lungo");
    TNota nota(utente);
    // The user folder given to the constructor is searched before folders added later, so the
    // user's copy of Doppia wins.
    nota.AggiungiDirectory(installata);
    EsitoNota stato = TNota::Annullata;
    EXPECT_EQ(nota.LeggiNota("Doppia", "a", stato), "dell'utente");
    EXPECT_EQ(nota.LeggiNota("Propria", "a", stato), "nella sua cartella");
    // The path is the folder plus the collection name, without an extension.
    EXPECT_EQ(nota.GetPercorso("Propria"), (installata / "CollPropria" / "Propria").string());
    EXPECT_EQ(nota.LeggiNota(lungo, "a", stato), "nome lungo");
    // A name asked again is the same open collection; names are matched exactly.
    EXPECT_EQ(nota.IndiceCollezione("Doppia"), 1);
    EXPECT_EQ(nota.IndiceCollezione("Doppia"), 1);
    EXPECT_EQ(nota.IndiceCollezione("doppia"), -1);
}

TEST(Nota, UnknownCollectionFailsEveryTimeAndCreatesNothing)
{
    testsupport::TempDir dir;
    TNota nota(dir.path());
    EsitoNota stato;
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_EQ(nota.IndiceCollezione("Nessuna"), -1);
        EXPECT_EQ(nota.LeggiNota("Nessuna", "a", stato), "");
        EXPECT_EQ(stato, TNota::NonAperta);
        EXPECT_EQ(nota.SalvaNota("Nessuna", "a", "x"), TNota::NonAperta);
        // An unknown collection reports the largest int as its title count.
        EXPECT_EQ(nota.GetNumeroTitoli("Nessuna"), 2147483647);
        EXPECT_EQ(nota.StatoIndiceParole("Nessuna"), Indicizzazione::CollezioneNonAperta);
        EXPECT_EQ(nota.AggiornaIndiceParole("Nessuna", nullptr), TNota::NonAperta);
    }
    // Repeated failures leave the temporary folder empty.
    EXPECT_EQ(FileIn(dir.path()), 0u);
    // With no folder at all, lookup still just fails.
    TNota senzaCartelle("");
    EXPECT_EQ(senzaCartelle.IndiceCollezione("Nessuna"), -1);
}

// Names come from the command line, the server's list, links and picture maps.
TEST(Nota, NamesThatWouldLeadOutOfTheFoldersAreRefused)
{
    testsupport::TempDir dir;
    const auto base = dir / "base";
    std::filesystem::create_directories(base / "sotto");
    UnaNota(dir.path(), "fuori", "fuori");
    UnaNota(base / "sotto", "dentro", "dentro");
    TNota nota(base);
    // These names are refused: empty and dot names, path separators of either kind, control bytes,
    // a name of 300 characters, and an embedded NUL. None is opened or created, including names
    // that match an existing collection outside or below the base folder.
    const std::string nomi[] = {"",
                                ".",
                                "..",
                                "../fuori",
                                "sotto/dentro",
                                "sotto\\dentro",
                                "a\x01",
                                "a\tb",
                                "a\x7F",
                                std::string(300, 'x'),
                                std::string("a\0b", 3)};
    for (const std::string& nome : nomi) {
        EXPECT_EQ(nota.IndiceCollezione(nome), -1) << nome;
        EXPECT_FALSE(nota.CreaCollezione(base / nome)) << nome;
    }
    // The collection outside the base folder is left untouched.
    EXPECT_EQ(fixture::Read(fixture::File(dir.path(), "fuori", ".qnc")), "fuori" + kNul);
    EXPECT_EQ(nota.IndiceCollezione("Nomi d'\xE0ltri"), -1);  // an ordinary name is fine, just absent
}

// Editor windows pass their caption, "key (collection)", as the key.
TEST(Nota, SaveDropsTheCollectionNameAtTheEndOfTheKey)
{
    testsupport::TempDir dir;
    TNota nota(dir.path());
    ASSERT_TRUE(nota.CreaCollezione(dir / "C"));
    // Only a trailing " (C)" naming this collection is dropped, and only when a key precedes it; a
    // different collection name or text after it keeps the key whole.
    const std::pair<std::string, std::string> casi[] = {
        {"Titolo (C)", "Titolo"},
        {"Vedi (C) sopra", "Vedi (C) sopra"},
        {"Titolo (D)", "Titolo (D)"},
        {"01001001", "01001001"},
        {" (C)", " (C)"},
    };
    for (const auto& [chiave, vera] : casi) {
        EXPECT_EQ(nota.SalvaNota("C", chiave, "testo di " + chiave), TNota::Fatto);
        EsitoNota stato = TNota::Annullata;
        EXPECT_EQ(nota.LeggiNota("C", vera, stato), "testo di " + chiave);
    }
    // Keys are listed in the order they were saved, not sorted.
    EXPECT_EQ(nota.GetChiavi("C"), "Titolo\r\nVedi (C) sopra\r\nTitolo (D)\r\n01001001\r\n (C)\r\n");
}

TEST(Nota, ClosingWithItsFilesRemovesOnlyTheCollectionsOwnFolder)
{
    testsupport::TempDir dir;
    UnaNota(dir / "CollPropria", "Propria", "x");
    // Collana lives in the base folder itself, so closing it with its files must not remove that
    // folder or altro.txt.
    UnaNota(dir.path(), "Collana", "y");  // lives in the base folder itself
    fixture::Write(dir / "altro.txt", "resta");
    TNota nota(dir.path());
    // Closing fails for a collection that has not been opened yet.
    EXPECT_FALSE(nota.ChiudiCollezione("Propria", true));  // not open
    ASSERT_EQ(nota.IndiceCollezione("Propria"), 1);
    ASSERT_EQ(nota.IndiceCollezione("Collana"), 2);
    EXPECT_TRUE(nota.ChiudiCollezione("Propria", true));
    EXPECT_TRUE(nota.ChiudiCollezione("Collana", true));
    EXPECT_FALSE(std::filesystem::exists(dir / "CollPropria"));
    EXPECT_TRUE(std::filesystem::exists(dir / "altro.txt"));
    // Only altro.txt is left: the CollPropria folder is gone and so are Collana's files.
    EXPECT_EQ(FileIn(dir.path()), 1u);
}

TEST(Nota, CreatingDoesNotEmptyAnOpenCollection)
{
    testsupport::TempDir dir;
    UnaNota(dir.path(), "C", "testo");
    TNota nota(dir.path());
    ASSERT_EQ(nota.IndiceCollezione("C"), 1);
    // Creating over an open collection fails and keeps its notes.
    EXPECT_FALSE(nota.CreaCollezione(dir / "C"));
    EsitoNota stato;
    EXPECT_EQ(nota.LeggiNota("C", "a", stato), "testo");
}

// Creating over a collection that is not open replaces it: the old notes stay whole until the new
// empty collection stands, and then nothing of the old one is left, its indexes included.
TEST(Nota, ReplacingACollectionIsWholeOrNothing)
{
    testsupport::TempDir dir;
    UnaNota(dir.path(), "C", "testo");
    fixture::Write(fixture::File(dir.path(), "C", ".qno"), "Indice\r\na\r\n");
    fixture::Write(fixture::File(dir.path(), "C", ".qnr"), "testo=a\x01\r\n");
    // A fault is armed at a step number that grows until creation succeeds, and the limit of 50
    // stops the loop. Each failed attempt must leave the old notes, their sorted index and an
    // undamaged collection. The first success must leave an empty collection with no sorted or
    // word index.
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(::testing::Message() << "step " << passo);
        ASSERT_LT(passo, 50);
        platform::injectFault(passo, false);
        bool creata = false;
        {
            // The TNota closes at the end of the block, before the fault is reset with 0 and the
            // folder is reopened to check it.
            TNota nota(dir.path());
            creata = nota.CreaCollezione(dir / "C");
        }
        platform::injectFault(0, false);
        TNota nota(dir.path());
        EsitoNota stato = TNota::NonAperta;
        if (!creata) {
            EXPECT_EQ(nota.LeggiNota("C", "a", stato), "testo");
            EXPECT_EQ(nota.GetIndiceOrdinato("C"), "Indice\r\na\r\n");
            EXPECT_FALSE(nota.Danneggiata("C"));
            continue;
        }
        EXPECT_EQ(nota.GetChiavi("C"), "");
        EXPECT_EQ(nota.GetIndiceOrdinato("C"), "");
        EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Assente);
        EXPECT_FALSE(nota.Danneggiata("C"));
        break;
    }
}

TEST(Nota, OnlineCollectionsAreNeverLookedForOnDisk)
{
    testsupport::TempDir dir;
    TNota nota(dir.path());
    // An online name gets an index without any file being looked for, and its path is just the
    // suffix " (I)".
    EXPECT_EQ(nota.IndiceCollezione("Commento (I)"), 1);
    EXPECT_EQ(nota.GetPercorso("Commento (I)"), " (I)");
    // Online collections are read-only: saving fails, and so does setting a non-empty sorted
    // index, while an empty one is accepted.
    EXPECT_EQ(nota.SalvaNota("Commento (I)", "01001001", "x"), TcCollezione::SolaLettura);
    EXPECT_EQ(nota.SetIndiceOrdinato("Commento (I)", "x"), TcCollezione::SolaLettura);
    EXPECT_EQ(nota.SetIndiceOrdinato("Commento (I)", ""), TNota::Fatto);
    EXPECT_EQ(nota.GetChiavi("Commento (I)"), "");
    EXPECT_EQ(nota.DimensioneContenuto("Commento (I)"), 0);
    EXPECT_EQ(FileIn(dir.path()), 0u);
}
