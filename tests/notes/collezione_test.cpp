#include <gtest/gtest.h>

#include <fcntl.h>
#include <iterator>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "notes/collezione.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

using fixture::File;
using fixture::Offsets;
using fixture::Read;

namespace {

using fixture::kNul;

class Collezione : public ::testing::Test {
protected:
    testsupport::TempDir dir;

    std::string Qni() const { return Read(File(dir.path(), "C", ".qni")); }
    std::string Qnm() const { return Read(File(dir.path(), "C", ".qnm")); }
    std::string Qnc() const { return Read(File(dir.path(), "C", ".qnc")); }
};

std::string Leggi(TNota& nota, const std::string& chiave, EsitoNota* stato = nullptr)
{
    EsitoNota s = TNota::Annullata;
    std::string testo = nota.LeggiNota("C", chiave, s);
    if (stato)
        *stato = s;
    return testo;
}

}  // namespace

// Written by the store, read back by the store and checked byte by byte on the way.
TEST_F(Collezione, RoundTripKeepsTheLayoutOfTheFiles)
{
    fixture::Collection(dir.path(), "C", "9lingua=greca\r\n99Seconda=Titolo\r\nTitolo\r\n", Offsets({0}),
                        "titolo" + kNul);
    {
        TNota nota(dir.path());
        EXPECT_EQ(nota.SalvaNota("C", "01001001", "uno"), TNota::Fatto);
        // Every save leaves keys and offsets on disk up to date.
        EXPECT_EQ(Qni(), "9lingua=greca\r\n99Seconda=Titolo\r\nTitolo\r\n01001001\r\n");
        EXPECT_EQ(Qnm(), Offsets({0, 7}));
        EXPECT_EQ(nota.SalvaNota("C", "01001001", "u"), TNota::Fatto);  // shorter
        EXPECT_EQ(nota.SalvaNota("C", "titolo", "Titolo lungo"), TNota::Fatto);
        EXPECT_EQ(Qnc(), "titolo" + kNul + "uno" + kNul + "u" + kNul + "Titolo lungo" + kNul);
        EXPECT_EQ(Qni(), "9lingua=greca\r\n99Seconda=Titolo\r\n01001001\r\ntitolo\r\n");
        EXPECT_EQ(Qnm(), Offsets({11, 13}));
        EXPECT_EQ(nota.GetChiavi("C"), "00000000\r\n00000000\r\n01001001\r\ntitolo\r\n");
        EXPECT_EQ(nota.SalvaNota("C", "02001001", "due"), TNota::Fatto);
        EXPECT_EQ(nota.SalvaNota("C", "02001001", ""), TNota::Fatto);  // deleted
        EXPECT_EQ(Leggi(nota, "02001001"), "");
        EXPECT_EQ(Leggi(nota, "SECONDA"), "Titolo lungo");
        EXPECT_EQ(nota.GetProprieta("C", "LINGUA"), "greca");
    }
    // Closing compacts: the texts in key order, nothing else.
    EXPECT_EQ(Qnc(), "u" + kNul + "Titolo lungo" + kNul);
    EXPECT_EQ(Qni(), "9lingua=greca\r\n99Seconda=Titolo\r\n01001001\r\ntitolo\r\n");
    EXPECT_EQ(Qnm(), Offsets({0, 2}));
    TNota nota(dir.path());
    EXPECT_EQ(Leggi(nota, "01001001"), "u");
    EXPECT_EQ(Leggi(nota, "Titolo"), "Titolo lungo");
    EXPECT_EQ(nota.GetChiavi("C"), "01001001\r\ntitolo\r\n");
}

TEST_F(Collezione, NewCollectionAndItsFirstNotes)
{
    TNota nota(dir.path());
    ASSERT_TRUE(nota.CreaCollezione(dir / "C"));
    EXPECT_EQ(nota.GetChiavi("C"), "");
    EXPECT_EQ(nota.SalvaNota("C", "Ges\xF9", "primo"), TNota::Fatto);
    EXPECT_EQ(Qnm(), Offsets({0}));
    // Keys differing only in case are one key, in Windows-1252 as well.
    EXPECT_EQ(Leggi(nota, "GES\xD9"), "primo");
    EXPECT_EQ(nota.SalvaNota("C", "ges\xF9", "secondo"), TNota::Fatto);
    EXPECT_EQ(Leggi(nota, "Ges\xF9"), "secondo");
    // An empty text for a key that does not exist changes nothing on disk.
    const std::string prima = Qni() + Qnm() + Qnc();
    EXPECT_EQ(nota.SalvaNota("C", "Assente", ""), TNota::Fatto);
    EXPECT_EQ(Qni() + Qnm() + Qnc(), prima);
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Superata);
}

