/*
 * Runs the built quorel-export program on translations written to temporary folders, and checks
 * its exit codes, the lines it prints and the files it writes. Esporta hands its arguments, and an
 * optional shell prefix of variables, to EseguiStrumento with QUOREL_EXPORT as the program. Prova
 * builds an English translation of one book with one chapter, whose single verse each test reads
 * back in the exported files.
 */
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"
#include "tests/tools/eseguistrumento.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

testtools::Uscita Esporta(const std::vector<std::string>& argomenti, const std::string& ambiente = {})
{
    return testtools::EseguiStrumento(QUOREL_EXPORT, argomenti, ambiente);
}

testsupport::FixtureTranslation Prova(const std::string& nome)
{
    return {.books = {{testsupport::chapter({"In the beginning God created."})}}, .language = "inglese", .name = nome};
}

}  // namespace

TEST(QuorelExport, ExportsADataFolderAsTextAndAsOsis)
{
    testsupport::TempDir tmp;
    testsupport::writeTranslation(tmp / "dati" / "datiProva", Prova("Prova \xE8"));
    const fs::path cartella = tmp / "out" / "TestoProva \xC3\xA8";

    // The output folder is made inside --out and named "Testo" followed by the translation's name;
    // the stored name and the expected folder name spell its last character in different bytes.
    const testtools::Uscita testo = Esporta({"--data", (tmp / "dati" / "datiProva").string(), "--format", "text",
                                             "--books", "1", "--out", (tmp / "out").string()});
    ASSERT_EQ(testo.codice, 0);
    // On success the program prints only the path it wrote, on one line.
    EXPECT_EQ(testo.testo, cartella.string() + "\n");
    // The text form ends each verse's line with "\r\n".
    EXPECT_EQ(testsupport::readFile(cartella / "Genesis.txt"), "In the beginning God created.\r\n");

    // Here the options come in another order and the data path ends in '/'; the run still finds
    // the same data and writes one XML file, named after the translation, into the same folder.
    const testtools::Uscita osis = Esporta(
        {"--format", "osis", "--out", (tmp / "out").string(), "--data", (tmp / "dati" / "datiProva/").string()});
    ASSERT_EQ(osis.codice, 0);
    EXPECT_EQ(osis.testo, (cartella / "Prova \xC3\xA8.xml").string() + "\n");
    // Only the verse element is looked for, not the whole file.
    EXPECT_NE(testsupport::readFile(cartella / "Prova \xC3\xA8.xml")
                  .find("<verse osisID=\"Gen.1.1\">In the beginning God created.</verse>"),
              std::string::npos);
}

// A verse the plain-text form cannot hold is named in English, as the message is, while the book
// files are named in the book language asked for.
TEST(QuorelExport, NamesBooksInTheLanguageOfItsMessages)
{
    testsupport::TempDir tmp;
    testsupport::FixtureTranslation t = Prova("Prova");
    t.books.push_back({testsupport::chapter({"Ten x more."})});
    // The " / " punctuation on the second word of Exodus 1:1 is what the text form cannot hold;
    // the run still exits with 0, and the verse is named in its message.
    t.books[1][0][0].tokens[1].punctuation = " / ";
    testsupport::writeTranslation(tmp / "dati" / "datiProva", t);
    const testtools::Uscita testo =
        Esporta({"--data", (tmp / "dati" / "datiProva").string(), "--format", "text", "--out", (tmp / "out").string()});
    ASSERT_EQ(testo.codice, 0) << testo.testo;
    EXPECT_NE(testo.testo.find("quorel-export: Exodus 1:1: the text holds"), std::string::npos) << testo.testo;
    // Without --books the book file is named Esodo.txt, while --books 1 in the first test gave
    // Genesis.txt.
    EXPECT_TRUE(fs::exists(tmp / "out" / "TestoProva" / "Esodo.txt"));
}

TEST(QuorelExport, FailuresGiveAnExitCode)
{
    testsupport::TempDir tmp;
    testsupport::writeTranslation(tmp / "datiA", Prova("Prova"));
    testsupport::writeTranslation(tmp / "datiB", Prova("Prova"));
    testsupport::writeTranslation(tmp / "altro", Prova("Altro"));
    testsupport::writeFile(tmp / "file", "x");
    const std::string a = (tmp / "datiA").string();
    const std::string out = (tmp / "out").string();
    struct Caso {
        std::vector<std::string> argomenti;
        int codice;
    };
    // Code 2 is expected for command lines that cannot run: no arguments, no --format, an unknown
    // format, book language 9, or --out with no value. Code 1 is expected for failures once
    // running, such as a data folder that does not exist or an output path that is a plain file.
    const Caso casi[] = {
        {{}, 2},
        {{"--data", a, "--out", out}, 2},
        {{"--data", a, "--format", "pdf", "--out", out}, 2},
        {{"--data", a, "--format", "text", "--out", out, "--books", "9"}, 2},
        {{"--data", a, "--format", "text", "--out"}, 2},
        {{"--data", (tmp / "datiNessuna").string(), "--format", "text", "--out", out}, 1},
        {{"--data", (tmp / "altro").string(), "--format", "text", "--out", out}, 1},
        // datiA comes first in name order and would be exported in its place.
        {{"--data", (tmp / "datiB").string(), "--format", "text", "--out", out}, 1},
        {{"--data", a, "--format", "osis", "--out", (tmp / "file").string()}, 1},
    };
    for (const Caso& c : casi) {
        // PrintToString puts the failing case's arguments in the message.
        EXPECT_EQ(Esporta(c.argomenti).codice, c.codice) << testing::PrintToString(c.argomenti);
    }
    // Without book names every book file would have the same name.
    EXPECT_EQ(
        Esporta({"--data", a, "--format", "text", "--out", out}, "QUOREL_HOME='" + tmp.path().string() + "'").codice,
        1);
    // Every run above used the same --out and exited with a failure, so none of them may have left
    // that folder behind.
    EXPECT_FALSE(fs::exists(tmp / "out"));
}
