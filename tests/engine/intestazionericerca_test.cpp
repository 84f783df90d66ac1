/*
 * Tests RiscriviIntestazione, which takes the RTF of a search result and rebuilds the heading
 * before its first paragraph break. The heading arrives as quoted expression, range and count, and
 * leaves as quoted description, " in " and range, a bold count and a singular or plural noun.
 * Table cases pass small hand-made documents behind a fixed prologue and compare whole strings.
 * The fixture then runs real searches over three generated translations and reads the rewritten
 * heading back through TRTFStream to check its text, fonts and bold runs. DatiIntestazione carries
 * everything the rewrite uses: font, size, description, language, switches and the interface
 * words.
 */
#include "engine/intestazionericerca.h"

#include <gtest/gtest.h>

#include "engine/espressione.h"
#include "engine/linguaggioricerca.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

namespace {

// Prologue of every hand-made document: a font table defining \f2, then text in \f2 at size 24.
// Each expectation prepends it unchanged, so the rewrite must leave it byte for byte.
const std::string Prologo = "{\\rtf1{\\fonttbl{\\f2\\fnil Arial;}}\\f2\\fs24 ";

// Base input for the table cases: rewriting is on and the nouns are the Italian ones the
// expectations spell. elencati and colpi are left unset, and the first test shows that the
// heading's own count is then printed.
DatiIntestazione Dati(const std::string& descrizione)
{
    DatiIntestazione d;
    d.fontNome = "Arial";
    d.riscrivere = true;
    d.fontDimensione = 10;
    d.descrizione = descrizione;
    d.in = "in";
    d.versetto = "versetto";
    d.versetti = "versetti";
    return d;
}

// The count's closing ':' or '.' is kept after the noun. 'versetto' is used only for a count of
// exactly 1, so 12, 21 and 0 all take 'versetti'.
TEST(IntestazioneRicerca, IntestazioniRiscritte)
{
    struct Caso {
        const char* intestazione;
        const char* descrizione;
        const char* attesa;
    };
    const Caso casi[] = {
        {"\"luce\"; Genesi 1:1-3:3; 12:", "luce",
         "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi 1:1-3:3\\b1  12\\b0  versetti:}"},
        {"\"luce\"; Genesi 1:1-3:3; 1:", "luce", "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi 1:1-3:3\\b1  1\\b0  versetto:}"},
        {"\"luce\"; Genesi 1:1-3:3; 21:", "luce",
         "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi 1:1-3:3\\b1  21\\b0  versetti:}"},
        {"\"nulla\"; Genesi; 0.", "nulla", "{\\f2\"}nulla{\\f2\"}{\\f2  in Genesi\\b1  0\\b0  versetti.}"},
        // Landmarks missing: the heading stays as the engine wrote it, its groups balanced.
        {"luce; Genesi; 3:", "luce", "luce; Genesi; 3:"},
        {"\"luce\"\\f2 Genesi 3:", "luce", "\"luce\"\\f2 Genesi 3:"},
    };
    for (const auto& c : casi) {
        // Two paragraph breaks and body text follow the heading, so each expectation also proves
        // that nothing past the heading is touched.
        const std::string documento = Prologo + c.intestazione + "\\par \\par testo}";
        EXPECT_EQ(RiscriviIntestazione(documento, Dati(c.descrizione)), Prologo + c.attesa + "\\par \\par testo}")
            << c.intestazione;
    }
}

// The count beside "verses" is the verses listed; the engine's count of hits, a verse once for each,
// follows as hits where it differs.
TEST(IntestazioneRicerca, ContaIVersettiElencati)
{
    struct Caso {
        long long elencati;
        const char* conteggio;
        const char* atteso;
    };
    // Worked cases: 280 listed against 310 counted prints 280 with '(310 occorrenze)'. 1 listed
    // against 2 takes the singular noun. 12 against 12 prints no hits. An elencati of -1 falls
    // back to the heading's 310, with no hits part.
    const Caso casi[] = {
        {280, "310:", "\\b1  280\\b0  versetti (310 occorrenze):}"},
        {1, "2:", "\\b1  1\\b0  versetto (2 occorrenze):}"},
        {12, "12:", "\\b1  12\\b0  versetti:}"},
        {0, "0.", "\\b1  0\\b0  versetti.}"},
        {-1, "310:", "\\b1  310\\b0  versetti:}"},
    };
    for (const auto& c : casi) {
        DatiIntestazione d = Dati("luce");
        d.elencati = c.elencati;
        d.colpi = "occorrenze";
        // The range 'Genesi' has no chapter or verse, so ' in Genesi' runs straight into the bold
        // count.
        const std::string documento = Prologo + "\"luce\"; Genesi; " + c.conteggio + "\\par \\par testo}";
        EXPECT_EQ(RiscriviIntestazione(documento, d),
                  Prologo + "{\\f2\"}luce{\\f2\"}{\\f2  in Genesi" + c.atteso + "\\par \\par testo}")
            << c.elencati;
    }
}

TEST(IntestazioneRicerca, SenzaTitoloNienteCambia)
{
    DatiIntestazione d = Dati("luce");
    // With riscrivere off, the document comes back unchanged, even though its heading is one the
    // other tests rewrite.
    d.riscrivere = false;
    const std::string documento = Prologo + "\"luce\"; Genesi; 3:\\par }";
    EXPECT_EQ(RiscriviIntestazione(documento, d), documento);
}

// Hebrew terms take the font code and size of the engine's own heading; Romanian words of the
// interface go in their font and back.
TEST(IntestazioneRicerca, FontDellaScrittura)
{
    // The \febraico group passed as the description is not what gets written: the engine's own
    // group {\f5\fs32 ab} is carried over. The \f2 the engine put after it is dropped, because
    // each quote group sets its own font.
    DatiIntestazione ebraico = Dati("{\\febraicoab}");
    ebraico.lingua = LinguaEbraico;
    const std::string documento = Prologo + "\"{\\f5\\fs32 ab}\\f2\"; Genesi; 3:\\par }";
    EXPECT_EQ(RiscriviIntestazione(documento, ebraico),
              Prologo + "{\\f2\"}{\\f5\\fs32 ab}{\\f2\"}{\\f2  in Genesi\\b1  3\\b0  versetti:}\\par }");

    // Here only 'in' switches, to \f6 and back to \f2, and one more space comes before it; the
    // range and count are as in the other cases.
    DatiIntestazione romeno = Dati("luce");
    romeno.romeno = true;
    EXPECT_EQ(RiscriviIntestazione(Prologo + "\"luce\"; Genesi; 3:\\par }", romeno),
              Prologo + "{\\f2\"}luce{\\f2\"}{\\f2\\f6   in\\f2  Genesi\\b1  3\\b0  versetti:}\\par }");
}

}  // namespace

