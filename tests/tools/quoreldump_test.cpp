/*
 * Runs the built quorel-dump program on a small translation and checks its exit codes and single
 * lines of its report. Before each test, SetUp writes a translation with two books: the first has
 * two chapters holding four verses, one of them empty and one with a title, and the second book is
 * empty. The translation also gets one root entry. Each test searches the output for every
 * expected line on its own, so the order of the lines is not checked.
 */
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "tests/tools/eseguistrumento.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

using testtools::Uscita;

Uscita Esegui(const std::vector<std::string>& argomenti)
{
    return testtools::EseguiStrumento(QUOREL_DUMP, argomenti);
}

class QuorelDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixtureChapter uno = {verse("In principio Dio cre\xF2 il cielo.", "La creazione"), verse(""),
                              verse("E la terra era $informe% e $VUOTA\xA3.")};
        writeTranslation(tmp / "datiProva",
                         {.books = {{uno, chapter({"Dio-Padre disse: \"Sia.\""})}, {}},
                          .name = "Prova \xE8",
                          .roots = {{"dio", "dio"}}});
    }
    TempDir tmp;
};

TEST_F(QuorelDump, IntestazioneEConteggi)
{
    const Uscita u = Esegui({(tmp / "datiProva").string()});
    EXPECT_EQ(u.codice, 0) << u.testo;
    // Only the start of the per-book chapter list is matched, because the line goes on past the
    // first three books.
    for (const char* riga :
         {"name:         Prova è\n", "language:     italiano (code 0)\n", "books:        66\n", "chapters:     2\n",
          "verses:       4\n", "roots:        2\n", "titles:       yes\n", "chapters per book: 2 0 0"})
        EXPECT_NE(u.testo.find(riga), std::string::npos) << riga << "\n" << u.testo;
}

TEST_F(QuorelDump, ParoleEVersetti)
{
    // --verse can be given more than once. Verses are numbered from 1 across the whole
    // translation, so verse 4 is the first verse of chapter 2.
    const Uscita u = Esegui({(tmp / "datiProva").string(), "--words", "--verse", "1", "--verse", "3", "--verse", "4"});
    EXPECT_EQ(u.codice, 0) << u.testo;
    for (const char* riga :
         {"2\tcreò\t1\t*\n", "3\tdio\t2\tdio\n", "verse 1 (book position 1, chapter 1, verse 1)",
          "  title:  La creazione\n", "  text:  In principio Dio creò il cielo.\n",
          "verse 3 (book position 1, chapter 1, verse 3)", "  text:  E la terra era $informe% e $VUOTA%.\n",
          "verse 4 (book position 1, chapter 2, verse 1)", "  text:  Dio-Padre disse: \"Sia.\"\n"})
        EXPECT_NE(u.testo.find(riga), std::string::npos) << riga << "\n" << u.testo;
}

TEST_F(QuorelDump, ErroriRiferiti)
{
    // Only four verses exist, so asking for verse 5 exits with 1, while an unknown option exits
    // with 2 as a command-line error.
    EXPECT_EQ(Esegui({(tmp / "datiProva").string(), "--verse", "5"}).codice, 1);
    EXPECT_EQ(Esegui({(tmp / "datiProva").string(), "--bogus"}).codice, 2);
    // After truncateFile on posti.bin, reading verse 1 must fail with 1, and the message must name
    // that file.
    truncateFile(tmp / "datiProva" / "posti.bin", 3);
    const Uscita u = Esegui({(tmp / "datiProva").string(), "--verse", "1"});
    EXPECT_EQ(u.codice, 1);
    EXPECT_NE(u.testo.find("posti.bin"), std::string::npos) << u.testo;
}

}  // namespace
