#include <gtest/gtest.h>

#include <map>

#include "engine/rtfstream.h"
#include "notes/chiave.h"
#include "notes/gestionecollezioni.h"
#include "notes/nota.h"
#include "notes/righe.h"
#include "platform/disk/fileio.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

using notes::CodiceGestione;
using notes::EsitoGestione;

namespace {

using Note = std::map<std::string, std::string>;

using fixture::kNul;

// Every note of a collection, read by a fresh set of collections as the next start would.
Note Leggi(const std::filesystem::path& cartella, const std::string& nome)
{
    TNota nota(cartella);
    Note note;
    for (const std::string& chiave : notes::ChiaviVive(nota, nome))
        note[chiave] = nota.Nota(nome, chiave);
    return note;
}

// "A": two notes, an ordered index and one property; "D": a collection that a copy may replace.
void Fixture(const std::filesystem::path& cartella)
{
    fixture::Collection(cartella, "A", "9lingua=greca\r\na\r\nb\r\n", fixture::Offsets({0, 4}),
                        "uno" + kNul + "due" + kNul);
    fixture::Write(fixture::File(cartella, "A", ".qno"), "Corso\r\nb\r\n\ta\r\n");
    fixture::Collection(cartella, "B", "b\r\nc\r\n", fixture::Offsets({0, 4}), "tre" + kNul + "A\\\\qu" + kNul);
    fixture::Collection(cartella, "D", "d\r\n", fixture::Offsets({0}), "vecchia" + kNul);
}

const Note kA{{"a", "uno"}, {"b", "due"}};
const Note kD{{"d", "vecchia"}};

}  // namespace

TEST(GestioneCollezioni, CopyAndRenameCarryEveryFile)
{
    testsupport::TempDir dir;
    Fixture(dir.path());
    {
        TNota nota(dir.path());
        nota.SalvaNota("A", "n", "nuova, ancora solo in memoria");
        ASSERT_EQ(notes::CopiaCollezione(nota, "A", dir / "E"), CodiceGestione::Fatto);
        EXPECT_EQ(nota.GetProprieta("E", "lingua"), "greca");
        EXPECT_EQ(nota.GetIndiceOrdinato("E"), "Corso\r\nb\r\n\ta\r\n");
    }
    Note attese = kA;
    attese["n"] = "nuova, ancora solo in memoria";
    EXPECT_EQ(Leggi(dir.path(), "E"), attese);
    EXPECT_EQ(Leggi(dir.path(), "A"), attese);
    {
        TNota nota(dir.path());
        ASSERT_EQ(notes::RinominaCollezione(nota, "A", dir / "F"), CodiceGestione::Fatto);
    }
    EXPECT_EQ(Leggi(dir.path(), "F"), attese);
    EXPECT_FALSE(std::filesystem::exists(dir / "A.qni"));
    EXPECT_FALSE(std::filesystem::exists(dir / "A.qnc"));
}

// A copy onto its own source would replace the notes it is reading.
TEST(GestioneCollezioni, CopyOrRenameOntoItselfIsRefused)
{
    testsupport::TempDir dir;
    Fixture(dir.path());
    TNota nota(dir.path());
    EXPECT_EQ(notes::CopiaCollezione(nota, "A", dir / "A"), CodiceGestione::StessaCollezione);
    EXPECT_EQ(notes::RinominaCollezione(nota, "A", dir / "A"), CodiceGestione::StessaCollezione);
    EXPECT_EQ(notes::CopiaCollezione(nota, "Z", dir / "Y"), CodiceGestione::SorgenteMancante);
    EXPECT_EQ(nota.Nota("A", "b"), "due");
}

