/*
 * Checks the export of a translation both by its output and by round trips. ConverteVersettoRTF
 * turns one verse's RTF into either the plain-text markup or OSIS XML, and NomeFileSicuro and
 * TestoXml make names and text fit a file name and an XML document. Prova backs a
 * SorgenteEsportazione with callbacks over an in-memory map of RTF verses, and EsportaTraduzione
 * writes it out. Reimporta and StessiDati then import the result again and compare its data files
 * byte for byte with an import of the original.
 */
#include "engine/esporta.h"
#include "engine/esportaversetto.h"
#include "engine/importaquorel.h"
#include "engine/libriosis.h"
#include "engine/nomilibri.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Letter test handed to the converter: ASCII letters and bytes from 192 up, except 215 and 247.
bool Lettera(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 192 && u != 215 && u != 247);
}

// The starting `contatore` picks the form. At -1 it gives plain text and stays -1; at a positive
// value it gives OSIS, numbers its paragraph milestones and is left at the last one opened.
std::string Converti(const std::string& rtf, int& contatore)
{
    return ConverteVersettoRTF(rtf, contatore, Lettera);
}

// A translation for the export: book positions 1 and 2 (or 40 and 47 of 73) with verses given as
// RTF documents, one chapter list per book.
struct Prova {
    std::map<int, std::vector<std::vector<std::string>>> libri;  // position -> chapters -> RTF verses
    SorgenteEsportazione sorgente;

    explicit Prova(int nLibri = LibriSenzaDeuterocanonici)
    {
        sorgente.nome = "Prova";
        sorgente.abbreviazione = "PRV";
        sorgente.lingua = 0;
        sorgente.nLibri = nLibri;
        // With 73 books a position goes through OrdineLibri73 to a book; with 66 the position is
        // the book itself.
        sorgente.libroDiPosizione = [nLibri](int p) {
            return nLibri == LibriConDeuterocanonici ? OrdineLibri73(p) : p;
        };
        // Each callback captures `this`, so a copy of a Prova would still read the original's map.
        // Only nCapitoli checks that a position exists; the others index with operator[], which
        // inserts a missing position.
        sorgente.nCapitoli = [this](int p) { return libri.contains(p) ? static_cast<int>(libri[p].size()) : 0; };
        // Chapters and verses arrive 1-based while the vectors are 0-based, hence c - 1 and v - 1.
        sorgente.nVersetti = [this](int p, int c) { return static_cast<int>(libri[p][c - 1].size()); };
        sorgente.rtfVersetto = [this](int p, int c, int v) { return libri[p][c - 1][v - 1]; };
        sorgente.nomeLibro = [](int libro) { return "Libro" + std::to_string(libro); };
        sorgente.letteraLingua = Lettera;
    }
};

EsitoImportazione Reimporta(const fs::path& ingresso, const fs::path& uscita, bool osis)
{
    OpzioniImportazione o = testsupport::opzioniProva(ingresso, uscita);
    return osis ? ImportaOSIS(o) : ImportaTesto(o);
}

// Compares the data files an import writes, and a file absent from both sides passes. ASSERT_EQ
// inside this void helper ends only the helper, so the calling test goes on.
void StessiDati(const fs::path& a, const fs::path& b)
{
    for (std::string_view nome : {"vincinl.bin", "quorel.bin", "quorel.ind", "puntegg.lst", "parole.lst", "parole.ind",
                                  "posti.bin", "nvoltep.bin", "titoli.bin", "nocc.ind"}) {
        ASSERT_EQ(fs::exists(a / nome), fs::exists(b / nome)) << nome;
        if (fs::exists(a / nome)) {
            EXPECT_EQ(testsupport::readFile(a / nome), testsupport::readFile(b / nome)) << nome;
        }
    }
}

}  // namespace

TEST(ConverteVersettoRTF, PlainTextForm)
{
    struct Caso {
        const char* rtf;
        const char* atteso;
    };
    // Plain-text marks: "$" goes before the first word of an italic span and "%" before its last,
    // both before a one-word span. A \par becomes "/" and \nuovopar\par becomes "//", while a
    // title becomes "|...|" with no "/" at the start or after it. Bold marks vanish, and escaped
    // braces and backslashes come back as themselves.
    const Caso casi[] = {
        {"{{\\fonttbl{\\f0 Times;}}In principio \\i1 Dio\\i0  cre\xF2.}", "In principio $%Dio cre\xF2."},
        {"{la \\i1 terra vuota\\i0 .}", "la $terra %vuota."},
        {"{l'\\i1 uomo-nuovo\\i0 , e}", "l'$%uomo-nuovo, e"},
        {"{over \\i1 God\x92s\\i0  heritage}", "over $%God\x92s heritage"},
        {"{\\par\\titolo1Creazione\\titolo0\\par In principio}", "|Creazione|In principio"},
        {"{Dio disse:\\par Sia la luce.\\par }", "Dio disse:/Sia la luce."},
        {"{\\par Primo\\nuovopar\\par secondo}", "Primo//secondo"},
        {"{a \\{b\\} c}", "a {b} c"},
        {"{my name \\\\nd JEHOVAH \\\\}", "my name \\nd JEHOVAH \\"},
        {"{\\b1 forte\\b0  debole}", "forte debole"},
        {"{\\i1 Dio.\\i0}", "$Dio."},
        {"{...}", "..."},
    };
    for (const Caso& c : casi) {
        int contatore = -1;
        EXPECT_EQ(Converti(c.rtf, contatore), c.atteso) << c.rtf;
        EXPECT_EQ(contatore, -1);
    }
}

