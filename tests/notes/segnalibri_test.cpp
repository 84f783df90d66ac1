#include <gtest/gtest.h>

#include "notes/segnalibri.h"
#include "platform/disk/fileio.h"
#include "tests/notes/fixture.h"
#include "tests/support/tempdir.h"

using notes::Segnalibro;

namespace {

// A tree as one line per bookmark: depth in TABs, caption, "|" and passage when there is one.
std::string Forma(const std::vector<Segnalibro>& radici, int profondita = 0)
{
    std::string forma;
    for (const Segnalibro& s : radici) {
        forma += std::string(static_cast<size_t>(profondita), '\t') + s.didascalia;
        if (!s.brano.empty())
            forma.append("|").append(s.brano);
        forma.append("\n").append(Forma(s.figli, profondita + 1));
    }
    return forma;
}

}  // namespace

TEST(Segnalibri, WrittenWithTabsAndPilcrowAndReadBack)
{
    const std::vector<Segnalibro> albero{{"F", "", {{"C", "Gv 3:16", {}}, {"D", "", {{"E", "Mt 5", {}}}}}},
                                         {"G", "Sal 23", {}}};
    const std::string testo = notes::ScriviAlbero(albero);
    EXPECT_EQ(testo, "F\r\n\tC\xB6Gv 3:16\r\n\tD\r\n\t\tE\xB6Mt 5\r\nG\xB6Sal 23\r\n");
    const notes::AlberoSegnalibri letto = notes::LeggiAlbero(testo, false);
    EXPECT_FALSE(letto.danneggiato);
    EXPECT_EQ(Forma(letto.radici), Forma(albero));
    EXPECT_EQ(notes::ContaSegnalibri(letto.radici), 5u);
}

// A line of a pilcrow alone is a bookmark with neither caption nor passage: written back it keeps
// its pilcrow, or it would be an empty line, which the reader drops as damage.
TEST(Segnalibri, ABookmarkWithNeitherCaptionNorPassageReadsBack)
{
    const notes::AlberoSegnalibri letto = notes::LeggiAlbero("\xB6\r\n\tC\xB6Gn 1\r\n", false);
    ASSERT_FALSE(letto.danneggiato);
    const std::string testo = notes::ScriviAlbero(letto.radici);
    EXPECT_EQ(testo, "\xB6\r\n\tC\xB6Gn 1\r\n");
    const notes::AlberoSegnalibri riletto = notes::LeggiAlbero(testo, false);
    EXPECT_FALSE(riletto.danneggiato);
    EXPECT_EQ(Forma(riletto.radici), "\n\tC|Gn 1\n");
}

// Lines as other programs may leave them: how each reads, and whether it counts as damage.
TEST(Segnalibri, ReaderTakesWhatItCanAndTellsDamage)
{
    struct Caso {
        const char* testo;
        bool spazi;
        const char* forma;
        bool danneggiato;
    } casi[] = {
        {"A\xB6\r\n", false, "A\n", false},               // a pilcrow with nothing after it
        {"A\xB6x\xB6y\r\n", false, "A|x\xB6y\n", false},  // split at the first pilcrow
        {"A\r\n\t\tB\r\nC", false, "A\n\tB\nC\n", true},  // two levels deeper: one level
        {"\tA\r\nB\r\n", false, "A\nB\n", true},          // a first line that is indented
        {"A\r\n\r\n\t\r\nB\r\n", false, "A\nB\n", true},  // empty lines
        {"A\n B\rC\r\n", true, "A\n\tB\nC\n", false},     // blanks count for the manager
        {"A\n B\r\n", false, "A\n B\n", false},           // but not for the menu
    };
    for (const Caso& c : casi) {
        const notes::AlberoSegnalibri letto = notes::LeggiAlbero(c.testo, c.spazi);
        EXPECT_EQ(Forma(letto.radici), c.forma) << c.testo;
        EXPECT_EQ(letto.danneggiato, c.danneggiato) << c.testo;
    }
}

