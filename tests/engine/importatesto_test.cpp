/*
 * Tests the text importer end to end. Each case writes LibroN.txt book files into a temporary
 * folder, runs ImportaTesto through Importa, and compares the data folder it produces with one
 * that writeTranslation builds from a fixture of the expected books, chapters, verses and tokens.
 * StessiFileImportati compares the two folders by file names and bytes, so a missing file, an
 * extra file or any byte change fails the case. Other cases check the report lines, whether
 * anything is written at all, and the header and book table read back from nocc.ind and
 * vincinl.bin.
 */
#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::FixtureToken;
using testsupport::FixtureVerse;

namespace {

// Used both to name the files the tests write and as o.nomeLibro, so the importer looks for
// exactly the names the tests create.
std::string NomeLibro(int libro)
{
    return "Libro" + std::to_string(libro);
}

void ScriviLibro(const fs::path& cartella, int libro, std::string_view righe)
{
    fs::create_directories(cartella);
    testsupport::writeFile(cartella / (NomeLibro(libro) + ".txt"), righe);
}

// Builds the options by hand with lingua defaulting to 0; tests that pass another code also set
// the fixture's language from NomeLinguaImportazione of the same code, so the headers can match
// byte for byte.
EsitoImportazione Importa(const fs::path& ingresso, const fs::path& uscita, int lingua = 0)
{
    OpzioniImportazione o;
    o.ingresso = ingresso;
    o.uscita = uscita;
    o.nome = "Prova";
    o.codiceLingua = lingua;
    o.nomeLibro = NomeLibro;
    return ImportaTesto(o);
}

// Every file of the expected folder is in the imported one with the same bytes, and no other.
void StessiFileImportati(const fs::path& atteso, const fs::path& importato)
{
    std::vector<std::string> nomiAttesi;
    for (const auto& f : fs::directory_iterator(atteso))
        nomiAttesi.push_back(f.path().filename().string());
    std::vector<std::string> nomiImportati;
    for (const auto& f : fs::directory_iterator(importato))
        nomiImportati.push_back(f.path().filename().string());
    // Both lists are sorted because directory_iterator gives no fixed order; only then can the two
    // name lists be compared as equal.
    std::sort(nomiAttesi.begin(), nomiAttesi.end());
    std::sort(nomiImportati.begin(), nomiImportati.end());
    EXPECT_EQ(nomiImportati, nomiAttesi);
    for (const std::string& nome : nomiAttesi) {
        // Bytes are compared only for names present in both folders; a missing file has already
        // failed the name comparison above.
        if (fs::exists(importato / nome)) {
            EXPECT_EQ(testsupport::readFile(importato / nome), testsupport::readFile(atteso / nome)) << nome;
        }
    }
}

}  // namespace

TEST(ImportaTesto, TinyFolderGivesExactlyTheExpectedFiles)
{
    testsupport::TempDir tmp;
    // One file covers several rules: "|Creazione|" becomes the title of its verse, the lone "."
    // line adds an empty verse, the empty line closes chapter 1 so "DIO vide." opens chapter 2,
    // and the last line ends in a bare "\n".
    ScriviLibro(tmp / "testo", 1,
                "In principio Dio cre\xF2 il cielo.\r\n"
                "|Creazione|E la terra era $vuota%.\r\n"
                ".\r\n"
                "\r\n"
                "DIO vide.\n");
    ScriviLibro(tmp / "testo", 2, "Poi Dio parl\xF2.\r\n");
    // Books 3 to LibriSenzaDeuterocanonici get a file holding only a line break, and the fixture
    // expects each of them to be a book of one empty chapter.
    for (int libro = 3; libro <= LibriSenzaDeuterocanonici; ++libro)
        ScriviLibro(tmp / "testo", libro, "\r\n");

    testsupport::FixtureTranslation attesa;
    attesa.books.push_back(
        {testsupport::chapter({"In principio Dio cre\xF2 il cielo."}), testsupport::chapter({"DIO vide."})});
    attesa.books[0][0].push_back(testsupport::verse("E la terra era $vuota%.", "Creazione"));
    attesa.books[0][0].push_back(FixtureVerse{});
    attesa.books.push_back({testsupport::chapter({"Poi Dio parl\xF2."})});
    for (int libro = 3; libro <= LibriSenzaDeuterocanonici; ++libro)
        attesa.books.push_back({testsupport::FixtureChapter{}});
    testsupport::writeTranslation(tmp / "atteso", attesa);

    const EsitoImportazione esito = Importa(tmp / "testo", tmp / "datiProva");
    EXPECT_TRUE(esito.Scritta());
    StessiFileImportati(tmp / "atteso", tmp / "datiProva");
    EXPECT_TRUE(Dati::ControllaCartella(tmp / "datiProva").ok);
    ASSERT_EQ(esito.rapporto.size(), 1u);  // no parole_radici.txt
    EXPECT_EQ(esito.rapporto[0], RigaRapporto{TestoRapporto::NessunaRadice});
}