TEST(ConverteVersettoRTF, OsisForm)
{
    struct Caso {
        const char* rtf;
        const char* atteso;
        int contatoreDopo;
    };
    // OSIS marks: & < > are escaped, and an italic span becomes a transChange of type added,
    // closed inside the verse if it runs past the end; an \i0 with no opening is dropped. Each
    // \par or \nuovopar closes paragraph `contatore` and opens the next, so in the title case
    // three breaks take it from 1 to 4.
    const Caso casi[] = {
        {"{a & b <c> \\i1 Dio\\i0  disse}", "a &amp; b &lt;c&gt; <transChange type=\"added\">Dio</transChange> disse",
         1},
        {"{Dio disse:\\par Sia.}", "Dio disse:<p eID=\"1\" /><p sID=\"2\" />Sia.", 2},
        // Special words that run over the verse's end, or that began in the verse before.
        {"{disse: \\i1 ma egli}", "disse: <transChange type=\"added\">ma egli</transChange>", 1},
        {"{lui\\i0 . E \\i1 poi\\i0  disse}", "lui. E <transChange type=\"added\">poi</transChange> disse", 1},
        {"{uno\\par \\par due}", "uno<p eID=\"1\" /><p sID=\"2\" /> due", 2},
        {"{my name \\\\nd \\{JEHOVAH\\}}", "my name \\nd {JEHOVAH}", 1},
        {"{\\par\\titolo1Creazione\\titolo0\\nuovopar\\par In principio}",
         "<p eID=\"1\" /><p sID=\"2\" /><head>Creazione</head><p eID=\"2\" /><p sID=\"3\" /><p eID=\"3\" /><p "
         "sID=\"4\" />"
         "In principio",
         4},
        // A title of two heading lines is two titles; added words over its line end close and open.
        {"{\\titolo1Uno\\par Due\\titolo0}", "<head>Uno</head><head>Due</head>", 1},
        {"{\\titolo1Uno \\i1 a\\par b\\i0  c\\\\par d\\titolo0}",
         "<head>Uno <transChange type=\"added\">a</transChange></head><head><transChange "
         "type=\"added\">b</transChange> c\\par d</head>",
         1},
    };
    for (const Caso& c : casi) {
        // Paragraph 1 counts as open from before the verse, so the first break closes eID 1.
        int contatore = 1;
        EXPECT_EQ(Converti(c.rtf, contatore), c.atteso) << c.rtf;
        EXPECT_EQ(contatore, c.contatoreDopo) << c.rtf;
    }
}

TEST(Esporta, NamesAndTextFromDataStayInTheirPlace)
{
    struct Caso {
        const char* nome;
        const char* atteso;
    };
    // Path separators and line ends become "_", and ".", ".." and the empty name get a leading
    // "_". High bytes are re-encoded as UTF-8 multi-byte sequences.
    const Caso nomi[] = {{"Giosu\xE8", "Giosu\xC3\xA8"},
                         {"../x", ".._x"},
                         {"a/b\\c", "a_b_c"},
                         {"..", "_.."},
                         {".", "_."},
                         {"", "_"},
                         {"a\nb", "a_b"}};
    for (const Caso& c : nomi)
        EXPECT_EQ(NomeFileSicuro(c.nome), c.atteso) << c.nome;

    // TestoXml escapes the four markup characters and drops control bytes but keeps the tab. It
    // writes high bytes as numeric references, and one with no mapping as "?".
    EXPECT_EQ(TestoXml("A & <B> \"C\"\x01\t"), "A &amp; &lt;B&gt; &quot;C&quot;\t");
    EXPECT_EQ(TestoXml("\xE8\x92\x81"), "&#232;&#8217;?");

    testsupport::TempDir tmp;
    Prova prova;
    // The folder is "Testo" plus the name made safe for a file name, while the OSIS title keeps
    // "../" and only escapes it for XML.
    prova.sorgente.nome = "../Pro&va \xE8\x92";
    prova.libri[1] = {{"{Uno.}"}};
    const EsitoEsportazione esito = EsportaTraduzione(prova.sorgente, FormaEsportazione::Osis, tmp.path(), 2026, {});
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(esito.cartella, tmp / "Testo.._Pro&va \xC3\xA8\xE2\x80\x99");
    EXPECT_EQ(esito.file.parent_path(), esito.cartella);
    EXPECT_EQ(testsupport::xmllint(esito.file), 0);
    EXPECT_NE(testsupport::readFile(esito.file).find("<title>../Pro&amp;va &#232;&#8217;</title>"), std::string::npos);
}

