/*
 * Tests TTabellaSinottica, a table of rows with four fields: the three Gospels (books 40 + column)
 * and a list of other references written as "book chapter:verse". A Gospel field can be marked
 * with a trailing 'x'. The helpers split fields on commas and parse each passage, so tests can
 * check the authored data, the start keys used to order sections, the up and down steps, the
 * handling of damaged files, and, when a KJV OSIS file is given, that every verse exists.
 */
#include "engine/libriosis.h"
#include "engine/sinottici.h"

#include "tests/engine/cartelladati.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// A load failure is recorded but does not stop the test; the caller still gets the table.
TTabellaSinottica Tabella()
{
    TTabellaSinottica tabella;
    EXPECT_TRUE(tabella.Carica(kCartellaDati));
    return tabella;
}

// std::getline yields nothing for an empty string and drops a trailing empty piece. So "" gives no
// parts, "a," gives {"a"}, and "a,,b" gives three parts.
std::vector<std::string> Dividi(const std::string& testo, char separatore)
{
    std::vector<std::string> parti;
    std::stringstream in(testo);
    std::string parte;
    while (std::getline(in, parte, separatore))
        parti.push_back(parte);
    return parti;
}

// One passage as book, first chapter:verse and last chapter:verse.
struct Passo {
    // The start is (capitolo, verso) and the end is (capitoloFine, versoFine); a single verse has
    // equal start and end.
    int libro, capitolo, verso, capitoloFine, versoFine;
};

// Reads the digits at `p` into `n` (at most six); false when there are none.
bool LeggiNumero(const std::string& testo, size_t& p, int& n)
{
    const size_t inizio = p;
    n = 0;
    // Reading at most six digits keeps n below 1,000,000, well within int.
    while (p < testo.size() && p - inizio < 6 && testo[p] >= '0' && testo[p] <= '9')
        n = n * 10 + (testo[p++] - '0');
    return p > inizio;
}

// Parses "c:v", "c:a-b" or "c:a-c2:b"; false on anything else.
bool LeggiPasso(int libro, const std::string& testo, Passo& passo)
{
    size_t p = 0;
    int capitolo = 0, verso = 0;
    if (!LeggiNumero(testo, p, capitolo) || p >= testo.size() || testo[p++] != ':' || !LeggiNumero(testo, p, verso))
        return false;
    // Trace for "8:34-9:1": 8 and 34 are read first. After '-' the number 9 is followed by ':', so
    // it becomes the end chapter and 1 the end verse. For "1:1-17" there is no second ':', so 17
    // is the end verse and the end chapter stays 1.
    passo = {libro, capitolo, verso, capitolo, verso};
    if (p == testo.size())
        return true;
    int fine = 0;
    if (testo[p++] != '-' || !LeggiNumero(testo, p, fine))
        return false;
    if (p < testo.size() && testo[p] == ':') {
        ++p;
        passo.capitoloFine = fine;
        if (!LeggiNumero(testo, p, fine))
            return false;
    }
    passo.versoFine = fine;
    // Anything left over, such as a mark 'x' that was not removed, makes the parse fail.
    return p == testo.size();
}

// Every passage of the table, with its row; fails the test on one that does not parse.
std::vector<std::pair<int, Passo>> Passi(const TTabellaSinottica& tabella)
{
    std::vector<std::pair<int, Passo>> passi;
    for (int r = 0; r < TTabellaSinottica::nRighe; ++r) {
        for (int g = 0; g < 3; ++g) {
            std::string campo = tabella.Campo(r, g);
            // The mark is dropped before parsing; an empty field gives no passages.
            if (TTabellaSinottica::Marcato(campo))
                campo.pop_back();
            for (const std::string& testo : Dividi(campo, ',')) {
                Passo passo{};
                EXPECT_TRUE(LeggiPasso(40 + g, testo, passo)) << "row " << r << ": " << testo;
                passi.emplace_back(r, passo);
            }
        }
        for (const std::string& voce : Dividi(tabella.Campo(r, 3), ',')) {
            const size_t spazio = voce.find(' ');
            // atoi reads the book number before the space, as in "13 2:1-15". An entry without a
            // space gets book 0, which fails the range check before LeggiPasso is called.
            const int libro = spazio == std::string::npos ? 0 : std::atoi(voce.c_str());
            Passo passo{};
            EXPECT_TRUE(libro >= 1 && libro <= 66 && LeggiPasso(libro, voce.substr(spazio + 1), passo))
                << "row " << r << ": " << voce;
            passi.emplace_back(r, passo);
        }
    }
    return passi;
}