TEST_F(Collezione, DeletingTheLastNoteDeletesTheCollection)
{
    {
        TNota nota(dir.path());
        ASSERT_TRUE(nota.CreaCollezione(dir / "C"));
        nota.SalvaNota("C", "a", "x");
        ASSERT_EQ(nota.SetIndiceOrdinato("C", "Indice\r\na\r\n\ta\r\n"), TNota::Fatto);
        nota.SalvaNota("C", "a", "");
        // Every node of a deleted note goes from the ordered index, at any depth.
        EXPECT_EQ(nota.GetIndiceOrdinato("C"), "Indice\r\n");
    }
    for (const char* ext : {".qnc", ".qni", ".qnm", ".qnr", ".qno"})
        EXPECT_FALSE(std::filesystem::exists(File(dir.path(), "C", ext))) << ext;
}

TEST_F(Collezione, OrderedIndexIsStoredAtOnce)
{
    fixture::Collection(dir.path(), "C", "", "", "");
    TNota nota(dir.path());
    EXPECT_EQ(nota.SetIndiceOrdinato("C", "Titolo\r\na\r\n\tb"), TNota::Fatto);
    EXPECT_EQ(Read(File(dir.path(), "C", ".qno")), "Titolo\r\na\r\n\tb\r\n");
    EXPECT_EQ(nota.GetIndiceOrdinato("C"), "Titolo\r\na\r\n\tb\r\n");
    EXPECT_EQ(nota.SetIndiceOrdinato("C", ""), TNota::Fatto);
    EXPECT_FALSE(std::filesystem::exists(File(dir.path(), "C", ".qno")));
}

TEST_F(Collezione, KeyWithoutText)
{
    fixture::Collection(dir.path(), "C", "a\r\nb\r\n", Offsets({0, -1}), "x" + kNul);
    TNota nota(dir.path());
    EsitoNota stato = TNota::Annullata;
    EXPECT_EQ(Leggi(nota, "b", &stato), "");
    EXPECT_EQ(stato, TNota::SenzaTesto);
    EXPECT_EQ(Leggi(nota, "assente", &stato), "");
    EXPECT_EQ(stato, TNota::Fatto);
    EXPECT_EQ(nota.SalvaNota("C", "b", "testo"), TNota::SenzaTesto);
    EXPECT_FALSE(nota.Danneggiata("C"));
}

// A title beginning with "9" as the first key would be read back as a property line.
TEST_F(Collezione, FirstTitleBeginningWithNineComesBackAsAKey)
{
    {
        TNota nota(dir.path());
        ASSERT_TRUE(nota.CreaCollezione(dir / "C"));
        EXPECT_EQ(nota.SalvaNota("C", "9 aprile", "festa"), TNota::Fatto);
        EXPECT_EQ(nota.SalvaNota("C", "dopo", "altro"), TNota::Fatto);
    }
    TNota nota(dir.path());
    EXPECT_EQ(Leggi(nota, "9 aprile"), "festa");
    EXPECT_EQ(Leggi(nota, "dopo"), "altro");
    EXPECT_EQ(nota.GetProprieta("C", " aprile"), "");
    EXPECT_FALSE(nota.Danneggiata("C"));
}

TEST_F(Collezione, KeysAndTextsThatWouldBreakTheFilesAreRefused)
{
    TNota nota(dir.path());
    ASSERT_TRUE(nota.CreaCollezione(dir / "C"));
    const std::pair<std::string, std::string> casi[] = {
        {"", "x"},
        {"00000000", "x"},
        {"a\r\nb", "x"},
        {"a\nb", "x"},
        {"a\rb", "x"},
        {std::string("a\0b", 3), "x"},
        {"chiave", std::string("a\0b", 3)},
    };
    for (const auto& [chiave, testo] : casi)
        EXPECT_EQ(nota.SalvaNota("C", chiave, testo), TcCollezione::NonValida) << chiave;
    EXPECT_EQ(nota.GetChiavi("C"), "");
}

