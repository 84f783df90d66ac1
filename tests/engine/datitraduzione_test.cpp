/*
 * Checks the translation-data code against byte-level expectations: the token and big-endian
 * number codecs, the rule for root name ends past 65535, header parsing and writing, and the
 * folder check ControllaCartella. Folders come from the writeTranslation fixture, whose exact file
 * bytes are pinned first. The check must accept those folders, then refuse each damaged copy with
 * an error that begins with the blamed file's name. LeggiTutto walks every table of an accepted
 * folder with bounds-checked reads, and random damage must end either in a refusal or in a folder
 * that this walk reads without failing.
 */
#include "engine/datitraduzione.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace testsupport;

namespace {

// Builds a byte string from small integers, each cast to char, so expected file contents with
// zeros and values above 127 can be written inline; Byte({}) gives an empty string.
std::string Byte(std::initializer_list<int> valori)
{
    std::string s;
    for (int v : valori)
        s += static_cast<char>(v);
    return s;
}

// Word numbers take two big-endian bytes and punctuation numbers one. A zero pair adds 65535 and a
// zero byte adds 255 before the real value is read, so 65536 becomes 00 00 00 01 and 511 becomes
// 00 00 01 (255 + 255 + 1). Each case is encoded, compared byte for byte, decoded again, and must
// consume the whole string.
TEST(Token, CodificaEDecodifica)
{
    struct Caso {
        std::uint32_t parola, punteggiatura;
        std::string byte;
    };
    const Caso casi[] = {
        {1, 1, Byte({0, 1, 1})},
        {65535, 255, Byte({0xFF, 0xFF, 0xFF})},
        {65536, 256, Byte({0, 0, 0, 1, 0, 1})},
        {131070, 510, Byte({0, 0, 0xFF, 0xFF, 0, 0xFF})},
        {131071, 511, Byte({0, 0, 0, 0, 0, 1, 0, 0, 1})},
        {256, 2, Byte({1, 0, 2})},
    };
    for (const Caso& c : casi) {
        std::string s;
        Dati::AggiungiToken(s, {c.parola, c.punteggiatura});
        EXPECT_EQ(s, c.byte) << c.parola << "/" << c.punteggiatura;
        std::size_t pos = 0;
        Dati::Token t;
        ASSERT_TRUE(Dati::LeggiToken(s, pos, t));
        EXPECT_EQ(pos, s.size());
        EXPECT_EQ(t.parola, c.parola);
        EXPECT_EQ(t.punteggiatura, c.punteggiatura);
    }
}

// Each string stops inside a token, some right after a zero escape with nothing behind it. A
// failed read must leave both the position and the token as they were, which the preset 7s show.
TEST(Token, TroncatoNonSiLegge)
{
    for (const std::string& s :
         {Byte({}), Byte({0}), Byte({0, 1}), Byte({0, 0, 0, 1}), Byte({0, 1, 0}), Byte({0, 0})}) {
        std::size_t pos = 0;
        Dati::Token t{7, 7};
        EXPECT_FALSE(Dati::LeggiToken(s, pos, t)) << s.size();
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(t.parola, 7u);
    }
}

// Aggiungi2 and Aggiungi3 append the high byte first; Leggi3 reads at offset 2, right after the
// two bytes of the first number.
TEST(Numeri, BigEndian)
{
    std::string s;
    Dati::Aggiungi2(s, 0x1234);
    Dati::Aggiungi3(s, 0xABCDEF);
    EXPECT_EQ(s, Byte({0x12, 0x34, 0xAB, 0xCD, 0xEF}));
    EXPECT_EQ(Dati::Leggi2(s, 0), 0x1234u);
    EXPECT_EQ(Dati::Leggi3(s, 2), 0xABCDEFu);
}

// These cases pin the rule for root name ends past 65535. From root 8001 on, a stored two-byte
// value below 32000 reads as value + 65536, so 100 means 65636 while 32000 stays 32000.
// ValoreFineRadice gives the value to store, or nullopt when no stored value reads back as the
// wanted end.
TEST(Radici, FineOltre64K)
{
    EXPECT_EQ(Dati::FineRadice(8000, 100), 100u);
    EXPECT_EQ(Dati::FineRadice(8001, 100), 65636u);
    EXPECT_EQ(Dati::FineRadice(8001, 32000), 32000u);
    EXPECT_EQ(Dati::ValoreFineRadice(8001, 65636), std::optional<std::uint32_t>(100));
    EXPECT_EQ(Dati::ValoreFineRadice(9000, 40000), std::optional<std::uint32_t>(40000));
    EXPECT_EQ(Dati::ValoreFineRadice(8000, 65536), std::nullopt);  // before root 8001 the rule cannot help
    // 97,536 would have to be stored as 32000, which reads back as 32000.
    EXPECT_EQ(Dati::ValoreFineRadice(9000, 65536 + 32000), std::nullopt);
    EXPECT_EQ(Dati::ValoreFineRadice(9000, 31999), std::nullopt);  // would be read as 97,535
}

// Header lines are words, roots, punctuation, language, name and an optional book count. \r\n, \n
// and a lone \r each end a line, and a last line without an end still counts. The cases show
// spaces trimmed, an empty root line read as -1 but a non-numeric word line as 0, language names
// matched regardless of case, an unknown language read as 255, a missing book line read as 66, a
// non-numeric book line read as 0, 200 books passed through, and fewer than five lines refused.
TEST(Intestazione, RegoleDelLettore)
{
    struct Caso {
        std::string testo;
        bool letta;
        int parole, radici, punteggiature, lingua, libri;
        std::string nome;
    };
    const Caso casi[] = {
        {"12\r\n0\r\n3\r\ninglese\r\nKing James\r\n", true, 12, 0, 3, 1, 66, "King James"},
        {"12\r\n4\r\n3\r\nitaliano\r\nNome\r\n73\r\n", true, 12, 4, 3, 0, 73, "Nome"},
        {" 12 \n\n3\nRomeno\n Nome \n", true, 12, -1, 3, 111, 66, "Nome"},
        {"x\r0\r3\rgreco \rN", true, 0, 0, 3, 101, 66, "N"},
        {"1\r\n0\r\n1\r\nklingon\r\nN\r\n200\r\n", true, 1, 0, 1, 255, 200, "N"},
        {"1\r\n0\r\n1\r\nDEZEDO\r\nN\r\nsei\r\n", true, 1, 0, 1, 111, 0, "N"},
        {"1\r\n0\r\n1\r\nitaliano\r\n", false, 0, 0, 0, 0, 0, ""},
    };
    for (const Caso& c : casi) {
        const auto i = Dati::AnalizzaIntestazione(c.testo);
        ASSERT_EQ(i.has_value(), c.letta) << c.testo;
        if (!i)
            continue;
        EXPECT_EQ(i->nParole, c.parole) << c.testo;
        EXPECT_EQ(i->nRadici, c.radici) << c.testo;
        EXPECT_EQ(i->nPunteggiature, c.punteggiature) << c.testo;
        EXPECT_EQ(i->codiceLingua, c.lingua) << c.testo;
        EXPECT_EQ(i->nLibri, c.libri) << c.testo;
        EXPECT_EQ(i->nome, c.nome) << c.testo;
    }
}

// The book line is written only when the count differs from 66, so a default header has five
// lines.
TEST(Intestazione, ScrittaComeLaImport)
{
    Dati::Intestazione i;
    i.nParole = 5;
    i.nRadici = 0;
    i.nPunteggiature = 2;
    i.lingua = std::string(Dati::NomeLingua(1));
    i.nome = "Prova";
    EXPECT_EQ(Dati::TestoIntestazione(i), "5\r\n0\r\n2\r\ninglese\r\nProva\r\n");
    i.nLibri = 73;
    EXPECT_EQ(Dati::TestoIntestazione(i), "5\r\n0\r\n2\r\ninglese\r\nProva\r\n73\r\n");
    // A line end in the name would push its rest to the next line, the number of books.
    i.nLibri = 66;
    i.nome = "Prova\r\n73";
    // Each of the two line-end characters becomes a space, hence the two spaces between Prova and
    // 73.
    EXPECT_EQ(Dati::TestoIntestazione(i), "5\r\n0\r\n2\r\ninglese\r\nProva  73\r\n");
    // Codes with no name give "sconosciuta"; CodiceLingua also maps a two-word name back to its
    // code.
    EXPECT_EQ(Dati::NomeLingua(42), "sconosciuta");
    EXPECT_EQ(Dati::NomeLingua(111), "romeno");
    EXPECT_EQ(Dati::CodiceLingua("ebraico traslitterato"), 10);
}

// The folder the builder writes, byte by byte, for a small text with a title, an empty verse and
// a word met twice in one verse.
TEST(Fixture, ByteDeiFile)
{
    TempDir tmp;
    const auto cartella = tmp / "datiProva";
    // One book of one chapter with three verses, the first titled "Luce" and the second empty; the
    // words come back sorted and lower-cased.
    const FixtureData d =
        writeTranslation(cartella, {.books = {{{verse("Dio vide, vide.", "Luce"), verse(""), verse("E fu.")}}}});

    EXPECT_EQ(d.words, (std::vector<std::string>{"dio", "e", "fu", "vide"}));
    EXPECT_EQ(d.punctuation,
              (std::vector<std::string>{Byte({5, 14, 5, 1, ' '}), ", ", Byte({'.', 13, 12}), Byte({1, ' '}),
                                        Byte({'.', 13, 13})}));
    // Four words, no roots, five punctuation strings; no book line is written because the count is
    // 66.
    EXPECT_EQ(readFile(cartella / "nocc.ind"), "4\r\n0\r\n5\r\nitaliano\r\nProva\r\n");
    // One chapter-count byte for each of the 66 books (1 for the first, 0 for the rest), then one
    // verse-count byte per chapter, here 3.
    std::string vincinl = Byte({1}) + std::string(65, '\0') + Byte({3});
    EXPECT_EQ(readFile(cartella / "vincinl.bin"), vincinl);
    // Five three-byte tokens, word then punctuation: dio/1, vide/2, vide/3, e/4, fu/5. The empty
    // verse adds no token.
    EXPECT_EQ(readFile(cartella / "quorel.bin"), Byte({0, 1, 1, 0, 4, 2, 0, 4, 3, 0, 2, 4, 0, 3, 5}));
    // One three-byte end offset into quorel.bin per verse: the empty second verse ends where the
    // first does, at 9.
    EXPECT_EQ(readFile(cartella / "quorel.ind"), Byte({0, 0, 9, 0, 0, 9, 0, 0, 15}));
    // Word texts run together with no separator; parole.ind holds the three-byte end offsets 3, 4,
    // 6, 10, so word w spans from the end of word w-1 to its own end.
    EXPECT_EQ(readFile(cartella / "parole.lst"), "dioefuvide");
    EXPECT_EQ(readFile(cartella / "parole.ind"), Byte({0, 0, 3, 0, 0, 4, 0, 0, 6, 0, 0, 10}));
    // Two-byte verse numbers for every occurrence, grouped by word: dio in 1, e in 3, fu in 3,
    // vide twice in 1. nvoltep.bin holds the running totals 1, 2, 3, 5 that split this list among
    // the words.
    EXPECT_EQ(readFile(cartella / "posti.bin"), Byte({0, 1, 0, 3, 0, 3, 0, 1, 0, 1}));
    EXPECT_EQ(readFile(cartella / "nvoltep.bin"), Byte({0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 5}));
    // One three-byte offset per verse, then the titles, each ending in NUL. The 10 is one past the
    // byte where "Luce" starts, right after the 9-byte table, and 0 marks a verse without a title.
    EXPECT_EQ(readFile(cartella / "titoli.bin"), Byte({0, 0, 10, 0, 0, 0, 0, 0, 0}) + "Luce" + Byte({0}));
    // Without roots, radici.lst is not written.
    EXPECT_FALSE(std::filesystem::exists(cartella / "radici.lst"));

    const auto esito = Dati::ControllaCartella(cartella);
    EXPECT_TRUE(esito.ok) << esito.errore;
    EXPECT_EQ(esito.nVersetti, 3);
    EXPECT_TRUE(esito.titoli);
}

// A run of empty verses leaves bytes in the punctuation after the word before it: one empty verse
// gives 13 12, two give 13 11, three give 13 11 11. The trailing pair after d yields the same
// string as the pair after b, and the list keeps each string once, hence three entries.
TEST(Fixture, MarcatoriDeiVersettiVuoti)
{
    TempDir tmp;
    const FixtureData d =
        writeTranslation(tmp / "dati", {.books = {{chapter({"a", "", "b", "", "", "c", "", "", "", "d", "", ""})}}});
    EXPECT_EQ(d.punctuation, (std::vector<std::string>{Byte({13, 12}), Byte({13, 11}), Byte({13, 11, 11})}));
    EXPECT_TRUE(Dati::ControllaCartella(tmp / "dati").ok);
}

// Words split at apostrophes and spaces and are stored lower-cased, the byte \xEC included; the $
// and % around eterno stay out of the word and show up in punctuation strings.
TEST(Fixture, CasoESpeciali)
{
    const FixtureVerse v = verse("l'uomo $eterno% DIO, \"S\xEC\"");
    ASSERT_EQ(v.tokens.size(), 5u);
    EXPECT_EQ(v.tokens[0].word, "l");
    EXPECT_EQ(v.tokens[0].punctuation, "'");
    EXPECT_EQ(v.tokens[2].word, "eterno");
    EXPECT_EQ(v.tokens[2].punctuation, Byte({'$', 10, 38, ' '}));
    EXPECT_EQ(v.tokens[3].punctuation, Byte({2, ',', ' ', '"'}));
    EXPECT_EQ(v.tokens[4].word, "s\xEC");
    EXPECT_EQ(v.tokens[4].punctuation, Byte({1, '"'}));
    // The second argument is the title, here empty; the marks before and after the first word both
    // land in its token's string.
    const FixtureVerse prima = verse("\"Va'", "");
    EXPECT_EQ(prima.tokens[0].punctuation, Byte({5, '"', 5, 1, '\''}));
}

// ama and amo map to root names that differ only in case, so they share one root, spelled as first
// given. cane has no root and gets root 1, "*".
TEST(Fixture, RadiciEInterlineare)
{
    TempDir tmp;
    const auto cartella = tmp / "datiR";
    const FixtureData d = writeTranslation(cartella,
                                           {.books = {{chapter({"ama amo", "cane"})}},
                                            .roots = {{"ama", "Amare"}, {"amo", "amare"}},
                                            .interlinear = {{2, "dog"}}});
    EXPECT_EQ(d.roots, (std::vector<std::string>{"*", "Amare"}));
    EXPECT_EQ(readFile(cartella / "radici.lst"), "*Amare");
    // Two-byte end offsets 1 and 6 into "*Amare".
    EXPECT_EQ(readFile(cartella / "radici.ind"), Byte({0, 1, 0, 6}));
    // Each word's root: ama 2, amo 2, cane 1.
    EXPECT_EQ(readFile(cartella / "pararad.bin"), Byte({0, 2, 0, 2, 0, 1}));
    // Words listed root by root, cane for root 1 then ama and amo for root 2; nvolter.bin's
    // running totals 1 and 3 split this list.
    EXPECT_EQ(readFile(cartella / "radapar.bin"), Byte({0, 3, 0, 1, 0, 2}));
    EXPECT_EQ(readFile(cartella / "nvolter.bin"), Byte({0, 1, 0, 3}));
    EXPECT_EQ(readFile(cartella / "interlin.ind"), Byte({0, 0, 0, 0, 0, 1}));
    const auto esito = Dati::ControllaCartella(cartella);
    EXPECT_TRUE(esito.ok) << esito.errore;
    EXPECT_EQ(esito.intestazione.nRadici, 2);
    EXPECT_TRUE(esito.interlineare) << esito.erroreInterlineare;
}

// 65537 distinct words in one verse of the second book push the last word number past 65535, and
// 73 books force a sixth header line.
TEST(Fixture, SettantatreLibriEParoleOltre64K)
{
    TempDir tmp;
    FixtureChapter capitolo;
    FixtureVerse lungo;
    for (int n = 0; n < 65537; ++n)
        lungo.tokens.push_back({std::to_string(100000 + n).insert(0, 1, 'w'), " "});
    capitolo.push_back(lungo);
    const FixtureData d = writeTranslation(tmp / "dati", {.books = {{}, {capitolo}}, .bookCount = 73});
    EXPECT_EQ(d.words.size(), 65537u);
    EXPECT_EQ(readFile(tmp / "dati" / "nocc.ind").substr(readFile(tmp / "dati" / "nocc.ind").size() - 4), "73\r\n");
    const std::string testo = readFile(tmp / "dati" / "quorel.bin");
    // The zero pair adds 65535 and 00 02 adds 2; the byte after it is the punctuation.
    EXPECT_EQ(testo.substr(testo.size() - 5, 4), Byte({0, 0, 0, 2}));  // word 65,537
    const auto esito = Dati::ControllaCartella(tmp / "dati");
    EXPECT_TRUE(esito.ok) << esito.errore;
    EXPECT_EQ(esito.intestazione.nLibri, 73);
}

TEST(Fixture, LimitiRifiutati)
{
    TempDir tmp;
    // vincinl.bin holds one verse-count byte per chapter, so 256 verses cannot be written; 67
    // books exceed the default count of 66.
    FixtureChapter troppi(256, verse("a"));
    EXPECT_THROW(writeTranslation(tmp / "d", {.books = {{troppi}}}), std::invalid_argument);
    EXPECT_THROW(writeTranslation(tmp / "d", {.books = std::vector<FixtureBook>(67)}), std::invalid_argument);
}

// Every kind of damage is refused, whatever file it hits.
TEST(ControllaCartella, CartelleDanneggiate)
{
    using Modifica = std::function<void(const std::filesystem::path&)>;
    // Each helper returns a change applied later to a fresh folder, so the lambdas capture their
    // arguments by value.
    auto tronca = [](std::string_view file, int togli) {
        return [=](const std::filesystem::path& c) {
            truncateFile(c / file, std::filesystem::file_size(c / file) - togli);
        };
    };
    auto scrivi = [](std::string_view file, std::string contenuto) {
        return [=](const std::filesystem::path& c) { writeFile(c / file, contenuto); };
    };
    // Reads the whole file, overwrites the byte at pos and writes it back.
    auto cambia = [](std::string_view file, std::size_t pos, int byte) {
        return [=](const std::filesystem::path& c) {
            std::string s = readFile(c / file);
            s[pos] = static_cast<char>(byte);
            writeFile(c / file, s);
        };
    };
    auto togli = [](std::string_view file) {
        return [=](const std::filesystem::path& c) { std::filesystem::remove(c / file); };
    };
    struct Caso {
        const char* nome;
        Modifica modifica;
        const char* file;
    };
    // The third field is the file the error must begin with. It is not always the damaged one: a
    // shortened data file is blamed on the index that points past its end, and a wrong count in
    // nocc.ind on the file it fails to match.
    const Caso casi[] = {
        {"nocc missing", togli("nocc.ind"), "nocc.ind"},
        {"four lines", scrivi("nocc.ind", "4\r\n2\r\n5\r\nitaliano\r\n"), "nocc.ind"},
        {"no words", scrivi("nocc.ind", "0\r\n2\r\n5\r\nitaliano\r\nP\r\n"), "nocc.ind"},
        {"roots not a number", scrivi("nocc.ind", "4\r\n\r\n5\r\nitaliano\r\nP\r\n"), "nocc.ind"},
        {"200 books", scrivi("nocc.ind", "4\r\n2\r\n5\r\nitaliano\r\nP\r\n200\r\n"), "nocc.ind"},
        {"words count too high", scrivi("nocc.ind", "5\r\n2\r\n5\r\nitaliano\r\nP\r\n"), "parole.ind"},
        {"punctuation count", scrivi("nocc.ind", "4\r\n2\r\n6\r\nitaliano\r\nP\r\n"), "puntegg.lst"},
        {"vincinl short", tronca("vincinl.bin", 1), "vincinl.bin"},
        {"vincinl long", scrivi("vincinl.bin", Byte({1}) + std::string(65, '\0') + Byte({3, 9})), "vincinl.bin"},
        {"quorel.ind short", tronca("quorel.ind", 3), "quorel.ind"},
        {"quorel.bin short", tronca("quorel.bin", 1), "quorel.ind"},
        {"quorel.bin too large to read",
         [](const std::filesystem::path& c) { truncateFile(c / "quorel.bin", 2 * Dati::Max3Byte + 1); }, "quorel.bin"},
        {"verse end backwards", cambia("quorel.ind", 5, 1), "quorel.ind"},
        {"token across verses", cambia("quorel.ind", 2, 10), "quorel.bin"},
        {"word number out of range", cambia("quorel.bin", 1, 9), "quorel.bin"},
        {"punctuation out of range", cambia("quorel.bin", 2, 9), "quorel.bin"},
        {"parole.ind short", tronca("parole.ind", 1), "parole.ind"},
        {"parole.lst short", tronca("parole.lst", 1), "parole.ind"},
        {"parole.ind backwards", cambia("parole.ind", 2, 200), "parole.ind"},
        {"puntegg without last NUL", tronca("puntegg.lst", 1), "puntegg.lst"},
        {"posti short", tronca("posti.bin", 2), "posti.bin"},
        {"posti verse 0", cambia("posti.bin", 1, 0), "posti.bin"},
        {"posti verse past the end", cambia("posti.bin", 1, 9), "posti.bin"},
        {"nvoltep wrong total", cambia("nvoltep.bin", 11, 4), "nvoltep.bin"},
        {"titoli short", tronca("titoli.bin", 7), "titoli.bin"},
        {"titoli offset past the end", cambia("titoli.bin", 2, 40), "titoli.bin"},
        {"titoli offset inside the table", cambia("titoli.bin", 2, 3), "titoli.bin"},
        {"root file missing", togli("nvolter.bin"), "nvolter.bin"},
        {"radici.lst short", tronca("radici.lst", 1), "radici.ind"},
        {"pararad root 0", cambia("pararad.bin", 1, 0), "pararad.bin"},
        {"pararad root past the end", cambia("pararad.bin", 1, 3), "pararad.bin"},
        {"radapar word past the end", cambia("radapar.bin", 1, 5), "radapar.bin"},
        {"nvolter wrong total", cambia("nvolter.bin", 3, 3), "nvolter.bin"},
    };
    for (const Caso& c : casi) {
        TempDir tmp;
        const auto cartella = tmp / "datiProva";
        // The same text as ByteDeiFile plus one root, so the byte positions in the cases hit known
        // values: quorel.ind byte 2 set to 10 moves the first verse end into the third token,
        // which spans bytes 9 to 11.
        writeTranslation(
            cartella,
            {.books = {{{verse("Dio vide, vide.", "Luce"), verse(""), verse("E fu.")}}}, .roots = {{"dio", "dio"}}});
        // The undamaged folder must pass first, so a refusal afterwards comes from the change.
        ASSERT_TRUE(Dati::ControllaCartella(cartella).ok) << c.nome;
        c.modifica(cartella);
        const auto esito = Dati::ControllaCartella(cartella);
        EXPECT_FALSE(esito.ok) << c.nome;
        // rfind from position 0 matches only at the start, so the error must begin with the file
        // name.
        EXPECT_EQ(esito.errore.rfind(c.file, 0), 0u) << c.nome << ": " << esito.errore;
    }
}

// A text long enough to be checked many tokens at a time: a bad word or punctuation number is
// refused at every place a token can stand, and the largest numbers are taken.
TEST(ControllaCartella, OgniTokenDelTestoControllato)
{
    TempDir tmp;
    const auto cartella = tmp / "dati";
    // 300 words, so that word numbers run past 255 and their high byte counts; the last word and
    // the last punctuation string stand among the tokens.
    FixtureChapter capitolo;
    for (int v = 0; v < 10; ++v) {
        FixtureVerse versetto;
        for (int w = 0; w < 30; ++w)
            versetto.tokens.push_back(
                {ParolaInLettere(v * 30 + w), w == 29 ? std::string(".") : std::string(v % 2 ? ", " : " ")});
        capitolo.push_back(versetto);
    }
    const FixtureData d = writeTranslation(cartella, {.books = {{capitolo}}});
    const auto nParole = static_cast<int>(d.words.size());
    const auto nPunteggiature = static_cast<int>(d.punctuation.size());
    // More than 256 words means valid word numbers use a high byte of 1.
    ASSERT_GT(nParole, 256);
    ASSERT_TRUE(Dati::ControllaCartella(cartella).ok);
    const std::string testo = readFile(cartella / "quorel.bin");
    // No number reaches an escape, so every token is exactly three bytes and stepping by 3 lands
    // on each token start.
    ASSERT_EQ(testo.size(), 3u * d.tokens);
    struct Danno {
        const char* nome;
        int parola;         // -1: unchanged
        int punteggiatura;  // -1: unchanged
    };
    // With 300 words the third damage writes 512: high byte 2 against the last word's 1, low byte
    // 0. The zero values count as escapes, which add 65535 or 255 and pull the following bytes
    // into the token; each damage is expected to be refused.
    const Danno danni[] = {
        {"word 0", 0, -1},
        {"word past the last", nParole + 1, -1},
        {"high byte past the last word's", (nParole / 256 + 1) * 256, -1},
        {"punctuation 0", -1, 0},
        {"punctuation past the last", -1, nPunteggiature + 1},
    };
    for (std::size_t pos = 0; pos < testo.size(); pos += 3) {
        for (const Danno& danno : danni) {
            // Each damage starts from the undamaged text, so only one token is wrong at a time.
            std::string danneggiato = testo;
            if (danno.parola >= 0) {
                danneggiato[pos] = static_cast<char>(danno.parola >> 8);
                danneggiato[pos + 1] = static_cast<char>(danno.parola & 0xFF);
            }
            if (danno.punteggiatura >= 0)
                danneggiato[pos + 2] = static_cast<char>(danno.punteggiatura);
            writeFile(cartella / "quorel.bin", danneggiato);
            const auto esito = Dati::ControllaCartella(cartella);
            EXPECT_FALSE(esito.ok) << danno.nome << " at byte " << pos;
            if (!esito.ok) {
                EXPECT_EQ(esito.errore.rfind("quorel.bin", 0), 0u)
                    << danno.nome << " at " << pos << ": " << esito.errore;
            }
        }
    }
    // Every token gets the largest valid word and punctuation numbers at once, so a bound that is
    // off by one would refuse this text.
    std::string estremi = testo;
    for (std::size_t pos = 0; pos < estremi.size(); pos += 3) {
        estremi[pos] = static_cast<char>(nParole >> 8);
        estremi[pos + 1] = static_cast<char>(nParole & 0xFF);
        estremi[pos + 2] = static_cast<char>(nPunteggiature);
    }
    writeFile(cartella / "quorel.bin", estremi);
    const auto esito = Dati::ControllaCartella(cartella);
    EXPECT_TRUE(esito.ok) << esito.errore;
}

TEST(ControllaCartella, NomiDeiFileSenzaRiguardoAlleMaiuscole)
{
    TempDir tmp;
    const auto cartella = tmp / "DatiProva";
    writeTranslation(cartella, {.books = {{chapter({"In principio."})}}});
    // Files renamed to other letter cases must still be found.
    std::filesystem::rename(cartella / "nocc.ind", cartella / "NOCC.IND");
    std::filesystem::rename(cartella / "quorel.bin", cartella / "Quorel.Bin");
    EXPECT_TRUE(Dati::ControllaCartella(cartella).ok);
}

TEST(ControllaCartella, InterlineareDanneggiatoNonFermaLaTraduzione)
{
    TempDir tmp;
    const auto cartella = tmp / "dati";
    // Interlinear text only for verses 1 and 3.
    writeTranslation(cartella, {.books = {{chapter({"a", "b", "c"})}}, .interlinear = {{1, "x"}, {3, "yz"}}});
    ASSERT_TRUE(Dati::ControllaCartella(cartella).interlineare);
    // Three offsets 1, 0, 9 for three verses: only the interlinear part is refused, and the
    // translation stays ok.
    writeFile(cartella / "interlin.ind", Byte({0, 0, 1, 0, 0, 0, 0, 0, 9}));
    auto esito = Dati::ControllaCartella(cartella);
    EXPECT_TRUE(esito.ok);
    EXPECT_FALSE(esito.interlineare);
    // Six bytes cover two of the three verses; the interlinear error must name interlin.ind.
    truncateFile(cartella / "interlin.ind", 6);
    esito = Dati::ControllaCartella(cartella);
    EXPECT_TRUE(esito.ok);
    EXPECT_FALSE(esito.interlineare);
    EXPECT_NE(esito.erroreInterlineare.find("interlin.ind"), std::string::npos);
}

}  // namespace