TEST(TTabellaSinottica, StartKeys)
{
    const std::pair<const char*, const char*> casi[] = {
        {"1:1-17x", "01:01"}, {"16:24-28x", "16:24"},      {"8:34-9:1x", "08:34"},   {"4:23x", "04:23"},
        {"27:32", "27:32"},   {"6:12,6:20", "06:12,6:20"}, {"9:35-10:16x", "09:35"}, {"", ""},
    };
    for (const auto& [campo, chiave] : casi)
        EXPECT_EQ(TTabellaSinottica::ChiaveInizio(campo), chiave) << campo;
}

// The table as authored: the sample rows, the number of rows and of each Gospel's marks, marks
// only on single passages, no two marked fields of a Gospel at the same verse, Matthew and
// Mark marked in row order, every passage well formed and every section titled in both languages.
TEST(TTabellaSinottica, AuthoredTableKeepsItsInvariants)
{
    const TTabellaSinottica tabella = Tabella();
    const std::map<int, std::string> campioni = {
        {1, "1:1-17x;;3:23-34;13 2:1-15,8 4:18-22,13 3:10-19"},
        {2, ";;1:1-4x;"},
        {12, "3:1-6x;1:1-6x;3:1-6x;23 40:3-5,39 3:1"},
        {18, "1:1-16;;3:23-38x;13 3:17,13 2:1-15,8 4:18-22,13 1:24-27,13 1:1-4"},
        {29, "5:1-2x;;6:12,6:20;"},
        {69,
         "9:35-10:16x;3:13-19,6:6-11,6:34;6:13-16,9:1-5,10:1-12;4 27:17,11 22:17,43 4:35,43 "
         "1:42,54 5:18,46 9:14"},
        {134, "16:24-28x;8:34-9:1x;9:23-37x;43 12:25,19 62:12"},
        {267, ";16:9-20x;;43 20:11-23"},
    };
    // Each sample row's four fields, joined with ';', must match the authored text, and row 0 is
    // empty in every field.
    for (const auto& [riga, testo] : campioni) {
        std::string unita;
        for (int c = 0; c < 4; ++c)
            unita.append(c ? ";" : "").append(tabella.Campo(riga, c));
        EXPECT_EQ(unita, testo) << "row " << riga;
    }
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(tabella.Campo(0, c), "");

    const int attesi[3] = {166, 103, 158};
    for (int g = 0; g < 3; ++g) {
        int marcati = 0;
        std::string ultima;
        std::set<std::string> chiavi;
        for (int r = 1; r < TTabellaSinottica::nRighe; ++r) {
            const std::string campo = tabella.Campo(r, g);
            if (!TTabellaSinottica::Marcato(campo))
                continue;
            ++marcati;
            EXPECT_EQ(campo.find('x'), campo.size() - 1) << "row " << r;
            EXPECT_EQ(campo.find(','), std::string::npos) << "row " << r;
            const std::string chiave = TTabellaSinottica::ChiaveInizio(campo);
            // No two marked sections of one Gospel may share a start key.
            EXPECT_TRUE(chiavi.insert(chiave).second) << "gospel " << g << " row " << r;
            if (g < 2) {
                // Because keys are zero-padded, comparing them as strings follows chapter order.
                // For example, "08:34" sorts before "16:24", so Matthew's and Mark's marks must
                // rise row by row.
                EXPECT_GT(chiave, ultima) << "gospel " << g << " row " << r;
            }
            ultima = chiave;
        }
        EXPECT_EQ(marcati, attesi[g]) << "gospel " << g;
    }

    // Each passage's end must not come before its start, compared as (chapter, verse) pairs.
    for (const auto& [riga, passo] : Passi(tabella))
        EXPECT_LE(std::pair(passo.capitolo, passo.verso), std::pair(passo.capitoloFine, passo.versoFine))
            << "row " << riga;

    for (const char* lingua : {"qrlintit.txt", "qrlinten.txt"}) {
        std::ifstream in(std::filesystem::path(QUOREL_INSTALL_DIR) / "lang" / lingua);
        std::set<int> titoli;
        std::string riga;
        while (std::getline(in, riga)) {
            const int n = std::atoi(riga.c_str());
            const size_t tab = riga.find('\t');
            // Titles are lines numbered 8300 to 8567, one per row, with text after a tab. The set
            // counts distinct numbers, so each language file must title all 268.
            if (n >= 8300 && n <= 8567 && tab != std::string::npos && tab + 1 < riga.size())
                titoli.insert(n);
        }
        EXPECT_EQ(titoli.size(), 268u) << lingua;
    }
}