// One verse of text, imported, against the tokens expected (the verse and chapter end markers are
// added by the fixture builder).
TEST(ImportaTesto, WordsPunctuationAndCaseFlags)
{
    struct Caso {
        const char* riga;
        int lingua;
        std::vector<FixtureToken> token;
    };
    // Each line becomes the whole of book 1, and the fixture holds a single verse whose tokens
    // pair the lowercased word with its string.
    const Caso casi[] = {
        {"In principio Dio cre\xF2.", 0, {{"in", "\x01 "}, {"principio", " "}, {"dio", "\x01 "}, {"cre\xF2", "."}}},
        {"l'uomo $eterno%", 0, {{"l'", ""}, {"uomo", " "}, {"eterno", "$\x0A&"}}},
        {"\xABS\xEC\xBB disse", 0, {{"s\xEC", "\x05\xAB\x05\x01\xBB "}, {"disse", ""}}},
        {"un po' di", 0, {{"un", " "}, {"po'", " "}, {"di", ""}}},
        {"Ges\xF9-Cristo GES\xD9 AB-cd AB-Cd",
         0,
         {{"ges\xF9-cristo", "\x03 "}, {"ges\xF9", "\x02 "}, {"ab-cd", "\x02 "}, {"ab-cd", "\x06"}}},
        // Either apostrophe gives one word; capitals stop at it as at a hyphen.
        {"the LORD\x92s rod, lord's", 1, {{"the", " "}, {"lord's", "\x02 "}, {"rod", ", "}, {"lord's", ""}}},
        // Capitals no flag gives keep as many letters as one can: the first here.
        {"El-Beth-El El-elohe-Israel", 1, {{"el-beth-el", "\x03 "}, {"el-elohe-israel", "\x01"}}},
        {"Moses' rod", 1, {{"moses'", "\x01 "}, {"rod", ""}}},
        {"Moses'?", 1, {{"moses", "\x01'?"}}},
        {"Dio / disse", 0, {{"dio", "\x01\x10"}, {"disse", ""}}},
        {"ab|cd", 10, {{"ab", "|"}, {"cd", ""}}},
        {"lo[go]s [x] o'", 11, {{"logos", "\x07\x22\x08\x24 ["}, {"x", "] "}, {"o'", ""}}},
        {"x\x05y", 0, {{"x", " "}, {"y", ""}}},
    };
    for (const Caso& caso : casi) {
        // A fresh folder for each case, so every import writes into an empty place and the
        // comparison sees only this case's files.
        testsupport::TempDir tmp;
        ScriviLibro(tmp / "testo", 1, caso.riga);
        testsupport::FixtureTranslation attesa;
        attesa.language = NomeLinguaImportazione(caso.lingua);
        attesa.books.push_back({{FixtureVerse{caso.token}}});
        testsupport::writeTranslation(tmp / "atteso", attesa);

        const EsitoImportazione esito = Importa(tmp / "testo", tmp / "dati", caso.lingua);
        ASSERT_TRUE(esito.Scritta()) << caso.riga;
        SCOPED_TRACE(caso.riga);
        StessiFileImportati(tmp / "atteso", tmp / "dati");
    }
}