// A folder the check accepts can be read everywhere the readers go without leaving its files:
// random damage to a fixture is either refused or harmless. The walk below uses at(), which throws
// instead of reading out of range.
void LeggiTutto(const std::filesystem::path& c, const Dati::EsitoControllo& esito)
{
    // n3 and n2 read big-endian numbers through at(), so any offset past a file throws
    // std::out_of_range, which the caller's ASSERT_NO_THROW catches.
    auto f = [&](const char* nome) { return readFile(c / nome); };
    auto n3 = [](const std::string& s, std::size_t i) {
        return static_cast<unsigned char>(s.at(i)) * 65536u + static_cast<unsigned char>(s.at(i + 1)) * 256u +
            static_cast<unsigned char>(s.at(i + 2));
    };
    auto n2 = [](const std::string& s, std::size_t i) {
        return static_cast<unsigned char>(s.at(i)) * 256u + static_cast<unsigned char>(s.at(i + 1));
    };
    const auto& h = esito.intestazione;
    const std::string vincinl = f("vincinl.bin"), bin = f("quorel.bin"), ind = f("quorel.ind");
    const std::string lst = f("parole.lst"), pind = f("parole.ind"), posti = f("posti.bin"), nvoltep = f("nvoltep.bin");
    int versetti = 0;
    // The verse-count bytes follow the nLibri chapter-count bytes; the nCapitoli of them must sum
    // to the checked verse total.
    for (std::size_t k = h.nLibri; k < static_cast<std::size_t>(h.nLibri + esito.nCapitoli); ++k)
        versetti += static_cast<unsigned char>(vincinl.at(k));
    ASSERT_EQ(versetti, esito.nVersetti);
    std::size_t inizio = 0;
    for (int v = 0; v < esito.nVersetti; ++v) {
        // Each verse's tokens run from the previous verse's end to its own, both taken from
        // quorel.ind.
        const std::size_t fine = n3(ind, 3u * v);
        ASSERT_LE(fine, bin.size());
        for (std::size_t pos = inizio; pos < fine;) {
            unsigned parola = 0;
            // The same escapes as LeggiToken: each zero pair adds 65535 and each zero byte 255,
            // and an escape must leave room inside the verse.
            while (n2(bin, pos) == 0) {
                parola += 65535;
                pos += 2;
                ASSERT_LT(pos, fine);
            }
            parola += n2(bin, pos);
            pos += 2;
            unsigned p = 0;
            while (bin.at(pos) == 0) {
                p += 255;
                ++pos;
                ASSERT_LT(pos, fine);
            }
            p += static_cast<unsigned char>(bin.at(pos++));
            ASSERT_LE(pos, fine);
            ASSERT_GE(parola, 1u);
            ASSERT_LE(parola, static_cast<unsigned>(h.nParole));
            ASSERT_LE(p, static_cast<unsigned>(h.nPunteggiature));
            // Word w's text runs from word w-1's end (0 for the first word) to its own end in
            // parole.ind.
            const std::size_t da = parola == 1 ? 0 : n3(pind, 3u * (parola - 2));
            ASSERT_LE(da, n3(pind, 3u * (parola - 1)));
            ASSERT_LE(n3(pind, 3u * (parola - 1)), lst.size());
        }
        inizio = fine;
    }
    for (int w = 1; w <= h.nParole; ++w) {
        // nvoltep's running totals give word w's slice of posti.bin; each entry must name a verse
        // from 1 to nVersetti.
        for (unsigned k = w == 1 ? 0 : n3(nvoltep, 3u * (w - 2)); k < n3(nvoltep, 3u * (w - 1)); ++k) {
            const unsigned v = n2(posti, 2u * k);
            ASSERT_GE(v, 1u);
            ASSERT_LE(v, static_cast<unsigned>(esito.nVersetti));
        }
    }
    if (esito.titoli) {
        const std::string titoli = f("titoli.bin");
        for (int v = 0; v < esito.nVersetti; ++v) {
            const unsigned o = n3(titoli, 3u * v);
            if (o != 0) {
                // A stored offset is one past the title start, so o-1 is its index, and the title
                // needs a closing NUL.
                ASSERT_NE(titoli.find('\0', o - 1), std::string::npos);
            }
        }
    }
    if (h.nRadici > 0) {
        const std::string rlst = f("radici.lst"), rind = f("radici.ind"), pararad = f("pararad.bin");
        const std::string radapar = f("radapar.bin"), nvolter = f("nvolter.bin");
        for (int r = 1; r <= h.nRadici; ++r) {
            // Root ends go through FineRadice, so ends past 65535 are read as the engine reads
            // them.
            const unsigned da = r == 1 ? 0 : Dati::FineRadice(r - 1, n2(rind, 2u * (r - 2)));
            const unsigned a = Dati::FineRadice(r, n2(rind, 2u * (r - 1)));
            ASSERT_LE(da, a);
            ASSERT_LE(a, rlst.size());
            for (unsigned k = r == 1 ? 0 : n2(nvolter, 2u * (r - 2)); k < n2(nvolter, 2u * (r - 1)); ++k) {
                const unsigned w = n2(radapar, 2u * k);
                ASSERT_GE(w, 1u);
                ASSERT_LE(w, static_cast<unsigned>(h.nParole));
            }
        }
        for (int w = 0; w < h.nParole; ++w) {
            // Every word needs a root from 1 to nRadici, the "*" root included.
            const unsigned r = n2(pararad, 2u * w);
            ASSERT_GE(r, 1u);
            ASSERT_LE(r, static_cast<unsigned>(h.nRadici));
        }
    }
}