// Stamps count in two-second steps, equal steps as current: an index made by another program a
// moment before its contents is current.
TEST_F(Collezione, WordIndexOlderThanTheContentsByAStepIsStale)
{
    struct Caso {
        long long contenuto, indice;  // in tenths of a second
        Indicizzazione stato;
    };
    using enum Indicizzazione;
    const Caso casi[] = {
        {10009, 10002, Aggiornata}, {10019, 10000, Aggiornata}, {10020, 10019, Superata}, {10000, 10000, Aggiornata},
        {10000, 10030, Aggiornata}, {10030, 10000, Superata},   {-9, -15, Aggiornata},    {-1, -21, Superata},
    };
    auto stampa = [](const std::filesystem::path& file, long long decimi) {
        const long long secondi = decimi >= 0 ? decimi / 10 : -((-decimi + 9) / 10);
        const struct timespec tempi[2] = {{0, UTIME_OMIT}, {secondi, (decimi - secondi * 10) * 100000000}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), tempi, 0), 0);
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(::testing::Message() << caso.contenuto << " " << caso.indice);
        fixture::Collection(dir.path(), "C", "a\r\n", Offsets({0}), "x" + kNul);
        fixture::Write(File(dir.path(), "C", ".qnr"), "x=a\x01\r\n");
        stampa(File(dir.path(), "C", ".qnc"), caso.contenuto);
        stampa(File(dir.path(), "C", ".qnr"), caso.indice);
        TNota nota(dir.path());
        EXPECT_EQ(nota.StatoIndiceParole("C"), caso.stato);
    }
}

// Damaged files never read out of range (the sanitizers watch) and open read-only, saying so.
TEST_F(Collezione, DamagedFilesOpenReadOnly)
{
    struct Caso {
        const char* nome;
        std::string chiavi, posizioni, contenuto;
    };
    const Caso casi[] = {
        {"offset file short", "a\r\nb\r\n", Offsets({0}), "x" + kNul + "y" + kNul},
        {"offset file long", "a\r\n", Offsets({0, 2}), "x" + kNul + "y" + kNul},
        {"offsets out of order", "a\r\nb\r\n", Offsets({2, 0}), "x" + kNul + "y" + kNul},
        {"offset past the end", "a\r\nb\r\n", Offsets({0, 90}), "x" + kNul + "y" + kNul},
        {"offset at the end", "a\r\n", Offsets({2}), "x" + kNul},
        {"terminator missing", "a\r\nb\r\n", Offsets({0, 2}), "xy" + std::string("z") + kNul},
        {"last terminator missing", "a\r\nb\r\n", Offsets({0, 2}), "x" + kNul + "yyyy"},
        {"two keys on one text", "a\r\nb\r\n", Offsets({0, 0}), "x" + kNul},
        // Keys without text while texts lie in the file: the offsets were lost, not the texts.
        {"offsets all 0xFF", "a\r\nb\r\n", Offsets({-1, -1}), "x" + kNul + "y" + kNul},
        {"a lost offset", "a\r\nb\r\n", Offsets({0, -1}), "x" + kNul + "y" + kNul},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        fixture::Collection(dir.path(), "C", caso.chiavi, caso.posizioni, caso.contenuto);
        {
            TNota nota(dir.path());
            EXPECT_TRUE(nota.Danneggiata("C"));
            Leggi(nota, "a");
            Leggi(nota, "b");
            EXPECT_EQ(nota.SalvaNota("C", "a", "nuovo"), TcCollezione::SolaLettura);
            EXPECT_EQ(nota.SetIndiceOrdinato("C", "x"), TcCollezione::SolaLettura);
        }
        EXPECT_EQ(Qnc(), caso.contenuto);  // never rewritten
        EXPECT_EQ(Qnm(), caso.posizioni);
    }
}

TEST_F(Collezione, MissingTerminatorEndsTheTextAtTheNextNote)
{
    fixture::Collection(dir.path(), "C", "a\r\nb\r\n", Offsets({0, 2}), "xy" + std::string("z") + kNul);
    TNota nota(dir.path());
    EXPECT_EQ(Leggi(nota, "a"), "xy");
    EXPECT_EQ(Leggi(nota, "b"), "z");
}

