#include "engine/sessione.h"

#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using testsupport::chapter;

// Two translations whose first verse differs in one word, so that a search or a rendering tells
// which one it ran on.
class Sessioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::writeTranslation(dir / "datiA",
                                      {.books = {{chapter({"In principio luce.", "E acqua."})}}, .name = "A"});
        testsupport::writeTranslation(dir / "datiB",
                                      {.books = {{chapter({"In principio tenebre.", "E terra."})}}, .name = "B"});
        motore = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nullptr, 0);
        ASSERT_TRUE(motore->CambiaVersione("A"));
    }

    std::string Corrente() const { return motore->VersioneNome(motore->VersioneAttuale()); }
    int Colpi(const std::string& parola)
    {
        EsitoRicerca stato;
        return static_cast<int>(motore->RicercaElenco(parola, "", {}, stato).size() / 3);
    }

    testsupport::TempDir dir;
    std::unique_ptr<TTesto> motore;  // made once SetUp has written the translations
};

TEST_F(Sessioni, SwitchesForTheWorkAndRestoresTranslationAndOptions)
{
    motore->Formato.SetMultipleVolte(1);
    {
        SessioneMotore sessione(*motore, "B");
        ASSERT_TRUE(sessione.Aperta());
        sessione.Formato().SetMultipleVolte(0);
        EXPECT_EQ(Corrente(), "B");
        EXPECT_EQ(Colpi("tenebre"), 1);
        EXPECT_EQ(Colpi("luce"), 0);
    }
    EXPECT_EQ(Corrente(), "A");
    EXPECT_EQ(motore->Formato.MultipleVolte(), 1);
    EXPECT_EQ(Colpi("luce"), 1);
}

TEST_F(Sessioni, AnUnknownTranslationLeavesTheCurrentOne)
{
    SessioneMotore sessione(*motore, "Nessuna");
    EXPECT_FALSE(sessione.Aperta());
    EXPECT_EQ(Corrente(), "A");
}

TEST_F(Sessioni, RestoresAlsoWhenTheWorkThrows)
{
    motore->Formato.SetMultipleVolte(1);
    EXPECT_THROW(
        {
            SessioneMotore sessione(*motore, "B");
            sessione.Formato().SetMultipleVolte(0);
            throw std::runtime_error("interrotto");
        },
        std::runtime_error);
    EXPECT_EQ(Corrente(), "A");
    EXPECT_EQ(motore->Formato.MultipleVolte(), 1);
}

// Two windows working in turn, one inside the other's work: each finds its own text and leaves
// the other's translation as it found it.
TEST_F(Sessioni, NestedSessionsOnTwoTranslationsRestoreInTurn)
{
    SessioneMotore a(*motore, "A");
    {
        SessioneMotore b(*motore, "B");
        EXPECT_NE(motore->Brano("Gen 1:1").find("tenebre"), std::string::npos);
        {
            SessioneMotore ancoraA(*motore, "A");
            EXPECT_NE(motore->Brano("Gen 1:1").find("luce"), std::string::npos);
        }
        EXPECT_EQ(Corrente(), "B");
        EXPECT_EQ(Colpi("terra"), 1);
    }
    EXPECT_EQ(Corrente(), "A");
}

TEST(SessioneMotore, BeforeAnyTranslationIsCurrentNothingIsRestored)
{
    testsupport::TempDir dir;
    testsupport::writeTranslation(dir / "datiA", {.books = {{chapter({"Uno."})}}, .name = "A"});
    TTesto testo(QUOREL_INSTALL_DIR, {dir.path()}, nullptr, 0);
    {
        SessioneMotore sessione(testo, "A");
        EXPECT_TRUE(sessione.Aperta());
    }
    // The one translation stays open: with nothing to go back to, the session leaves it.
    EXPECT_EQ(testo.VersioneNome(testo.VersioneAttuale()), "A");
}

}  // namespace