// What the reader takes is bounded: a line deeper than the deepest level is read there, a caption
// or a passage past its length is cut; both count as damage, so that the original is kept.
TEST(Segnalibri, TheReaderTakesNoMoreThanItsBounds)
{
    const std::size_t fondo = notes::kMassimaProfondita;
    std::string scala;
    for (std::size_t d = 0; d <= fondo + 2; ++d)
        scala += std::string(d, '\t') + "L" + std::to_string(d) + "\r\n";
    const notes::AlberoSegnalibri profondo = notes::LeggiAlbero(scala, false);
    EXPECT_TRUE(profondo.danneggiato);
    const notes::Segnalibro* s = &profondo.radici.at(0);
    for (std::size_t d = 1; d < fondo; ++d)
        s = &s->figli.at(0);
    // The deepest level holds its own line and the two deeper ones beside it.
    std::vector<std::string> fondi;
    for (const notes::Segnalibro& figlio : s->figli) {
        fondi.push_back(figlio.didascalia);
        EXPECT_TRUE(figlio.figli.empty());
    }
    EXPECT_EQ(fondi,
              (std::vector<std::string>{"L" + std::to_string(fondo), "L" + std::to_string(fondo + 1),
                                        "L" + std::to_string(fondo + 2)}));

    const std::string lungo(notes::kMassimoTestoSegnalibro + 10, 'x');
    const notes::AlberoSegnalibri tagliato = notes::LeggiAlbero("A" + lungo + "\xB6" + lungo + "\r\n", false);
    EXPECT_TRUE(tagliato.danneggiato);
    ASSERT_EQ(tagliato.radici.size(), 1u);
    EXPECT_EQ(tagliato.radici[0].didascalia.size(), notes::kMassimoTestoSegnalibro);
    EXPECT_EQ(tagliato.radici[0].brano.size(), notes::kMassimoTestoSegnalibro);
    const std::string giusto(notes::kMassimoTestoSegnalibro, 'y');
    EXPECT_FALSE(notes::LeggiAlbero(giusto + "\xB6" + giusto + "\r\n", false).danneggiato);
}

// A file larger than a bookmark file can be is not read at all, nor copied: it stays as it is,
// and the reader says why. A file at the bound reads.
TEST(Segnalibri, AFileTooLargeIsNotRead)
{
    testsupport::TempDir dir;
    const auto file = dir / "segnalibri.qsl";
    // Sparse: the size of a damaged file without the disk it would take.
    fixture::Write(file, "A\xB6Gn 1\r\n");
    std::filesystem::resize_file(file, notes::kMassimoFileSegnalibri + 1);
    const notes::FileSegnalibri letto = notes::LeggiFileSegnalibri(file, true);
    EXPECT_TRUE(letto.troppoGrande);
    EXPECT_TRUE(letto.albero.radici.empty());
    EXPECT_FALSE(letto.copiaFatta);
    EXPECT_TRUE(notes::FileSegnalibriTroppoGrande(file));
    EXPECT_EQ(std::filesystem::file_size(file), notes::kMassimoFileSegnalibri + 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "segnalibri.qsl.bak"));

    std::filesystem::resize_file(file, notes::kMassimoFileSegnalibri);
    EXPECT_FALSE(notes::FileSegnalibriTroppoGrande(file));
    EXPECT_FALSE(notes::LeggiFileSegnalibri(file, true).troppoGrande);
    EXPECT_FALSE(notes::FileSegnalibriTroppoGrande(dir / "manca.qsl"));
}

// A damaged file opens with what can be read and its original bytes kept beside it; a refused
// write leaves the old file whole.
TEST(Segnalibri, DamagedFileIsKeptAndRefusedWriteChangesNothing)
{
    testsupport::TempDir dir;
    const auto file = dir / "segnalibri.qsl";
    const std::string originale = "A\r\n\t\t\tB\xB6Gn 1\r\n";
    fixture::Write(file, originale);
    const notes::FileSegnalibri letto = notes::LeggiFileSegnalibri(file, true);
    EXPECT_TRUE(letto.trovato);
    EXPECT_TRUE(letto.albero.danneggiato);
    ASSERT_TRUE(letto.copiaFatta);
    EXPECT_EQ(fixture::Read(letto.copia), originale);
    EXPECT_EQ(Forma(letto.albero.radici), "A\n\tB|Gn 1\n");

    EXPECT_FALSE(notes::LeggiFileSegnalibri(dir / "manca.qsl", true).trovato);

    // Read again, the same damage keeps its one copy; another damage later does not take the
    // first copy's place.
    EXPECT_EQ(notes::LeggiFileSegnalibri(file, true).copia, letto.copia);
    const std::string seconda = "B\r\n\t\t\tC\xB6"
                                "Es 1\r\n";
    fixture::Write(file, seconda);
    const notes::FileSegnalibri riletto = notes::LeggiFileSegnalibri(file, true);
    ASSERT_TRUE(riletto.copiaFatta);
    EXPECT_NE(riletto.copia, letto.copia);
    EXPECT_EQ(fixture::Read(riletto.copia), seconda);
    EXPECT_EQ(fixture::Read(letto.copia), originale);

    // Every step failing in turn (with all after it): the file is the old one or the new one whole,
    // and the answer says which.
    for (int passo = 1;; ++passo) {
        fixture::Write(file, originale);
        platform::injectFault(passo, true);
        const bool scritto = notes::ScriviFileSegnalibri(file, {{"X", "", {}}});
        const int passi = platform::faultSteps();
        platform::injectFault(0, false);
        EXPECT_EQ(fixture::Read(file), scritto ? "X\r\n" : originale) << passo;
        if (passo > passi)
            break;
    }
}