// A "$" or "%" between words opens the next word's string, and what follows it before that word
// still belongs to the word before; a "£" stays with the word before, and so does a "%" after the
// last word, while a "$" there is dropped. However the markers stand, every word keeps its own
// string and the next verse is read as it is.
TEST(ImportaTesto, MarkersBetweenWordsNeverShiftTheTokens)
{
    struct Caso {
        const char* riga;
        std::vector<FixtureToken> token;
    };
    const Caso casi[] = {
        {"the Father: $[but] he also\xA3.",
         {{"the", " "}, {"father", "\x01: ["}, {"but", "$] "}, {"he", " "}, {"also", "%."}}},
        {"Amen $. %", {{"amen", "\x01 . %"}}},
        {"Go \xA3(now) %, x", {{"go", "\x01 %("}, {"now", ") , "}, {"x", "%"}}},
        {"a $ $ (b) c", {{"a", "   ("}, {"b", "$$) "}, {"c", ""}}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.riga);
        testsupport::TempDir tmp;
        // The second line "Let that." is expected as a plain verse, which shows that no marker of
        // the first verse spills into it.
        ScriviLibro(tmp / "testo", 1, std::string(caso.riga) + "\nLet that.");
        testsupport::FixtureTranslation attesa;
        attesa.language = NomeLinguaImportazione(1);
        attesa.books.push_back({{FixtureVerse{caso.token}, testsupport::verse("Let that.")}});
        testsupport::writeTranslation(tmp / "atteso", attesa);

        ASSERT_TRUE(Importa(tmp / "testo", tmp / "dati", 1).Scritta());
        StessiFileImportati(tmp / "atteso", tmp / "dati");
    }
}

// A mark inside a word stores its place as one byte after 32: in a word longer than that byte can
// count it stands at the last place it can name, never as a NUL that would split puntegg.lst.
TEST(ImportaTesto, MarksDeepInsideAVeryLongWord)
{
    testsupport::TempDir tmp;
    // The marks fall at places 224 and 226 of the word; 224 + 32 = 256 no longer fits in a byte,
    // so both are expected as 0xFF.
    const std::string lunga(224, 'a');
    ScriviLibro(tmp / "testo", 1, "x " + lunga + "$bb%cc.");
    testsupport::FixtureTranslation attesa;
    attesa.books.push_back({{FixtureVerse{{{"x", " "}, {lunga + "bbcc", "\x09\xFF\x0A\xFF."}}}}});
    testsupport::writeTranslation(tmp / "atteso", attesa);

    ASSERT_TRUE(Importa(tmp / "testo", tmp / "dati").Scritta());
    StessiFileImportati(tmp / "atteso", tmp / "dati");
    // The folder must also pass the importer's own check, not just match the fixture.
    EXPECT_TRUE(Dati::ControllaCartella(tmp / "dati").ok);
}

TEST(ImportaTesto, EmptyVersesAndChapters)
{
    testsupport::TempDir tmp;
    // One "." line after a verse gives 12, two give one 11, three two 11.
    ScriviLibro(tmp / "testo", 1, "A.\n.\nB.\n.\n.\nC.\n.\n.\n.\nD.\n.\n\n\nE.");
    testsupport::FixtureTranslation attesa;
    // After "D." and its empty verse come two empty lines; each one closes a chapter, so the
    // second chapter is empty and "E." stands alone in the third.
    attesa.books.push_back({testsupport::chapter({"A.", "", "B.", "", "", "C.", "", "", "", "D.", ""}),
                            testsupport::FixtureChapter{}, testsupport::chapter({"E."})});
    testsupport::writeTranslation(tmp / "atteso", attesa);
    ASSERT_TRUE(Importa(tmp / "testo", tmp / "dati").Scritta());
    StessiFileImportati(tmp / "atteso", tmp / "dati");
}

TEST(ImportaTesto, ProblemsAreReportedAndLimitsRefused)
{
    struct Caso {
        const char* nome;
        std::string libro1;
        bool scritta;
        int rapporto;
    };
    // 256 chapters, and in the next string 256 verses in one chapter; each must stop the import.
    std::string capitoliTroppi;
    for (int c = 0; c < 256; ++c)
        capitoliTroppi += "Verbo.\n\n";
    std::string versettiTroppi;
    for (int v = 0; v < 256; ++v)
        versettiTroppi += "Verbo.\n";
    // The two title problems are only reported and the translation is still written; the other
    // four cases refuse the import.
    const Caso casi[] = {
        {"second title", "|Uno|Testo |Due| qui.\n", true, TestoRapporto::SecondoTitolo},
        {"open title", "|Uno Testo.\n", true, TestoRapporto::TitoloAperto},
        {"256 chapters", capitoliTroppi, false, TestoRapporto::CapitoliTroppi},
        {"256 verses", versettiTroppi, false, TestoRapporto::VersettiTroppi},
        {"empty book file", "", false, TestoRapporto::FileIlleggibile},
        {"no word at all", "...\n", false, TestoRapporto::NessunTesto},
    };
    for (const Caso& caso : casi) {
        testsupport::TempDir tmp;
        ScriviLibro(tmp / "testo", 1, caso.libro1);
        const EsitoImportazione esito = Importa(tmp / "testo", tmp / "dati");
        EXPECT_EQ(esito.Scritta(), caso.scritta) << caso.nome;
        EXPECT_TRUE(testsupport::haRigaRapporto(esito, caso.rapporto)) << caso.nome;
        // nocc.ind exists exactly when the import reports that it was written.
        EXPECT_EQ(fs::exists(tmp / "dati" / "nocc.ind"), caso.scritta) << caso.nome;
        EXPECT_TRUE(testsupport::haRigaRapporto(esito, TestoRapporto::FileLibroMancante))
            << caso.nome;  // books 2 to 66
    }
}