namespace {

// A search in a translation of each script, its heading rewritten as the search dialog has it
// rewritten: the expression in the script's font between quotes in the text font, then the
// range, the bold count and its noun in the text font.
class IntestazioneScritture : public ::testing::Test {
protected:
    // Writes three translations into the temporary directory. The Latin one has one chapter of two
    // verses. The Greek one fills only book indices 39 and 42, the books 40 and 43 of the cases.
    // The Hebrew one has one verse of two tokens, each with its trailing text. CercaVersioni runs
    // after the writes so it finds all three.
    void SetUp() override
    {
        using testsupport::FixtureTranslation;
        FixtureTranslation latina{.name = "Latina"};
        latina.books = {{testsupport::chapter({"in principio luce.", "luce e luce."})}};
        testsupport::writeTranslation(dir / "datiLatina", latina);
        FixtureTranslation greco{.language = "greco", .name = "Greco"};
        greco.books.resize(43);
        greco.books[39] = {{testsupport::verse("biblos logoj.")}};
        greco.books[42] = {{testsupport::verse("en arch hn o logoj kai o logoj.")}};
        testsupport::writeTranslation(dir / "datiGreco", greco);
        FixtureTranslation ebraico{.language = "ebraico", .name = "Ebraico"};
        ebraico.books = {{{testsupport::FixtureVerse{.tokens = {{"b:r]a", " "}, {"w:h]a]re", "."}}}}}};
        testsupport::writeTranslation(dir / "datiEbraico", ebraico);
        testo.CercaVersioni(dir.path());
    }

