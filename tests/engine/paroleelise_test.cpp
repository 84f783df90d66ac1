// A word typed with an apostrophe that the import ends a word at ("don't", "l'uomo") is found as
// the phrase of the pieces the import stored.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/espressione.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

namespace {

using testsupport::FixtureToken;
using testsupport::FixtureVerse;
using testsupport::rifLibro1;

FixtureVerse Versetto(std::initializer_list<const char*> parole)
{
    FixtureVerse v;
    for (const char* p : parole)
        v.tokens.push_back({p, " "});
    v.tokens.back().punctuation.assign(1, '.');
    return v;
}

struct CasoElise {
    const char* scritta;
    const char* pezzi;  // the same search with the stored pieces typed out; "" where the language cannot say it
    ElencoVersetti attesi;
};

void Verifica(TTesto& testo, std::initializer_list<CasoElise> casi)
{
    testo.Formato.SetMultipleVolte(1);
    for (const CasoElise& c : casi) {
        EsitoRicerca stato = RicercaErrore::Sintassi, statoPezzi = RicercaErrore::Sintassi;
        const ElencoVersetti colpi = testo.RicercaElenco(c.scritta, "", {}, stato);
        EXPECT_EQ(stato, RicercaErrore::Nessuno) << c.scritta;
        EXPECT_EQ(colpi, c.attesi) << c.scritta;
        if (*c.pezzi != '\0') {
            EXPECT_EQ(colpi, testo.RicercaElenco(c.pezzi, "", {}, statoPezzi)) << c.scritta;
        }
    }
}

TEST(ParoleElise, InglesePezziComeFrase)
{
    testsupport::TempDir dir;
    testsupport::FixtureTranslation t{.language = "inglese", .name = "Prova"};
    t.books.push_back(
        {{Versetto({"i", "don'", "t", "know"}), Versetto({"don'", "go", "t"}), Versetto({"the", "lord's", "house"}),
          Versetto({"don'", "t", "don'", "t"}), Versetto({"we", "can'", "t", "go"})}});
    testsupport::writeTranslation(dir / "datiProva", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Prova"));
    Verifica(
        testo,
        {
            {"don't", "[don' t]", rifLibro1(1, 1) + rifLibro1(1, 4) + rifLibro1(1, 4)},
            {"Don\x92T", "[don' t]", rifLibro1(1, 1) + rifLibro1(1, 4) + rifLibro1(1, 4)},
            {"don't|can't", "[don' t]|[can' t]", rifLibro1(1, 1) + rifLibro1(1, 4) + rifLibro1(1, 4) + rifLibro1(1, 5)},
            {"(don't|can't) go", "", rifLibro1(1, 5)},
            {"don't ~know", "[don' t] ~know", rifLibro1(1, 4) + rifLibro1(1, 4)},
            {"[i don't know]", "[i don' t know]", rifLibro1(1, 1)},
            {"[don't know]", "[don' t know]", rifLibro1(1, 1)},
            {"[don't:go]", "[don' t:go]", ""},
            // The "'s" of a possessive stays inside the word, as the import keeps it.
            {"lord's", "lord's", rifLibro1(1, 3)},
            {"don' t", "don' t", rifLibro1(1, 1) + rifLibro1(1, 2) + rifLibro1(1, 4) + rifLibro1(1, 4)},
        });
}

// A word in pieces as one alternative of a phrase's place: the place holds either all its pieces
// in a row or one of the other words, and a negated place is missing only when all its pieces are.
TEST(ParoleElise, PezziComeAlternativaInFrase)
{
    testsupport::TempDir dir;
    testsupport::FixtureTranslation t{.language = "inglese", .name = "Prova"};
    t.books.push_back({{Versetto({"a", "do", "it"}), Versetto({"a", "don'", "t", "go"}),
                        Versetto({"a", "don'", "go", "t"}), Versetto({"do", "don'", "t", "a"})}});
    testsupport::writeTranslation(dir / "datiProva", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Prova"));
    Verifica(testo,
             {
                 {"[a don't|do]", "", rifLibro1(1, 1) + rifLibro1(1, 2)},
                 {"[a do|don't]", "", rifLibro1(1, 1) + rifLibro1(1, 2)},
                 {"[don't|do a]", "", rifLibro1(1, 4)},
                 {"[a ~don't]", "", rifLibro1(1, 1) + rifLibro1(1, 3) + rifLibro1(1, 4)},
                 {"[a 1 don't|it]", "", rifLibro1(1, 1) + rifLibro1(1, 2)},
             });
}

TEST(ParoleElise, ItalianoArticoloElisoComeFrase)
{
    testsupport::TempDir dir;
    testsupport::FixtureTranslation t{.name = "Prova"};
    t.books.push_back({{Versetto({"beato", "l'", "uomo"}), Versetto({"l'", "altro", "uomo"}),
                        Versetto({"dell'", "uomo", "e", "l'", "uomo"})}});
    testsupport::writeTranslation(dir / "datiProva", t);
    TTesto testo{QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0};
    ASSERT_TRUE(testo.CambiaVersione("Prova"));
    Verifica(testo,
             {
                 {"l'uomo", "[l' uomo]", rifLibro1(1, 1) + rifLibro1(1, 3)},
                 {"L'uomo|dell'uomo", "[l' uomo]|[dell' uomo]", rifLibro1(1, 1) + rifLibro1(1, 3) + rifLibro1(1, 3)},
                 {"[e l'uomo]", "[e l' uomo]", rifLibro1(1, 3)},
                 {"l'altro", "[l' altro]", rifLibro1(1, 2)},
             });
}

// The contractions of Debian's World English Bible and what the King James Version holds with an
// apostrophe, each verse once.
TEST(ParoleElise, TraduzioniVere)
{
    struct Reale {
        const char* ambiente;
        const char* nome;
        const char* scritta;
        const char* pezzi;
        std::size_t versetti;
    };
    const Reale tabella[] = {
        {"QUOREL_WEB_OSIS", "World English Bible with Deuterocanon", "don't", "[don' t]", 1472},
        {"QUOREL_WEB_OSIS", "World English Bible with Deuterocanon", "Don\x92t", "[don' t]", 1472},
        {"QUOREL_WEB_OSIS", "World English Bible with Deuterocanon", "didn't", "[didn' t]", 859},
        {"QUOREL_WEB_OSIS", "World English Bible with Deuterocanon", "won't|can't", "[won' t]|[can' t]", 495},
        {"QUOREL_WEB_OSIS", "World English Bible with Deuterocanon", "[i don't know]", "[i don' t know]", 34},
        // A possessive stays one word.
        {"QUOREL_KJV_OSIS", "King James Version", "lord's", "lord's", 131},
    };
    for (const char* ambiente : {"QUOREL_KJV_OSIS", "QUOREL_WEB_OSIS"}) {
        const char* osis = std::getenv(ambiente);
        if (osis == nullptr || *osis == '\0') {
            std::cout << ambiente << " is not set: its rows are skipped\n";
            continue;
        }
        // The KJV is the run's one import; the WEB is imported here.
        testsupport::TempDir dir;
        std::filesystem::path cartella = dir.path();
        if (std::string(ambiente) == "QUOREL_KJV_OSIS")
            cartella = testsupport::cartellaKjv(osis, dir.path());
        else
            ASSERT_TRUE(testsupport::importaOsisKjv(osis, dir / "Dati"));
        ASSERT_FALSE(cartella.empty());
        TTesto testo{QUOREL_INSTALL_DIR, {cartella}, nullptr, 0};
        testo.Formato.SetMultipleVolte(0);
        for (const Reale& r : tabella) {
            if (std::string(r.ambiente) != ambiente)
                continue;
            ASSERT_TRUE(testo.CambiaVersione(r.nome)) << r.nome;
            EsitoRicerca stato = RicercaErrore::Sintassi, statoPezzi = RicercaErrore::Sintassi;
            const ElencoVersetti colpi = testo.RicercaElenco(r.scritta, "", {}, stato);
            EXPECT_EQ(stato, RicercaErrore::Nessuno) << r.scritta;
            EXPECT_EQ(colpi.size() / 3, r.versetti) << r.scritta;
            EXPECT_EQ(colpi, testo.RicercaElenco(r.pezzi, "", {}, statoPezzi)) << r.scritta;
        }
    }
}

}  // namespace
