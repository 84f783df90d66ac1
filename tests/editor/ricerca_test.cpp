// The editor's search of the word at the caret, or of its root, in the current translation.
#include "app/contesto.h"
#include "app/servizifinestre.h"
#include "editor/editor.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Window services that keep the results shown.
class ServiziRisultati : public ServiziAssenti {
public:
    // Keeps the title and RTF of the last results instead of showing a window; clearing titolo
    // lets a test see whether another call came.
    void MostraRisultati(const QString& t, std::string r) override
    {
        titolo = t;
        rtf = r;
    }

    QString titolo;
    std::string rtf;
};

}  // namespace

// Builds one translation, "A", with one chapter of two verses that both hold "luce", and makes it
// the current text.
TEST(RicercaEditor, SearchesTheWordOrItsRootAndPutsTheEngineBack)
{
    testsupport::TempDir dir;
    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QStringLiteral(QUOREL_INSTALL_DIR "/lang/qrlinten.txt")));
    ImpostaLinguaInterfaccia(&testi);
    testsupport::writeTranslation(
        dir.path() / "datiA",
        {.books = {{testsupport::chapter({"In principio luce.", "E la luce era."})}}, .name = "A"});
    platform::Settings impostazioni;
    ContestoApplicazione contesto(impostazioni);
    auto nota = std::make_unique<TNota>(dir.path());
    // nota.get() is taken before the unique_ptr is moved into the context; moving a unique_ptr
    // keeps the object where it was, so the pointer stays valid.
    auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 1);
    contesto.ImpostaMotore(std::move(nota), std::move(testo));
    contesto.ImpostaTraduzioni({"A"});
    ASSERT_TRUE(contesto.RendiCorrente(0));
    ServiziRisultati risultati;
    contesto.ImpostaServizi(&risultati);
    // Kept so the test can check that a root search gives the engine back its format options.
    const std::uint8_t nomeAzione = contesto.Testo().Formato.NomeAzione();

    TfEditor editor(contesto, QChar(0) + QString("doc"));
    editor.Editor().setPlainText("vedi luce qui");
    // In "vedi luce qui", "luce" spans indices 5 to 8, so caret position 6 lies inside it.
    editor.Editor().setCaretPosition(6);
    editor.RicercaClick(false);
    EXPECT_TRUE(risultati.titolo.startsWith("\"luce\" in ")) << risultati.titolo.toStdString();
    EXPECT_TRUE(risultati.titolo.endsWith(")")) << risultati.titolo.toStdString();
    EXPECT_NE(risultati.rtf.find("luce"), std::string::npos);
    // true asks for the root: the title then shows the word with a leading backslash.
    editor.RicercaClick(true);
    EXPECT_TRUE(risultati.titolo.startsWith("\"\\luce\" in ")) << risultati.titolo.toStdString();
    EXPECT_EQ(contesto.Testo().Formato.NomeAzione(), nomeAzione) << "the options come back";

    // No word at the caret: nothing is searched.
    risultati.titolo.clear();
    editor.Editor().setPlainText("   ");
    // The text is only spaces, so there is no word at the caret; titolo stays empty because
    // MostraRisultati is not called.
    editor.RicercaClick(false);
    EXPECT_TRUE(risultati.titolo.isEmpty());
    editor.ImpostaModificato(false);
    // The services and the interface texts are unset before the locals they point to are
    // destroyed.
    contesto.ImpostaServizi(nullptr);
    ImpostaLinguaInterfaccia(nullptr);
}