    // Searches the way the dialog does, then rewrites the heading. The range runs from verse 1:1
    // of the first book to 200:200 of the last, past every verse written.
    std::string Intestazione(const std::string& traduzione, const std::string& espressione, int primo, int ultimo)
    {
        EXPECT_TRUE(testo.CambiaVersione(traduzione));
        testo.Formato.SetMultipleVolte(0);
        const std::string ambito = testo.LibroVersione(primo) + "1:1-" + testo.LibroVersione(ultimo) + "200:200";
        // Starts as a syntax error, so the check below passes only if Ricerca writes its outcome.
        EsitoRicerca stato = RicercaErrore::Sintassi;
        const std::string documento = testo.Ricerca(espressione, ambito, {}, stato);
        EXPECT_EQ(stato, RicercaErrore::Nessuno) << espressione;
        DatiIntestazione dati;
        dati.fontNome = testo.Formato.GetFontNome();
        dati.riscrivere = true;
        dati.lingua = testo.VersioneLingua();
        dati.fontDimensione = testo.Formato.FontDimensione();
        // The text lookup answers only code 3520, with 'or', and gives an empty string for
        // anything else.
        dati.descrizione = LinguaggioRicerca(dati.lingua).DescriviEspressione(espressione, [](int n) {
            return n == 3520 ? std::string("or") : std::string();
        });
        dati.in = "in";
        dati.versetto = "verse";
        dati.versetti = "verses";
        dati.colpi = "hits";
        // Taken from the search just run, so the bold count is the verses listed and the hits
        // follow it only where they differ.
        dati.elencati = static_cast<long long>(testo.VersettiElencati());
        return RiscriviIntestazione(documento, dati);
    }

    testsupport::TempDir dir;
    // Declared after dir, so the temporary directory exists before the engine is built with its
    // path.
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
};

}  // namespace

TEST_F(IntestazioneScritture, LaStessaIntestazioneInOgniScrittura)
{
    struct Caso {
        const char* traduzione;
        const char* espressione;
        int primo, ultimo;
        const char* font;  // of the expression
        const char* attesa;
    };
    // Worked counts: Latin 'luce' is in both verses, once and twice, so 2 verses (3 hits). Greek
    // 'logoj' is once in book 40 and twice in book 43, the same. The Hebrew word is in one verse
    // once, so no hits part.
    const Caso casi[] = {
        {"Latina", "luce", 1, 1, "Times New Roman", "\"luce\" in Genesi 1-2 2 verses (3 hits):"},
        {"Greco", "logoj", 40, 43, "Greek", "\"logoj\" in Matteo 1 - Giovanni 1 2 verses (3 hits):"},
        {"Ebraico", "w:h]a]re", 1, 1, "Vodevedu", "\"w:h]a]re\" in Genesi 1 1 verse:"},
    };
    for (const Caso& c : casi) {
        const std::string riscritta = Intestazione(c.traduzione, c.espressione, c.primo, c.ultimo);
        // The rewritten RTF is parsed back, so fonts and bold are checked as a reader sees them
        // rather than as bytes.
        TRTFStream letta;
        letta.SetTesto(riscritta);
        const platform::RtfDocument& d = letta.Documento();
        ASSERT_FALSE(d.paragraphs.empty());
        std::string intestazione;
        for (const platform::RtfRun& r : d.paragraphs[0].runs)
            intestazione += r.text;
        EXPECT_EQ(intestazione, c.attesa) << c.traduzione << "\n" << riscritta.substr(0, 600);
        for (const platform::RtfRun& r : d.paragraphs[0].runs) {
            // Every run that holds the expression must be in the script's font, and every other
            // run in Times New Roman, quotes included.
            const std::string font = d.font(r.format.font)->name;
            const bool espressione = r.text.find(c.espressione) != std::string::npos;
            EXPECT_EQ(font, espressione ? c.font : "Times New Roman") << c.traduzione << ": " << r.text;
            // The count alone is bold.
            EXPECT_EQ(r.format.bold, r.text == " 2" || r.text == " 1") << c.traduzione << ": " << r.text;
        }
    }
}
