// A note longer than the bound scripts have on their builder goes whole through every piece of
// work on whole collections: the word index, copy, rename and combine.
#include <gtest/gtest.h>

#include "notes/gestionecollezioni.h"
#include "notes/nota.h"
#include "platform/rtf/rtfreader.h"
#include "tests/support/notalunga.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

using notes::CodiceGestione;

namespace {

class NotaLunga : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::scriviCollezione(dir.path(), "L",
                                      {{"Lunga", testsupport::notaLunga()}, {"Breve", "alfa e omega"}});
        testsupport::scriviCollezione(dir.path(), "M", {{"Lunga", "Aggiunta di M"}, {"Sua", "solo di M"}});
    }

    testsupport::TempDir dir;
};

}  // namespace

TEST_F(NotaLunga, TheFixtureIsAsLongAsItSays)
{
    const platform::RtfDocument documento = platform::readRtf(testsupport::notaLunga());
    EXPECT_EQ(documento.length(), testsupport::kCaratteriNotaLunga);
    EXPECT_TRUE(testsupport::haNotaLunga(documento.plainText()));
}

// Every word of the note is indexed, its last one too.
TEST_F(NotaLunga, TheWordIndexHoldsTheWholeNote)
{
    TNota nota(dir.path());
    ASSERT_EQ(nota.AggiornaIndiceParole("L", nullptr), TNota::Fatto);
    EXPECT_EQ(nota.StatoIndiceParole("L"), Indicizzazione::Aggiornata);
    EXPECT_EQ(nota.ParoleIndicizzate("L", ""),
              "alfa\r\nbeta\r\ndelta\r\ne\r\nepsilon\r\neta\r\ngamma\r\niota\r\nkappa\r\n"
              "lambda\r\nomega\r\ntheta\r\nzeta");
    EXPECT_EQ(nota.NoteConParole("L", "omega"), "Breve\r\nLunga\r\n");
    EXPECT_EQ(nota.NoteConParole("L", "lambda"), "Lunga\r\n");
}

// Copy and rename carry the note byte for byte; combine joins it with the other collection's note
// of the same key, in either order.
TEST_F(NotaLunga, CopyRenameAndCombineCarryTheWholeNote)
{
    TNota nota(dir.path());
    ASSERT_EQ(notes::CopiaCollezione(nota, "L", dir / "Copia"), CodiceGestione::Fatto);
    EXPECT_EQ(nota.Nota("Copia", "Lunga"), testsupport::notaLunga());

    ASSERT_EQ(notes::CombinaCollezioni(nota, "L", "M", dir / "LM"), CodiceGestione::Fatto);
    std::string piano = testsupport::senzaFormato(nota.Nota("LM", "Lunga"));
    EXPECT_TRUE(testsupport::haNotaLunga(piano));
    EXPECT_TRUE(piano.ends_with("omega\r\n\r\nAggiunta di M")) << piano.substr(piano.size() - 40);
    EXPECT_EQ(nota.GetChiavi("LM"), "Lunga\r\nBreve\r\nSua\r\n");

    ASSERT_EQ(notes::CombinaCollezioni(nota, "M", "L", dir / "ML"), CodiceGestione::Fatto);
    piano = testsupport::senzaFormato(nota.Nota("ML", "Lunga"));
    EXPECT_TRUE(piano.starts_with("Aggiunta di M\r\n\r\nalfa beta")) << piano.substr(0, 40);
    EXPECT_TRUE(testsupport::haNotaLunga(piano));

    ASSERT_EQ(notes::RinominaCollezione(nota, "Copia", dir / "Rinominata"), CodiceGestione::Fatto);
    EXPECT_EQ(nota.Nota("Rinominata", "Lunga"), testsupport::notaLunga());
}