// A disk that refuses every write (read-only files, folder or mount).
TEST_F(Collezione, ReadOnlyFilesOpenReadOnly)
{
    fixture::Collection(dir.path(), "C", "a\r\n", Offsets({0}), "x" + kNul);
    platform::injectReadOnly(true);
    {
        TNota nota(dir.path());
        EXPECT_EQ(Leggi(nota, "a"), "x");
        EXPECT_EQ(nota.SalvaNota("C", "a", "y"), TcCollezione::SolaLettura);
        EXPECT_EQ(nota.SetIndiceOrdinato("C", "x"), TcCollezione::SolaLettura);
        EXPECT_FALSE(nota.Danneggiata("C"));
        EXPECT_FALSE(nota.InUsoAltrove("C"));
    }
    platform::injectReadOnly(false);
    EXPECT_EQ(Qni() + Qnm() + Qnc(), "a\r\n" + Offsets({0}) + "x" + kNul);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

TEST_F(Collezione, SecondProgramOpensReadOnly)
{
    fixture::Collection(dir.path(), "C", "a\r\n", Offsets({0}), "x" + kNul);
    auto prima = std::make_unique<TNota>(dir.path());
    EXPECT_EQ(prima->SalvaNota("C", "b", "scritta"), TNota::Fatto);
    {
        // A lock taken on another open file conflicts as it would in another process.
        TNota seconda(dir.path());
        EXPECT_EQ(seconda.LeggiNota("C", "b", *std::make_unique<EsitoNota>()), "scritta");
        EXPECT_TRUE(seconda.InUsoAltrove("C"));
        EXPECT_EQ(seconda.SalvaNota("C", "a", "y"), TcCollezione::SolaLettura);
    }
    prima.reset();
    TNota dopo(dir.path());
    EXPECT_EQ(dopo.SalvaNota("C", "a", "y"), TNota::Fatto);
    EXPECT_FALSE(dopo.InUsoAltrove("C"));
}

TEST_F(Collezione, TitleCountFollowsTheSavesOnceCounted)
{
    TNota nota(dir.path());
    ASSERT_TRUE(nota.CreaCollezione(dir / "C"));
    EXPECT_EQ(nota.GetNumeroTitoli("C"), TcCollezione::NonContati);
    nota.SalvaNota("C", "Non contato", "x");
    EXPECT_EQ(nota.GetNumeroTitoli("C"), TcCollezione::NonContati);
    nota.SetNumeroTitoli("C", 1);
    const std::pair<std::string, int> casi[] = {
        {"Titolo", 2}, {"01001001", 2}, {"-12", 2}, {"2147483648", 3}, {"Titolo", 3},
    };
    for (const auto& [chiave, numero] : casi) {
        nota.SalvaNota("C", chiave, "testo");
        EXPECT_EQ(nota.GetNumeroTitoli("C"), numero) << chiave;
    }
    nota.SalvaNota("C", "titolo", "");
    EXPECT_EQ(nota.GetNumeroTitoli("C"), 2);
}

// Saves that no clean close followed leave dead texts behind: far more of them than live ones and
// the opening compacts, through the same commit (the word index stays current); a few are left.
TEST_F(Collezione, OpeningCompactsWhenDeadTextsFarOutweighTheLiveOnes)
{
    const std::string morto(40 * 1024, 'm');
    const std::string vivi = "A" + kNul + "B" + kNul;
    for (int morti : {1, 4}) {
        SCOPED_TRACE(morti);
        std::string contenuto;
        for (int i = 0; i < morti; ++i)
            contenuto += morto + kNul;
        const auto inizio = static_cast<std::int32_t>(contenuto.size());
        contenuto += vivi;
        fixture::Collection(dir.path(), "C", "9lingua=greca\r\na\r\nb\r\n", Offsets({inizio, inizio + 2}), contenuto);
        fixture::Write(File(dir.path(), "C", ".qnr"), "a=a\x01\r\n");
        fixture::Write(File(dir.path(), "C", ".qno"), "T\r\na\r\n");
        {
            TNota nota(dir.path());
            EXPECT_EQ(Leggi(nota, "a"), "A");
            EXPECT_EQ(nota.SalvaNota("C", "c", "C"), TNota::Fatto);
            EXPECT_EQ(Leggi(nota, "b"), "B");
            EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Superata);
            if (morti == 1)
                EXPECT_EQ(Qnc(), contenuto + "C" + kNul);
            else
                EXPECT_EQ(Qnc(), vivi + "C" + kNul);
        }
        EXPECT_EQ(Qnc(), vivi + "C" + kNul);
        EXPECT_EQ(Qni(), "9lingua=greca\r\na\r\nb\r\nc\r\n");
        EXPECT_EQ(Read(File(dir.path(), "C", ".qno")), "T\r\na\r\n");
    }
    // The index written again with the compacted contents is still current.
    fixture::Write(File(dir.path(), "C", ".qnc"), std::string(200 * 1024, 'm') + kNul + vivi);
    fixture::Write(File(dir.path(), "C", ".qnm"), Offsets({200 * 1024 + 1, 200 * 1024 + 3}));
    fixture::Write(File(dir.path(), "C", ".qni"), "a\r\nb\r\n");
    fixture::Write(File(dir.path(), "C", ".qnr"), "a=a\x01\r\n");
    {
        TNota nota(dir.path());
        EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Aggiornata);
        EXPECT_EQ(Qnc(), vivi);
    }
    TNota nota(dir.path());
    EXPECT_EQ(nota.StatoIndiceParole("C"), Indicizzazione::Aggiornata);
    EXPECT_EQ(nota.NoteConParole("C", "a"), "a\r\n");
}