// Lines of text, imported; exported to plain text or OSIS and imported again: the same data.
TEST(Esporta, RoundTripThroughPlainTextAndOsis)
{
    testsupport::TempDir tmp;
    fs::create_directories(tmp / "testo");
    // Plain-text form of the source: one line per verse, a blank line between chapters, and
    // "|title|" and "/" as in the converter's marks.
    testsupport::writeFile(tmp / "testo" / "Libro1.txt",
                           "|Creazione|In principio Dio cre\xF2.\r\nE disse:/Sia la luce.\r\n.\r\n\r\nDIO vide.\r\n");
    testsupport::writeFile(tmp / "testo" / "Libro2.txt", "Poi parl\xF2.\r\n");
    // Imported straight from these lines, datiPrima is the reference that both exports must
    // reproduce.
    ASSERT_TRUE(Reimporta(tmp / "testo", tmp / "datiPrima", false).Scritta());

    Prova prova;
    // The same text as RTF verses; the "{...}" verse comes out as the "." line of the source, as
    // the expected file below shows.
    prova.libri[1] = {{"{{\\fonttbl{\\f0 Times;}}\\par\\titolo1Creazione\\titolo0\\par In principio Dio cre\xF2.}",
                       "{E disse:\\par Sia la luce.}", "{...}"},
                      {"{DIO vide.}"}};
    prova.libri[2] = {{"{Poi parl\xF2.}"}};

    const EsitoEsportazione testo = EsportaTraduzione(prova.sorgente, FormaEsportazione::Testo, tmp.path(), 2026, {});
    ASSERT_EQ(testo.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::readFile(testo.cartella / "Libro1.txt"),
              "|Creazione|In principio Dio cre\xF2.\r\nE disse:/Sia la luce.\r\n.\r\n\r\nDIO vide.\r\n");
    ASSERT_TRUE(Reimporta(testo.cartella, tmp / "datiTesto", false).Scritta());
    StessiDati(tmp / "datiPrima", tmp / "datiTesto");

    const EsitoEsportazione osis = EsportaTraduzione(prova.sorgente, FormaEsportazione::Osis, tmp.path(), 2026, {});
    ASSERT_EQ(osis.stato, CodiceEsportazione::Fatta);
    EXPECT_EQ(testsupport::xmllint(osis.file), 0);
    // The OSIS file goes through ImportaOSIS and must still give the same data files as the direct
    // import.
    ASSERT_TRUE(Reimporta(osis.file, tmp / "datiOsis", true).Scritta());
    StessiDati(tmp / "datiPrima", tmp / "datiOsis");
}

TEST(Esporta, TestamentsOf66And73Books)
{
    for (int libri : {LibriSenzaDeuterocanonici, LibriConDeuterocanonici}) {
        testsupport::TempDir tmp;
        Prova prova(libri);
        prova.libri[1] = {{"{Uno.}"}};
        // Text sits at the first and last positions. With 66 or 73 books alike, the last comes out
        // as Rev in a second testament div and the first as Gen.1.1.
        prova.libri[libri] = {{"{Ultimo.}"}};
        const EsitoEsportazione esito =
            EsportaTraduzione(prova.sorgente, FormaEsportazione::Osis, tmp.path(), 2026, {});
        ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
        EXPECT_EQ(testsupport::xmllint(esito.file), 0);
        const std::string xml = testsupport::readFile(esito.file);
        EXPECT_NE(xml.find("</div>\r\n<div type=\"testament\">\r\n<div type=\"book\" osisID=\"Rev\">"),
                  std::string::npos);
        EXPECT_NE(xml.find("<verse osisID=\"Gen.1.1\">Uno.</verse>"), std::string::npos);
    }
}

