// Output that grows with what it is asked for stops at what one document holds, part way, with
// the builder's own error: a list that names a long passage a thousand times is not built whole.
#include <gtest/gtest.h>

#include <string>

#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kParoleNelVersetto = 2000;  // "parola " each: some 14,000 characters a verse

class LimiteTesto : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string lungo;
        for (int i = 0; i < kParoleNelVersetto; ++i)
            lungo += i ? " parola" : "Parola";
        testsupport::writeTranslation(dir / "datiLunga",
                                      {.books = {{testsupport::chapter({lungo + ".", "Breve."})}}, .name = "Lunga"});
        testo.CercaVersioni(dir.path());
        ASSERT_TRUE(testo.CambiaVersione("Lunga"));
    }
    static std::string Volte(const std::string& brano, int n)
    {
        std::string lista;
        for (int i = 0; i < n; ++i)
            lista += brano;
        return lista;
    }

    testsupport::TempDir dir;
    TTesto testo{QUOREL_INSTALL_DIR, {}, nullptr, 0};
};

// 250 times the long verse is some 3.5 million characters, within the limit; 320 times passes it.
TEST_F(LimiteTesto, APassageListedPastTheLimitStopsWithTheBuildersError)
{
    EXPECT_NO_THROW(testo.Brano(Volte("Gn 1:1;", 250)));
    try {
        testo.Brano(Volte("Gn 1:1;", 320));
        ADD_FAILURE() << "no error";
    } catch (const ERisorseEsaurite& e) {
        EXPECT_STREQ(e.what(), "Errore nell'aggiungere testo al controllo RTF.");
    }
    // A search that shows the verse once for each of its words stops too; the engine goes on.
    testo.Formato.SetMultipleVolte(1);
    EsitoRicerca stato;
    EXPECT_THROW(testo.Ricerca("parola", "Gn 1:1", {}, stato), ERisorseEsaurite);
    EXPECT_NE(testo.Brano("Gn 1:2").find("Breve."), std::string::npos);
}

TEST_F(LimiteTesto, ListsOfVersesAndReferencesStopAtTheLimit)
{
    const ElencoBrani unVersetto = CreaRif(1, 1, 1) + CreaRif(1, 1, 1);
    const int parola = testo.TrovaVocaro("parola");
    ASSERT_GT(parola, 0);
    // Each passage lists the verse once for each of its occurrences of the word: three bytes each.
    EXPECT_EQ(testo.RicercaVocaro(parola, Volte(unVersetto, 600)).size(), 600u * kParoleNelVersetto * 3);
    EXPECT_THROW(testo.RicercaVocaro(parola, Volte(unVersetto, 800)), ERisorseEsaurite);

    // "Genesi 1:1-2,1-2...": four characters a passage after the first.
    const ElencoBrani dueVersetti = CreaRif(1, 1, 1) + CreaRif(1, 1, 2);
    const std::size_t primo = testo.FormattaRiferimento(dueVersetti, 1).size();
    EXPECT_EQ(testo.FormattaRiferimento(Volte(dueVersetti, 1'000'000), 1).size(), primo + 4 * 999'999);
    EXPECT_THROW(testo.FormattaRiferimento(Volte(dueVersetti, 1'100'000), 1), ERisorseEsaurite);
}

}  // namespace
