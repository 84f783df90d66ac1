// Browse windows made against an application context of their own, without the main window.
#include "app/contesto.h"
#include "app/testomotore.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/motoremodificabile.h"
#include "tests/support/tempdir.h"
#include "views/visquorel.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testsupport::chapter;

// Two translations of Genesis whose verses differ in one word.
testsupport::FixtureTranslation Traduzione(const std::string& nome, const std::string& parola)
{
    testsupport::FixtureBook genesi;
    for (int c = 1; c <= 3; ++c)
        genesi.push_back(chapter({"In principio " + parola + " uno.", "E " + parola + " due.", "Poi tre."}));
    return {.books = {genesi}, .name = nome};
}

class ContestoFinestre : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::writeTranslation(dir / "datiA", Traduzione("A", "luce"));
        testsupport::writeTranslation(dir / "datiB", Traduzione("B", "tenebre"));
        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni({"A", "B"});
        ASSERT_TRUE(contesto.RendiCorrente(0));
    }

    std::string Corrente() const
    {
        const TTesto& testo = contesto.Testo();
        return testo.VersioneNome(testo.VersioneAttuale());
    }

    testsupport::TempDir dir;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
};

// Two windows on two translations, each rendering and searching in turn: neither changes the
// other's translation, the current one or the output options.
TEST_F(ContestoFinestre, TwoWindowsOnTwoTranslationsWorkInTurnWithoutTouchingEachOther)
{
    MotoreModificabile(contesto).Formato.SetMultipleVolte(1);
    MotoreModificabile(contesto).Formato.SetRifPosto(qrlRifPostoDopo);
    TfVisQuorel a(contesto, nullptr, 0);
    TfVisQuorel b(contesto, nullptr, 1);
    EXPECT_EQ(Corrente(), "A");

    a.VaiA(1, 2, 1, true);
    b.VaiA(1, 3, 2, true);
    {
        SessioneMotore sessione = b.Sessione();
        sessione.Formato().SetMultipleVolte(0);
        EsitoRicerca stato;
        EXPECT_EQ(sessione.Testo().RicercaElenco("tenebre", "", {}, stato).size(), 6u * 3);
    }
    a.VaiA(1, 3, 1, true);
    {
        SessioneMotore sessione = a.Sessione();
        EsitoRicerca stato;
        EXPECT_TRUE(sessione.Testo().RicercaElenco("tenebre", "", {}, stato).empty());
    }
    b.VaiA(1, 1, 1, true);

    EXPECT_TRUE(a.Controllo()->toPlainText().contains("luce"));
    EXPECT_FALSE(a.Controllo()->toPlainText().contains("tenebre"));
    EXPECT_TRUE(b.Controllo()->toPlainText().contains("tenebre"));
    EXPECT_FALSE(b.Controllo()->toPlainText().contains("luce"));
    EXPECT_EQ(a.windowTitle(), "A (Gen 3:1)");
    EXPECT_EQ(b.windowTitle(), "B (Gen 1:1)");
    EXPECT_EQ(Corrente(), "A");
    EXPECT_EQ(contesto.Testo().Formato.MultipleVolte(), 1);
    EXPECT_EQ(contesto.Testo().Formato.RifPosto(), qrlRifPostoDopo);
    int l = 0, c = 0, v = 0;
    b.GetPosizione(l, c, v);
    EXPECT_EQ(Corrente(), "A") << "reading a position changes nothing";
    EXPECT_EQ(contesto.Cronologia().Voci().size(), 4);  // one per move
}

// The main window's Copy and Print reach the active browse window through the registry; commands
// it does not take stay disabled, Select all among them: that one is the editor's.
TEST_F(ContestoFinestre, TheActiveBrowseWindowTakesCopyAndPrintThroughTheRegistry)
{
    RegistroComandi& comandi = contesto.Comandi();
    for (const char* nome : {"EditCopy1", "EditSelectAll1", "FilePrint1", "EditCut1", "EditPaste1"})
        comandi.Dichiara(nome);
    TfVisQuorel a(contesto, nullptr, 0);
    a.VaiA(1, 2, 1, true);
    ASSERT_FALSE(a.Controllo()->toPlainText().isEmpty());
    EXPECT_FALSE(comandi.Abilitato("EditCopy1"));

    comandi.ImpostaAttiva(&a);
    const struct {
        const char* nome;
        bool abilitato;
    } casi[] = {{"EditCopy1", false},
                {"EditSelectAll1", false},
                {"FilePrint1", true},
                {"EditCut1", false},
                {"EditPaste1", false}};
    for (const auto& caso : casi)
        EXPECT_EQ(comandi.Azione(caso.nome)->isEnabled(), caso.abilitato) << caso.nome;

    EXPECT_FALSE(comandi.Esegui("EditSelectAll1"));
    EXPECT_FALSE(a.Controllo()->textCursor().hasSelection());
    a.Controllo()->selectAll();
    // Copy waits for a selection; the states are asked again (a menu opening).
    comandi.ImpostaAttiva(&a);
    EXPECT_TRUE(comandi.Azione("EditCopy1")->isEnabled());
    QApplication::clipboard()->clear();
    comandi.Azione("EditCopy1")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("luce"));
    EXPECT_FALSE(comandi.Esegui("EditCut1"));

    comandi.ImpostaAttiva(nullptr);
    EXPECT_FALSE(comandi.Azione("EditCopy1")->isEnabled());
}

}  // namespace
