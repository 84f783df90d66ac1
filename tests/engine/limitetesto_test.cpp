// Output that grows with what it is asked for: passages and results hold what an editor window
// holds, far past what one builder holds; a caller that bounds their bytes has them stopped part
// way, with the builder's own error; lists of verses and references stop at the builder's limit.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/chiave.h"
#include "engine/fontenote.h"
#include "engine/rtfstream.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/rtf/rtftextcount.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kParoleNelVersetto = 2000;  // "parola " each: some 14,000 characters a verse
constexpr int kVersettiNelCapitolo = 160;

class LimiteTesto : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string lungo;
        for (int i = 0; i < kParoleNelVersetto; ++i)
            lungo += i ? " parola" : "Parola";
        lungo += ".";
        // Exodus: two chapters of long verses, some 4.5 million characters together.
        testsupport::FixtureChapter lunghi;
        for (int v = 0; v < kVersettiNelCapitolo; ++v)
            lunghi.push_back(testsupport::verse(lungo));
        testsupport::writeTranslation(
            dir / "datiLunga",
            {.books = {{testsupport::chapter({lungo, "Breve."})}, {lunghi, lunghi}}, .name = "Lunga"});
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
    // The characters of a document, as a builder would count them, and how many of its verses
    // begin with "Parola".
    static std::pair<std::size_t, std::size_t> Misura(const std::string& rtf)
    {
        platform::RtfTextCount caratteri;
        caratteri.add(rtf);
        std::size_t versetti = 0;
        for (std::size_t i = rtf.find("Parola"); i != std::string::npos; i = rtf.find("Parola", i + 1))
            ++versetti;
        return {caratteri.count(), versetti};
    }

    testsupport::TempDir dir;
    TTesto testo{QUOREL_INSTALL_DIR, {}, nullptr, 0};
};

// 320 times the long verse is some 4.5 million characters, more than one builder holds but far
// less than a window: the passage and the search's result are whole.
TEST_F(LimiteTesto, APassageOrAResultPastWhatABuilderHoldsIsWhole)
{
    const auto [caratteri, versetti] = Misura(testo.Brano(Volte("Gn 1:1;", 320)));
    EXPECT_GT(caratteri, TRTFStream::LimiteTesto);
    EXPECT_EQ(versetti, 320u);

    EsitoRicerca stato;
    const std::string risultato = testo.Ricerca("parola", "Es", {}, stato);
    ASSERT_TRUE(stato.ok());
    const auto [caratteriRisultato, colpi] = Misura(risultato);
    EXPECT_GT(caratteriRisultato, TRTFStream::LimiteTesto);
    EXPECT_EQ(colpi, 2u * kVersettiNelCapitolo);

    // With the notes under them too, joined in a builder as long as a window.
    struct UnaNota : TFonteNote {
        std::string Nota(const std::string&, const std::string&) override { return {}; }
        std::string NoteDiVersetti(const std::string&, int, int c, int, int) override
        {
            return c == 2 ? "{\\rtf1 Nota.}" : "";
        }
        std::string NoteConParole(const std::string&, const std::string&) override { return {}; }
    } nota;
    testo.Nota = &nota;
    testo.CollezioneNote = "Mie";
    testo.Formato.SetNote(qrlNoteMostrate);
    const std::string conNote = testo.Ricerca("parola", "Es", {}, stato);
    ASSERT_TRUE(stato.ok());
    EXPECT_EQ(Misura(conNote).second, 2u * kVersettiNelCapitolo);
    EXPECT_NE(conNote.find("Nota."), std::string::npos);
}

// A caller that bounds the bytes it takes (a reply on the bus) has the rendering stopped as soon
// as it passes them, a passage or two later, not once all of it is built; the bound goes back.
TEST_F(LimiteTesto, ABoundOnBytesStopsTheDocumentPartWayWithTheBuildersError)
{
    int brani = 0;
    const FunzioneProgresso conta = [&brani](int) {
        ++brani;
        return 1;
    };
    {
        const LimiteByteTemporaneo limite(testo, 1'000'000);
        EXPECT_NO_THROW(testo.Brano(Volte("Gn 1:1;", 60)));
        try {
            testo.Brano(Volte("Gn 1:1;", 10'000), false, {}, nullptr, conta);
            ADD_FAILURE() << "no error";
        } catch (const ERisorseEsaurite& e) {
            EXPECT_STREQ(e.what(), "Errore nell'aggiungere testo al controllo RTF.");
        }
        EXPECT_LT(brani, 80);
        EsitoRicerca stato;
        EXPECT_THROW(testo.Ricerca("parola", "Es", {}, stato), ERisorseEsaurite);
        // Its verses fit, the document with its header does not.
        const LimiteByteTemporaneo stretto(testo, 100);
        EXPECT_THROW(testo.Brano("Gn 1:2"), ERisorseEsaurite);
    }
    EXPECT_EQ(testo.LimiteByte, std::numeric_limits<std::size_t>::max());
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

    // Lists for an editor window go on to what one holds.
    EXPECT_EQ(testo.RicercaVocaro(parola, Volte(unVersetto, 800), TRTFStream::LimiteEditor).size(),
              800u * kParoleNelVersetto * 3);
    EXPECT_EQ(testo.FormattaRiferimento(Volte(dueVersetti, 1'100'000), 1, TRTFStream::LimiteEditor).size(),
              primo + 4 * 1'099'999);
}

// The word list goes into an editor window: a word found more often in the passages than a
// builder's worth of references is listed whole, with its count.
TEST_F(LimiteTesto, AWordListPastWhatABuilderHoldsIsWhole)
{
    const std::string righe = ChiaveParole(testo, Volte(CreaRif(1, 1, 1) + CreaRif(1, 1, 1), 800), {}, false, 1);
    EXPECT_NE(righe.find("parola,1600000:"), std::string::npos) << righe.substr(0, 200);
    EXPECT_GT(righe.size(), TRTFStream::LimiteTesto);
}

}  // namespace