// Combining A (a, b) and B (b, c): a, then b with both notes, then c; B's link to A's note becomes
// a link inside the new collection; A's ordered index comes first.
TEST(GestioneCollezioni, CombineJoinsSharedKeysAndKeepsOrder)
{
    testsupport::TempDir dir;
    Fixture(dir.path());
    fixture::Write(fixture::File(dir.path(), "B", ".qno"), "\r\nc\r\n");
    TNota nota(dir.path());
    ASSERT_EQ(notes::CombinaCollezioni(nota, "A", "B", dir / "C"), CodiceGestione::Fatto);
    EXPECT_EQ(nota.GetChiavi("C"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(nota.Nota("C", "a"), "uno");
    EXPECT_EQ(nota.Nota("C", "c"), "qu");
    const std::string unita = nota.Nota("C", "b");
    EXPECT_NE(unita.find("due"), std::string::npos) << unita;
    EXPECT_NE(unita.find("tre"), std::string::npos) << unita;
    EXPECT_LT(unita.find("due"), unita.find("tre")) << unita;
    TRTFStream unite;
    unite.SetTesto(unita);
    EXPECT_EQ(unite.SenzaFormato(), "due\r\n\r\ntre") << "a blank line between the two notes";
    EXPECT_EQ(nota.GetIndiceOrdinato("C"), "Corso\r\nb\r\n\ta\r\nc\r\n");
}

// Only B has an ordered index: it becomes C's; a first key beginning with "9" stays a key.
TEST(GestioneCollezioni, CombineTakesTheOnlyOrderedIndexAndKeepsKeysOfNines)
{
    testsupport::TempDir dir;
    fixture::Collection(dir.path(), "P", "00000000\r\n9 aprile\r\n", fixture::Offsets({-1, 0}), "p" + kNul);
    fixture::Collection(dir.path(), "Q", "q\r\n", fixture::Offsets({0}), "q" + kNul);
    fixture::Write(fixture::File(dir.path(), "Q", ".qno"), "Titolo\r\nq\r\n");
    {
        TNota nota(dir.path());
        ASSERT_EQ(notes::CombinaCollezioni(nota, "P", "Q", dir / "R"), CodiceGestione::Fatto);
    }
    EXPECT_EQ(Leggi(dir.path(), "R"), (Note{{"9 aprile", "p"}, {"q", "q"}}));
    TNota nota(dir.path());
    EXPECT_EQ(nota.GetIndiceOrdinato("R"), "Titolo\r\nq\r\n");
}

namespace {

// Runs `operazione` with every disk step failing in turn (alone: a refused write; with every step
// after it: a crash or a full disk). Whatever it answers, the sources keep every note; a
// destination that was there is either the complete new one (success) or as it was.
template <typename Operazione, typename Verifica>
void OgniPasso(bool eDopo, Operazione operazione, Verifica verifica)
{
    for (int passo = 1;; ++passo) {
        SCOPED_TRACE(::testing::Message() << "step " << passo << (eDopo ? " and after" : " alone"));
        testsupport::TempDir dir;
        Fixture(dir.path());
        EsitoGestione esito;
        int passi = 0;
        {
            TNota nota(dir.path());
            ASSERT_EQ(nota.Nota("A", "a"), "uno");
            ASSERT_EQ(nota.Nota("D", "d"), "vecchia");
            platform::injectFault(passo, eDopo);
            esito = operazione(nota, dir.path());
            passi = platform::faultSteps();
            platform::injectFault(0, false);
        }
        verifica(dir.path(), esito);
        if (::testing::Test::HasFailure() || passo > passi)
            return;
    }
}

void CopiaSicura(bool eDopo)
{
    OgniPasso(
        eDopo, [](TNota& nota, const std::filesystem::path& d) { return notes::CopiaCollezione(nota, "A", d / "D"); },
        [](const std::filesystem::path& d, EsitoGestione esito) {
            EXPECT_EQ(Leggi(d, "A"), kA);
            EXPECT_EQ(Leggi(d, "D"), esito == CodiceGestione::Fatto ? kA : kD);
        });
}

void RinominaSicura(bool eDopo)
{
    OgniPasso(
        eDopo,
        [](TNota& nota, const std::filesystem::path& d) { return notes::RinominaCollezione(nota, "A", d / "D"); },
        [](const std::filesystem::path& d, EsitoGestione esito) {
            const Note sorgente = Leggi(d, "A");
            const Note destinazione = Leggi(d, "D");
            if (esito == CodiceGestione::Fatto) {
                EXPECT_EQ(destinazione, kA);
                EXPECT_TRUE(sorgente.empty());
            } else if (esito == CodiceGestione::SorgenteRimasta) {
                EXPECT_EQ(destinazione, kA);
            } else {
                EXPECT_EQ(sorgente, kA);
                EXPECT_EQ(destinazione, kD);
            }
        });
}

void CombinaSicura(bool eDopo)
{
    OgniPasso(
        eDopo,
        [](TNota& nota, const std::filesystem::path& d) { return notes::CombinaCollezioni(nota, "A", "B", d / "D"); },
        [](const std::filesystem::path& d, EsitoGestione esito) {
            EXPECT_EQ(Leggi(d, "A"), kA);
            EXPECT_EQ(Leggi(d, "B").size(), 2u);
            EXPECT_EQ(Leggi(d, "D").size(), esito == CodiceGestione::Fatto ? 3u : 1u);
        });
}

}  // namespace

TEST(GestioneCollezioni, CopyLosesNothingWhateverStepFails)
{
    CopiaSicura(false);
    CopiaSicura(true);
}

TEST(GestioneCollezioni, RenameLosesNothingWhateverStepFails)
{
    RinominaSicura(false);
    RinominaSicura(true);
}

TEST(GestioneCollezioni, CombineLosesNothingWhateverStepFails)
{
    CombinaSicura(false);
    CombinaSicura(true);
}

// Entries of the one-document view: the index's entries flattened, then the keys it leaves out,
// sorted ignoring case; without an index the sorted keys. File names of notes.
TEST(GestioneCollezioni, DocumentEntriesAndFileNames)
{
    const std::vector<std::string> chiavi{"b", "01001001", "Zeta", "alfa"};
    EXPECT_EQ(notes::VociDocumento(chiavi, "Corso\r\nZeta\r\n\tb\r\n"),
              (std::vector<std::string>{"Corso", "Zeta", "b", "01001001", "alfa"}));
    EXPECT_EQ(notes::VociDocumento(chiavi, "\r\nb\r\n"), (std::vector<std::string>{"b", "01001001", "alfa", "Zeta"}));
    EXPECT_EQ(notes::VociDocumento(chiavi, ""), (std::vector<std::string>{"01001001", "alfa", "b", "Zeta"}));

    EXPECT_EQ(notes::NomeFileNota("01001001"), "#01001001");
    EXPECT_EQ(notes::NomeFileNota("67003004"), "#17003004");  // Tobit stands in the canon after Nehemiah
    EXPECT_EQ(notes::NomeFileNota("Chi? <io>/\"tu\":|*\\"), "Chi iotu");
    EXPECT_EQ(ChiaveIntera("-12"), -12);
    EXPECT_EQ(ChiaveIntera("2147483648"), std::nullopt);
    EXPECT_EQ(ChiaveIntera("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(ChiaveIntera("12a"), std::nullopt);
    EXPECT_EQ(ChiaveIntera("+"), std::nullopt);
}