// Something other than a regular file in place of one of the collection's files is never waited
// on: the collection does not open, or opens without that file.
// A huge contents file, mostly a hole: the opening reads the texts the keys reach, not the file;
// past what four-byte offsets can address the collection does not open, and says why.
TEST_F(Collezione, HugeContentsFilesAreNotReadWhole)
{
    const long long limite = (1LL << 31);
    struct Caso {
        long long dimensione;
        bool apre;
    };
    for (const Caso caso : {Caso{limite, true}, Caso{limite + 1, false}}) {
        SCOPED_TRACE(caso.dimensione);
        fixture::Collection(dir.path(), "C", "a\r\n", Offsets({0}), "x" + kNul);
        ASSERT_EQ(::truncate(File(dir.path(), "C", ".qnc").c_str(), caso.dimensione), 0);
        struct rusage prima { };
        ::getrusage(RUSAGE_SELF, &prima);
        {
            TNota nota(dir.path());
            EsitoNota stato = TNota::Annullata;
            EXPECT_EQ(nota.LeggiNota("C", "a", stato), caso.apre ? "x" : "");
            EXPECT_EQ(stato, caso.apre ? TNota::Fatto : TNota::NonAperta);
            if (!caso.apre) {
                EXPECT_EQ(nota.MotivoNonAperta(), TNota::TestoContenutoTroppoGrande);
            }
        }
        struct rusage dopo { };
        ::getrusage(RUSAGE_SELF, &dopo);
        EXPECT_LT(dopo.ru_maxrss - prima.ru_maxrss, 256L * 1024) << "kB taken at the peak";
    }
}

// Keys or offsets past what a collection's files are read to (holes: no disk is taken) are not
// read: the collection does not open and says why. A word index or an ordered index that large
// counts as absent, and the collection opens without it.
TEST_F(Collezione, HugeListsAreNotReadWhole)
{
    struct Caso {
        const char* estensione;
        bool apre;
    };
    for (const Caso caso : {Caso{".qni", false}, Caso{".qnm", false}, Caso{".qnr", true}, Caso{".qno", true}}) {
        SCOPED_TRACE(caso.estensione);
        fixture::Collection(dir.path(), "C", "a\r\n", Offsets({0}), "x" + kNul);
        fixture::Write(File(dir.path(), "C", ".qnr"), "x=a\x01\r\n");
        fixture::Write(File(dir.path(), "C", ".qno"), "Indice\r\na\r\n");
        ASSERT_EQ(::truncate(File(dir.path(), "C", caso.estensione).c_str(),
                             static_cast<off_t>(TcCollezione::kIndiceMassimo) + 1),
                  0);
        struct rusage prima { };
        ::getrusage(RUSAGE_SELF, &prima);
        {
            TNota nota(dir.path());
            EsitoNota stato = TNota::Annullata;
            EXPECT_EQ(nota.LeggiNota("C", "a", stato), caso.apre ? "x" : "");
            if (!caso.apre) {
                EXPECT_EQ(nota.MotivoNonAperta(), TNota::TestoIndiciTroppoGrandi);
            }
        }
        struct rusage dopo { };
        ::getrusage(RUSAGE_SELF, &dopo);
        EXPECT_LT(dopo.ru_maxrss - prima.ru_maxrss, 64L * 1024) << "kB taken at the peak";
    }
}

TEST_F(Collezione, FifoInPlaceOfAFileIsNotWaitedOn)
{
    struct Caso {
        const char* estensione;
        bool apre;
    };
    const Caso casi[] = {{".qni", false}, {".qnm", false},   {".qnc", false}, {".qnr", true},
                         {".qno", true},  {".commit", true}, {".lock", true}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.estensione);
        fixture::Collection(dir.path(), "C", "a\r\n", Offsets({0}), "x" + kNul);
        const auto file = File(dir.path(), "C", caso.estensione);
        std::filesystem::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
        {
            TNota nota(dir.path());
            EsitoNota stato = TNota::Annullata;
            EXPECT_EQ(nota.LeggiNota("C", "a", stato), caso.apre ? "x" : "");
            EXPECT_EQ(stato, caso.apre ? TNota::Fatto : TNota::NonAperta);
        }
        std::filesystem::remove(file);
    }
}