// A cancel keeps the chapters done, each file whole (the OSIS document closes what it opened) and
// names the last of them; a cancel in the word-to-root list keeps the whole text and no list.
TEST(Esporta, CancelKeepsTheChaptersDoneAndNamesTheLast)
{
    testsupport::TempDir tmp;
    Prova prova;
    prova.libri[1] = {{"{Uno.}"}, {"{Due.}"}};
    prova.libri[2] = {{"{Tre.}"}};
    // A callback returning 0 cancels. Even at its first call, chapter 1 of book 1 is already
    // written and finoA names it, and the OSIS file stays well formed and importable.
    const FunzioneProgresso annulla = [](int) { return 0; };

    const EsitoEsportazione osis =
        EsportaTraduzione(prova.sorgente, FormaEsportazione::Osis, tmp.path(), 2026, annulla);
    EXPECT_EQ(osis.stato, CodiceEsportazione::Annullata);
    EXPECT_EQ(osis.finoA, "Libro1 1");
    EXPECT_EQ(testsupport::xmllint(osis.file), 0);
    const std::string xml = testsupport::readFile(osis.file);
    EXPECT_NE(xml.find("<verse osisID=\"Gen.1.1\">Uno.</verse>"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Gen.2"), std::string::npos) << xml;
    ASSERT_TRUE(Reimporta(osis.file, tmp / "dalOsis", true).stato.ok());
    EXPECT_EQ(testsupport::readFile(tmp / "dalOsis" / "vincinl.bin").substr(0, 2), std::string("\1\0", 2));

    const EsitoEsportazione testo =
        EsportaTraduzione(prova.sorgente, FormaEsportazione::Testo, tmp.path(), 2026, annulla);
    EXPECT_EQ(testo.stato, CodiceEsportazione::Annullata);
    EXPECT_EQ(testo.finoA, "Libro1 1");
    EXPECT_EQ(testsupport::readFile(testo.cartella / "Libro1.txt"), "Uno.\r\n");
    EXPECT_FALSE(fs::exists(testo.cartella / "Libro2.txt"));

    prova.sorgente.nParole = 200;
    prova.sorgente.nRadici = 1;
    prova.sorgente.vocaro = [](int n) { return std::string("p").append(std::to_string(n)); };
    prova.sorgente.radiceDiVocaro = [](const std::string&) { return std::string(); };
    int passi = 0;
    // The first three calls go on and later ones cancel. All three chapters are written and the
    // cancel falls inside the 200-word list, so no list file is left and finoA is empty.
    const FunzioneProgresso annullaRadici = [&](int) { return ++passi <= 3 ? 1 : 0; };
    const EsitoEsportazione radici =
        EsportaTraduzione(prova.sorgente, FormaEsportazione::Testo, tmp / "radici", 2026, annullaRadici);
    EXPECT_EQ(radici.stato, CodiceEsportazione::Annullata);
    EXPECT_EQ(radici.finoA, "");
    EXPECT_EQ(testsupport::readFile(radici.cartella / "Libro1.txt"), "Uno.\r\n\r\nDue.\r\n");
    EXPECT_TRUE(fs::exists(radici.cartella / "Libro2.txt"));
    EXPECT_FALSE(fs::exists(radici.cartella / "Prova.parole_radici"));

    // A plain file where the folder should go makes the export fail with CartellaNonCreata.
    testsupport::writeFile(tmp / "file", "x");
    EXPECT_EQ(EsportaTraduzione(prova.sorgente, FormaEsportazione::Testo, tmp / "file", 2026, {}).stato,
              CodiceEsportazione::CartellaNonCreata);
}

TEST(Esporta, WordToRootList)
{
    testsupport::TempDir tmp;
    Prova prova;
    prova.libri[1] = {{"{Dio luce.}"}};
    prova.sorgente.nParole = 2;
    prova.sorgente.nRadici = 1;
    prova.sorgente.vocaro = [](int n) { return std::string(n == 1 ? "dio" : "luce"); };
    prova.sorgente.radiceDiVocaro = [](const std::string& p) {
        return p == "dio" ? std::string("dio") : std::string();
    };
    const EsitoEsportazione esito = EsportaTraduzione(prova.sorgente, FormaEsportazione::Testo, tmp.path(), 2026, {});
    ASSERT_EQ(esito.stato, CodiceEsportazione::Fatta);
    // The list has one line per word in the form "word=root", and a word with no root keeps an
    // empty right side.
    EXPECT_EQ(testsupport::readFile(esito.cartella / "Prova.parole_radici"), "dio=dio\r\nluce=\r\n");

    // With no roots no list is written, even though words remain. Removing the old file first lets
    // the check see only this run.
    prova.sorgente.nRadici = 0;
    fs::remove(esito.cartella / "Prova.parole_radici");
    EsportaTraduzione(prova.sorgente, FormaEsportazione::Testo, tmp.path(), 2026, {});
    EXPECT_FALSE(fs::exists(esito.cartella / "Prova.parole_radici"));
}
