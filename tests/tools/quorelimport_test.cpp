/*
 * Runs the built quorel-import program on plain-text folders and OSIS files, and checks its exit
 * codes, the English report it prints and the header of the data it writes. Importa only hands its
 * arguments to EseguiStrumento with QUOREL_IMPORT as the program. Each test builds its input in a
 * temporary folder, and the header is read back from the data folder with
 * Dati::AnalizzaIntestazione.
 */
#include "engine/datitraduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "tests/tools/eseguistrumento.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Esito = testtools::Uscita;

Esito Importa(const std::vector<std::string>& argomenti)
{
    return testtools::EseguiStrumento(QUOREL_IMPORT, argomenti);
}

}  // namespace

TEST(QuorelImport, ImportsAPlainTextFolderNamedInTheBookLanguage)
{
    testsupport::TempDir tmp;
    // English book names: "Genesis.txt"; the display name is given in UTF-8.
    std::filesystem::create_directories(tmp / "testo");
    // Only Genesis is written, so the other books are reported missing, Exodus among them.
    testsupport::writeFile(tmp / "testo" / "Genesis.txt", "In the beginning God created.\r\n");
    // --books 1 makes the program look for files under English book names, and --language 1
    // becomes the header's language "inglese", as checked below.
    const Esito e = Importa({"--text", (tmp / "testo").string(), "--name", "Prova \xC3\xA8", "--language", "1",
                             "--books", "1", "--out", (tmp / "datiProva").string()});
    EXPECT_EQ(e.codice, 0) << e.testo;
    // The report in words: the missing book files, the missing word-to-root list.
    EXPECT_NE(e.testo.find("The book file " + (tmp / "testo").string() + "/Exodus.txt is missing.\n"),
              std::string::npos)
        << e.testo;
    EXPECT_NE(e.testo.find("\nNo parole_radici.txt in the input folder: the translation has no roots.\n"),
              std::string::npos)
        << e.testo;
    // The report is made of plain sentences, and no '#' character may appear anywhere in it.
    EXPECT_EQ(e.testo.find('#'), std::string::npos) << e.testo;
    const auto intestazione = Dati::AnalizzaIntestazione(testsupport::readFile(tmp / "datiProva" / "nocc.ind"));
    // AnalizzaIntestazione can give nothing, so the test stops here before the header's fields are
    // used.
    ASSERT_TRUE(intestazione);
    EXPECT_EQ(intestazione->nome, "Prova \xE8");
    EXPECT_EQ(intestazione->lingua, "inglese");
}

// The report's messages are English, and so are the books they name, whatever language the book
// files are named in.
TEST(QuorelImport, NamesBooksInTheLanguageOfItsMessages)
{
    testsupport::TempDir tmp;
    // Matthew 1, Mark 2 and Acts 1 get one verse each, and the Acts verse carries two titles. Mark
    // 1 and Luke are absent, and the report names each of these cases in English.
    testsupport::writeFile(tmp / "nt.xml",
                           "<osis><osisText><header><work><title>NT</title></work></header>"
                           "<verse osisID=\"Matt.1.1\">One.</verse><verse osisID=\"Mark.2.1\">Two.</verse>"
                           "<verse osisID=\"Acts.1.1\"><title>Acts</title>Three. <title>Amen</title></verse>"
                           "</osisText></osis>");
    const Esito osis = Importa({"--osis", (tmp / "nt.xml").string(), "--out", (tmp / "datiNt").string()});
    EXPECT_EQ(osis.codice, 0) << osis.testo;
    EXPECT_NE(osis.testo.find("A chapter missing from the file, left empty: Mark 1\n"), std::string::npos)
        << osis.testo;
    EXPECT_NE(osis.testo.find("A verse has a second title: Acts 1:1.\n"), std::string::npos) << osis.testo;
    EXPECT_NE(osis.testo.find("A book missing from the file, without chapters: Luke\n"), std::string::npos)
        << osis.testo;

    // Book files named in Italian, the default.
    std::filesystem::create_directories(tmp / "testo");
    // The two "|...|" parts of this line are what the report counts as two titles for Genesis 1:1.
    testsupport::writeFile(tmp / "testo" / "Genesi.txt", "|Uno|In principio. |Due|\r\n");
    // Without --books the files are looked for under Italian names, so the missing file is
    // Esodo.txt, while the messages still name the book Genesis.
    const Esito testo =
        Importa({"--text", (tmp / "testo").string(), "--name", "Prova", "--out", (tmp / "datiProva").string()});
    EXPECT_EQ(testo.codice, 0) << testo.testo;
    EXPECT_NE(testo.testo.find("A verse has a second title: Genesis 1:1.\n"), std::string::npos) << testo.testo;
    EXPECT_NE(testo.testo.find("The book file " + (tmp / "testo").string() + "/Esodo.txt is missing.\n"),
              std::string::npos)
        << testo.testo;
}

TEST(QuorelImport, FailuresGiveAnExitCode)
{
    testsupport::TempDir tmp;
    // Code 2 is expected for command lines that cannot run: no arguments, no --out, both --osis
    // and --text, or a --language that is not a number.
    EXPECT_EQ(Importa({}).codice, 2);
    EXPECT_EQ(Importa({"--osis", "a.xml"}).codice, 2);
    EXPECT_EQ(Importa({"--osis", "a.xml", "--text", "b", "--out", "c"}).codice, 2);
    EXPECT_EQ(Importa({"--text", "b", "--language", "x", "--out", "c"}).codice, 2);
    // An input file that does not exist is a failure once running, so the code is 1, and the
    // report says so in the sentence checked below.
    const Esito mancante = Importa({"--osis", (tmp / "missing.xml").string(), "--out", (tmp / "dati").string()});
    EXPECT_EQ(mancante.codice, 1);
    EXPECT_NE(mancante.testo.find("A file could not be read: "), std::string::npos) << mancante.testo;
}