TEST(ControllaCartella, DanniACasoRifiutatiOInnocui)
{
    TempDir tmp;
    const auto cartella = tmp / "dati";
    // One book of two chapters with an empty verse, a title, a $...% word, a byte above 127 and
    // two words sharing a root, so every file the check reads is present.
    writeTranslation(cartella,
                     {.books = {{chapter({"In principio Dio cre\xF2.", "", "E la terra, era."}),
                                 {verse("Il $vuoto% era.", "Titolo"), verse("Ama amo.")}}},
                      .roots = {{"ama", "amare"}, {"amo", "amare"}}});
    // The originals let each trial damage one file and then restore it, so the next trial starts
    // from a clean folder.
    std::vector<std::pair<std::string, std::string>> originali;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        originali.emplace_back(voce.path().filename().string(), readFile(voce.path()));
    // A fixed seed makes a failing trial repeatable by its number.
    std::mt19937 caso(12345);
    int accettati = 0;
    for (int prova = 0; prova < 600; ++prova) {
        const auto& [nome, contenuto] = originali[caso() % originali.size()];
        std::string danneggiato = contenuto;
        // Three kinds of damage: one byte overwritten (with zero one time in four), a cut to a
        // random shorter length, so a non-empty file loses at least one byte, or one byte
        // appended.
        switch (caso() % 3) {
        case 0:
            if (!danneggiato.empty())
                danneggiato[caso() % danneggiato.size()] = static_cast<char>(caso() % 4 == 0 ? 0 : caso());
            break;
        case 1:
            danneggiato.resize(danneggiato.empty() ? 0 : caso() % danneggiato.size());
            break;
        default:
            danneggiato += static_cast<char>(caso());
        }
        writeFile(cartella / nome, danneggiato);
        const auto esito = Dati::ControllaCartella(cartella);
        // Damage that the check still accepts must be harmless: the full walk runs with no read
        // past any file.
        if (esito.ok) {
            ++accettati;
            ASSERT_NO_THROW(LeggiTutto(cartella, esito)) << nome << " prova " << prova;
            // A failing ASSERT inside LeggiTutto only returns from that function, so the fatal
            // failure is checked here and the trial named.
            if (HasFatalFailure())
                FAIL() << nome << " prova " << prova;
        }
        writeFile(cartella / nome, contenuto);
    }
    // More than 50 accepted trials show the walk ran often, not only the refusals.
    EXPECT_GT(accettati, 50);
}