// Each Gospel's arrows follow that Gospel's own order, Luke's apart from the row order.
TEST(TTabellaSinottica, StepsFollowEachGospelsOrder)
{
    const TTabellaSinottica tabella = Tabella();
    struct Caso {
        int riga, vangelo;
        bool avanti;
        int attesa;
    } casi[] = {
        {18, 0, true, 7},  // "1:1-16" unmarked: the least marked key above "01:01"
        {134, 1, false, 133}, {134, 1, true, 135}, {1, 2, true, 19},  // Luke "3:23-34" to "4:1-13x"
        {1, 0, false, 1},                                             // nothing before Matthew 1:1: the section stays
        {267, 1, true, 267},                                          // nothing after Mark 16:9
        {0, 0, true, 1},  // an empty field goes to the Gospel's first marked section
    };
    // Passo(row, gospel, down) gives the row of the next or previous marked section in that
    // Gospel. It gives the row itself when there is none in that direction.
    for (const Caso& c : casi)
        EXPECT_EQ(tabella.Passo(c.riga, c.vangelo, c.avanti), c.attesa)
            << c.riga << " gospel " << c.vangelo << (c.avanti ? " down" : " up");
}

TEST(TTabellaSinottica, DamagedOrMissingTableIsEmptyAndSafe)
{
    testsupport::TempDir dir;
    const std::pair<const char*, std::string> casi[] = {
        {"missing", ""},
        {"short", "\n1:1-17x;;;\n"},
        {"field count", std::string(100, '\n').append("1:1;2:1\n").append(167, '\n')},
    };
    for (const auto& [nome, contenuto] : casi) {
        const std::filesystem::path cartella = dir / nome;
        std::filesystem::create_directories(cartella);
        if (!contenuto.empty())
            std::ofstream(cartella / "sinottici.txt") << contenuto;
        TTabellaSinottica tabella;
        // A failed load leaves the table empty: fields read as "" and a step returns its starting
        // row.
        EXPECT_FALSE(tabella.Carica(cartella)) << nome;
        EXPECT_EQ(tabella.Campo(100, 0), "") << nome;
        EXPECT_EQ(tabella.Passo(100, 0, true), 100) << nome;
    }
    TTabellaSinottica tabella = Tabella();
    EXPECT_EQ(tabella.Campo(-1, 0), "");
    EXPECT_EQ(tabella.Campo(268, 0), "");
    EXPECT_EQ(tabella.Campo(1, 4), "");
    // Rows past the end are clamped to the last row, as Limita(300) == 267 shows, so 999 steps
    // like 267.
    EXPECT_EQ(tabella.Passo(999, 1, false), tabella.Passo(267, 1, false));
    EXPECT_EQ(TTabellaSinottica::Limita(-5), 0);
    EXPECT_EQ(TTabellaSinottica::Limita(300), 267);
}

// Every passage starts and ends on a verse of the King James Version.
TEST(TTabellaSinottica, EveryPassageExistsInTheKingJamesVersion)
{
    const char* osis = std::getenv("QUOREL_KJV_OSIS");
    // This test runs only when QUOREL_KJV_OSIS names an OSIS file.
    if (osis == nullptr || *osis == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    std::ifstream in(osis, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::set<std::string> versi;
    const std::string segno = "<verse osisID=\"";
    // The value of every osisID attribute on a verse element is collected. Each search resumes
    // after the attribute name just found.
    for (size_t p = xml.find(segno); p != std::string::npos; p = xml.find(segno, p)) {
        p += segno.size();
        versi.insert(xml.substr(p, xml.find('"', p) - p));
    }
    // Fewer than 31000 ids means the file is not a whole Bible, and the test stops here.
    ASSERT_GT(versi.size(), 31000u);
    const auto id = [](int libro, int capitolo, int verso) {
        // Ids are built as IdOsis(book), chapter and verse joined by dots, to match the collected
        // values.
        return std::string(IdOsis(libro)) + "." + std::to_string(capitolo) + "." + std::to_string(verso);
    };
    for (const auto& [riga, passo] : Passi(Tabella())) {
        EXPECT_TRUE(versi.count(id(passo.libro, passo.capitolo, passo.verso)))
            << "row " << riga << " " << id(passo.libro, passo.capitolo, passo.verso);
        EXPECT_TRUE(versi.count(id(passo.libro, passo.capitoloFine, passo.versoFine)))
            << "row " << riga << " " << id(passo.libro, passo.capitoloFine, passo.versoFine);
    }
}

}  // namespace