TEST(ImportaTesto, MoreThan65535VersesAreRefused)
{
    testsupport::TempDir tmp;
    std::string libro;
    // 200 chapters of 200 verses give 40,000 verses per book, and the two books together give
    // 80,000, past 65,535.
    for (int c = 0; c < 200; ++c) {
        for (int v = 0; v < 200; ++v)
            libro += "V.\n";
        libro += "\n";
    }
    ScriviLibro(tmp / "testo", 1, libro);
    ScriviLibro(tmp / "testo", 2, libro);
    const EsitoImportazione esito = Importa(tmp / "testo", tmp / "dati");
    EXPECT_FALSE(esito.Scritta());
    EXPECT_TRUE(testsupport::haRigaRapporto(esito, TestoRapporto::TestoTroppoLungo));
    // A refused import leaves no output folder at all, not even an empty one.
    EXPECT_FALSE(fs::exists(tmp / "dati"));
}

TEST(ImportaTesto, BookOf67MakesA73BookTranslation)
{
    testsupport::TempDir tmp;
    ScriviLibro(tmp / "testo", 1, "Uno.");
    // A file for book 67 alone is enough to raise the header to 73 books.
    ScriviLibro(tmp / "testo", 67, "Tobia.");
    const EsitoImportazione esito = Importa(tmp / "testo", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());
    const auto intestazione = Dati::AnalizzaIntestazione(testsupport::readFile(tmp / "dati" / "nocc.ind"));
    ASSERT_TRUE(intestazione);
    EXPECT_EQ(intestazione->nLibri, 73);
    const std::string vincinl = testsupport::readFile(tmp / "dati" / "vincinl.bin");
    // One byte for each of the 73 books plus two more; the books that were given are marked 1 and
    // the others 0.
    ASSERT_EQ(vincinl.size(), 73u + 2u);
    EXPECT_EQ(vincinl[0], 1);   // Genesis
    EXPECT_EQ(vincinl[16], 1);  // position 17: Tobit
    EXPECT_EQ(vincinl[18], 0);  // position 19: Esther, missing
}

TEST(ImportaTesto, RootsFromTheWordList)
{
    testsupport::TempDir tmp;
    ScriviLibro(tmp / "testo", 1, "Dio disse luce.");
    // Keys are matched without regard to case, and the first entry for a word wins: "DIO=dio" sets
    // the root of "dio" and the later "dio=altro" is dropped.
    testsupport::writeFile(tmp / "testo" / "parole_radici.txt", "DIO=dio\r\ndisse=dire\r\ndio=altro\r\n");
    const EsitoImportazione esito = Importa(tmp / "testo", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());

    testsupport::FixtureTranslation attesa;
    attesa.books.push_back({testsupport::chapter({"Dio disse luce."})});
    attesa.roots = {{"dio", "dio"}, {"disse", "dire"}};  // "luce" gets "*"
    testsupport::writeTranslation(tmp / "atteso", attesa);
    StessiFileImportati(tmp / "atteso", tmp / "dati");
    ASSERT_FALSE(esito.rapporto.empty());
    // The last report line gives the count of words without a root, then lists them.
    const RigaRapporto senza{TestoRapporto::ParoleSenzaRadice, "1", TestoRapporto::ParoleSenzaRadice2, ": luce."};
    EXPECT_EQ(esito.rapporto.back(), senza);
}
