#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "notes/collezione.h"
#include "notes/filestore.h"
#include "notes/nota.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

namespace {

// What the user was told: the notes as they stand after every save that answered 0.
struct Atteso {
    std::map<std::string, std::string> note{{"a", "A"}, {"b", "B"}};
    std::string indice = "";
};

void Esegui(TNota& nota, Atteso& atteso)
{
    auto salva = [&](const std::string& chiave, const std::string& testo) {
        if (!nota.SalvaNota("C", chiave, testo).ok())
            return;
        if (testo.empty())
            atteso.note.erase(chiave);
        else
            atteso.note[chiave] = testo;
    };
    salva("n", "nuova");
    salva("a", "A, ora molto più lunga");
    salva("b", "");
    if (nota.SetIndiceOrdinato("C", "T\r\na\r\n").ok())
        atteso.indice = "T\r\na\r\n";
    salva("n", "n2");
}

void Verifica(const std::filesystem::path& cartella, const Atteso& atteso)
{
    TNota nota(cartella);
    ASSERT_FALSE(nota.Danneggiata("C"));
    std::string chiavi;
    for (const auto& [chiave, testo] : atteso.note) {
        EsitoNota stato = TNota::NonAperta;
        EXPECT_EQ(nota.LeggiNota("C", chiave, stato), testo) << chiave;
        chiavi += chiave + "\r\n";
    }
    EXPECT_EQ(nota.GetChiavi("C").size(), chiavi.size()) << nota.GetChiavi("C");
    EXPECT_EQ(nota.GetIndiceOrdinato("C"), atteso.indice);
    EXPECT_TRUE(notes::workFiles(cartella / "C").empty());
}

// Makes every step that writes to the disk fail in turn, alone (a refused write) or with every step
// after it (a crash, a kill, a full disk): every earlier note must survive, and what a save
// answered must be what the files hold at the next opening.
void ProvaOgniPasso(bool eDopo)
{
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(::testing::Message() << "step " << passo << (eDopo ? " and after" : " alone"));
        testsupport::TempDir dir;
        const std::string nul(1, '\0');
        fixture::Collection(dir.path(), "C", "a\r\nb\r\n", fixture::Offsets({0, 2}), "A" + nul + "B" + nul);
        Atteso atteso;
        int passi = 0;
        {
            TNota nota(dir.path());
            ASSERT_EQ(nota.GetChiavi("C"), "a\r\nb\r\n");
            platform::injectFault(passo, eDopo);
            Esegui(nota, atteso);
        }  // closing compacts, under the same failures
        passi = platform::faultSteps();
        platform::injectFault(0, false);
        Verifica(dir.path(), atteso);
        if (::testing::Test::HasFailure() || passo > passi)
            return;
    }
}

}  // namespace

TEST(Guasti, EveryStepFailingAloneLosesNothingSaved)
{
    ProvaOgniPasso(false);
}

TEST(Guasti, CrashAtEveryStepLosesNothingSaved)
{
    ProvaOgniPasso(true);
}

namespace {

// A marker left in a collection copied from elsewhere names only the collection's own files: a line
// that reaches outside them is ignored, and the collection opens as its files stand.
TEST(Guasti, MarkerNamesOnlyTheCollectionsFiles)
{
    testsupport::TempDir dir;
    const std::string nul(1, '\0');
    fixture::Collection(dir.path(), "C", "a\r\n", fixture::Offsets({0}), "A" + nul);
    std::filesystem::create_directory(dir / "C");
    fixture::Write(dir / "vittima", "dati");
    fixture::Write(dir / "altro.tmp", "nuovo");
    fixture::Write(dir / "C.commit", "D/../vittima\nR/../altro\n");
    TNota nota(dir.path());
    EsitoNota stato = TNota::NonAperta;
    EXPECT_EQ(nota.LeggiNota("C", "a", stato), "A");
    EXPECT_EQ(fixture::Read(dir / "vittima"), "dati");
    EXPECT_FALSE(std::filesystem::exists(dir / "altro"));
}

// A save keeps the rights the user gave the collection's files.
TEST(Guasti, ASaveKeepsTheRightsOfTheFiles)
{
    testsupport::TempDir dir;
    const std::string nul(1, '\0');
    fixture::Collection(dir.path(), "C", "a\r\n", fixture::Offsets({0}), "A" + nul);
    std::vector<std::filesystem::path> file;
    for (const auto& voce : std::filesystem::directory_iterator(dir.path())) {
        std::filesystem::permissions(voce.path(), std::filesystem::perms(0600));
        file.push_back(voce.path());
    }
    ASSERT_FALSE(file.empty());
    {
        TNota nota(dir.path());
        ASSERT_TRUE(nota.SalvaNota("C", "a", "Più lunga").ok());
        ASSERT_TRUE(nota.SalvaNota("C", "b", "B").ok());
    }
    for (const auto& f : file)
        EXPECT_EQ(std::filesystem::status(f).permissions() & std::filesystem::perms::all, std::filesystem::perms(0600))
            << f;
}

}  // namespace

namespace {

// The marker carries out only what a commit writes into it: replacing any of the collection's
// files, removing an index. A marker that asks to remove the notes themselves is ignored, removed
// with whatever new files lie beside it, and every note is still there.
TEST(Guasti, MarkerCannotRemoveTheNotes)
{
    const std::string nul(1, '\0');
    const std::string markers[] = {"D.qnc\nD.qni\nD.qnm\n", "D.qnc\n", "X.qnc\nR\n\n"};
    for (const std::string& marker : markers) {
        SCOPED_TRACE(marker);
        testsupport::TempDir dir;
        fixture::Collection(dir.path(), "C", "a\r\n", fixture::Offsets({0}), "A" + nul);
        fixture::Write(dir / "C.qnc.tmp", "estraneo");
        fixture::Write(dir / "C.commit", marker);
        {
            TNota nota(dir.path());
            EsitoNota stato = TNota::NonAperta;
            EXPECT_EQ(nota.LeggiNota("C", "a", stato), "A");
            EXPECT_FALSE(nota.Danneggiata("C"));
            EXPECT_TRUE(notes::workFiles(dir / "C").empty());
        }
        EXPECT_EQ(fixture::Read(dir / "C.qnc"), "A" + nul);
    }
}

}  // namespace

// A creation cut off at any step, in the collection's own folder, is finished or undone at the next
// opening: the collection then takes notes with no work file left, or is not there at all; it never
// stays read-only with a change pending.
TEST(Guasti, CreationCutOffAtEveryStepIsFinishedOrUndone)
{
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(::testing::Message() << "step " << passo);
        testsupport::TempDir dir;
        const std::filesystem::path cartella = dir / "CollN";
        std::filesystem::create_directory(cartella);
        int passi = 0;
        {
            TNota nota(dir.path());
            platform::injectFault(passo, true);
            nota.CreaCollezione(cartella / "N");
            passi = platform::faultSteps();
            platform::injectFault(0, false);
        }
        TNota nota(dir.path());
        if (nota.IndiceCollezione("N") != TNota::NonTrovata) {
            EXPECT_EQ(nota.SalvaNota("N", "a", "x"), TNota::Fatto);
            EXPECT_TRUE(notes::workFiles(cartella / "N").empty());
        } else {
            EXPECT_FALSE(std::filesystem::exists(cartella / "N.commit"));
        }
        if (::testing::Test::HasFailure() || passo > passi)
            return;
    }
}
