// The File commands by the kind of the active window: which run, where they go, which File menu
// items show, and an Open that fails.
#include "app/contesto.h"
#include "app/menu.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/richtextview.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/motoremodificabile.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// The File commands that every case checks, each one against an expected enabled state worked out
// in the first test below.
const QStringList kComandi = {"FileNew1",
                              "FileOpen1",
                              "FileClose1",
                              "FileSave1",
                              "FileSaveAs1",
                              "FileImport1",
                              "FileExport1",
                              "FilePageSetup1",
                              "FilePreview1",
                              "FilePrint1",
                              "FileSend1",
                              "FileExit1",
                              "FileImportaQuorelTesto",
                              "FileImportaQuorelOSIS"};
// Run by the frame whatever is active.
const QStringList kSempre = {"FileNew1", "FileOpen1", "FileExit1", "FileImportaQuorelTesto", "FileImportaQuorelOSIS"};
// The document items of the File menu.
const QStringList kDocumento = {"FileClose1",     "FileSave1",    "FileSaveAs1",
                                "FilePageSetup1", "FilePreview1", "FileSend1"};

// Open yields `risposta` and Save yields no path, so a test chooses the path that File Open
// receives without showing a dialog.
class RispostaFile : public platform::FileChooser {
public:
    QString chooseSave(const platform::FileRequest&) override { return {}; }
    QString chooseOpen(const platform::FileRequest&) override { return risposta; }
    QString risposta;
};

// One row of the case table: the window to make active, and whether the browse window has its text
// selected.
struct Caso {
    const char* nome;
    QWidget* attiva;  // nullptr: no window
    bool selezione;   // a browse window with text selected
};

class ComandiFile : public ::testing::Test {
protected:
    // The program's first window is the browse window, and it must be shown before commands run;
    // FileNew1 leaves the new document active, so FinestraAttiva gives it right away.
    void SetUp() override
    {
        p_ = &programma_.Avvia();
        vis_ = programma_.Finestre().front();
        ASSERT_TRUE(AspettaMostra(*vis_));
        ASSERT_TRUE(p_->Contesto().Comandi().Esegui("FileNew1"));
        documento_ = p_->Contesto().FinestraAttiva();
        risultati_ = MostraRisultati(p_->Contesto(), "Risultati", "{\\rtf1 uno\\par}");
        // A bare widget with no window kind set, which covers the case where a command meets a
        // window of no kind.
        altra_ = new QWidget;
        p_->Contesto().Area()->addSubWindow(altra_)->show();
    }

    // Activates the case's window: nullptr clears both the MDI area's active frame and the
    // registry's active target. For the browse window it either selects everything or puts the
    // caret at 0, which drops any selection.
    void Attiva(const Caso& c)
    {
        QMdiArea* area = p_->Contesto().Area();
        if (!c.attiva) {
            area->setActiveSubWindow(nullptr);
            p_->Contesto().Comandi().ImpostaAttiva(nullptr);
            return;
        }
        // An MDI content widget's parent is its QMdiSubWindow, so this activates the frame that
        // holds it.
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(c.attiva->parentWidget()));
        if (c.attiva == vis_) {
            if (c.selezione)
                vis_->Controllo()->selectAll();
            else
                vis_->Controllo()->setCaretPosition(0);
        }
        // Lets the activation be handled before the test reads command states or menu items.
        QApplication::processEvents();
    }

    std::vector<Caso> Casi() const
    {
        // Six cases; the browse window appears twice, with and without a selection.
        return {{"document", documento_, false},        {"results", risultati_, false},
                {"browse, text selected", vis_, true},  {"browse, nothing selected", vis_, false},
                {"a window of no kind", altra_, false}, {"no window", nullptr, false}};
    }

    ProgrammaProva programma_;
    TfPrincipale* p_ = nullptr;
    TfVis* vis_ = nullptr;
    QWidget* documento_ = nullptr;
    QWidget* risultati_ = nullptr;
    QWidget* altra_ = nullptr;
};

TEST_F(ComandiFile, EachCommandRunsOnlyWhereItsWindowKindIsActive)
{
    RegistroComandi& comandi = p_->Contesto().Comandi();
    // Import's state is read once, before any window is activated, because the test expects that
    // same state for every window.
    const bool importa = comandi.Abilitato("FileImport1");
    for (const Caso& c : Casi()) {
        Attiva(c);
        const TfEditor* editor = TfEditor::DiFinestra(c.attiva);
        for (const QString& nome : kComandi) {
            // Worked example: for "browse, nothing selected" and FileSave1, the name is not in
            // kSempre, there is no editor and the name is not FilePrint1, so the expected state is
            // disabled. For the same window, FilePrint1 is expected enabled.
            bool atteso = kSempre.contains(nome);
            if (nome == "FileImport1")
                atteso = importa;  // the converters' own command, the same for every window
            else if (editor && !atteso)
                atteso = editor->AccettaComando(nome);
            else if (c.attiva == vis_ && nome == "FilePrint1")
                atteso = true;
            EXPECT_EQ(comandi.Abilitato(nome), atteso) << c.nome << ": " << nome.toStdString();
        }
        // A command that reaches a window of another kind does nothing.
        if (!editor) {
            // With no editor behind the active window, Save reports that nothing ran.
            EXPECT_FALSE(comandi.Esegui("FileSave1")) << c.nome;
        }
    }
    // Makes sure the editor branch above really expects some of these commands to be enabled.
    for (const char* nome : {"FileClose1", "FileSave1", "FileSaveAs1"})
        EXPECT_TRUE(TfEditor::DiFinestra(documento_)->AccettaComando(nome)) << nome;
}

TEST_F(ComandiFile, TheFileMenuShowsTheItemsOfTheActiveKind)
{
    QMenu* file = p_->Menu("File1");
    for (const Caso& c : Casi()) {
        Attiva(c);
        // Emitting the signal runs the menu's visibility update without opening the menu.
        emit file->aboutToShow();
        // Only document and results windows show the document items; Print also shows for a browse
        // window with text selected.
        const bool documento = c.attiva == documento_ || c.attiva == risultati_;
        for (const QString& nome : kDocumento)
            EXPECT_EQ(p_->Voce(nome)->isVisible(), documento) << c.nome << ": " << nome.toStdString();
        EXPECT_EQ(p_->Voce("FilePrint1")->isVisible(), documento || c.selezione) << c.nome;
        // Export goes with the converters' Import.
        EXPECT_EQ(p_->Voce("FileExport1")->isVisible(), documento && p_->Voce("FileImport1")->isVisible()) << c.nome;
        for (const char* nome : {"FileNew1", "FileOpen1", "FileExit1"})
            EXPECT_TRUE(p_->Voce(nome)->isVisible()) << c.nome << ": " << nome;
        // Closed, the menu gives its items back: a hidden action would take no shortcut.
        emit file->aboutToHide();
        // Checked for every case, including the ones where Save was hidden while the menu was
        // open.
        EXPECT_TRUE(p_->Voce("FileSave1")->isVisible()) << c.nome;
    }
}

TEST_F(ComandiFile, AnOpenThatFailsSaysSoAndLeavesNoWindowOnThePath)
{
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    RispostaFile risposta;
    platform::ScopedFileChooser scelta(risposta);
    const auto cartella = programma_.Cartella() / "illeggibile.rtf";
    // The chooser answers with this folder's path, so Open gets a path it cannot read.
    std::filesystem::create_directory(cartella);  // a folder cannot be read as a file
    risposta.risposta = QString::fromStdString(cartella.string());
    const qsizetype prima = p_->Contesto().Area()->subWindowList().size();
    ASSERT_TRUE(p_->Contesto().Comandi().Esegui("FileOpen1"));
    QApplication::processEvents();
    // The frame count is unchanged, so the failed Open leaves no window behind.
    EXPECT_EQ(p_->Contesto().Area()->subWindowList().size(), prima);
    // Exactly one message is reported, and it carries the error icon.
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
}

}  // namespace

namespace {

QStringList Voci(const QMenu& menu)
{
    // Collects the visible action texts in menu order, so the comparisons below also check the
    // order of the items.
    QStringList voci;
    for (const QAction* voce : menu.actions())
        if (voce->isVisible())
            voci << voce->text();
    return voci;
}

// A translation imported while the program runs (as the import window lists it) is in every
// translation menu at once and opens from them; with one translation before, the View menu's
// single command gives way to the list.
TEST(TraduzioniNuove, AnImportedTranslationIsListedAndOpensAtOnce)
{
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ContestoApplicazione& contesto = p.Contesto();
    // Exactly one translation at the start is what makes the View menu show a single command
    // before the import.
    ASSERT_EQ(contesto.Traduzioni().size(), 1);
    testsupport::FixtureTranslation nuova;
    nuova.name = "Nuova & Bella";
    nuova.books = {{{testsupport::verse("In principio.")}}};
    const auto utente = programma.Cartella() / "utente";
    // The translation is written to the user folder, the engine searches that folder again, and
    // then the context is told the new name.
    testsupport::writeTranslation(utente / "datiNuova", nuova);
    MotoreModificabile(contesto).CercaVersioni(utente);
    contesto.AggiungiTraduzioni({"Nuova & Bella"});

    // In a QAction text a lone '&' marks a mnemonic, so the name shows up with its ampersand
    // doubled.
    const QStringList attese = {"Prova", "Nuova && Bella"};
    EXPECT_EQ(Voci(*p.Menu(menu::pmTrad1)), attese);
    EXPECT_EQ(Voci(*p.Menu("Quorel1")), attese);
    EXPECT_EQ(Voci(*p.Menu(menu::pmTradStato)), attese);
    // With two translations, Quorel1 becomes the submenu's own action instead of a single command.
    EXPECT_EQ(p.Voce("Quorel1"), p.Menu("Quorel1")->menuAction());
    EXPECT_TRUE(p.Voce("Quorel1")->isVisible());
    EXPECT_EQ(p.Pulsante("tbutQuorel")->menu(), p.Menu(menu::pmTrad1));

    // Listed once only, however often the list changes.
    emit contesto.TraduzioniCambiate();
    EXPECT_EQ(Voci(*p.Menu(menu::pmTrad1)), attese);

    // The last item is the new translation; triggering it opens a second browse window on
    // translation index 1.
    p.Menu(menu::pmTrad1)->actions().last()->trigger();
    ASSERT_TRUE(Aspetta([&] { return programma.Finestre().size() == 2; }));
    EXPECT_EQ(programma.Finestre().last()->Traduzione(), 1);
    ASSERT_TRUE(AspettaMostra(*programma.Finestre().last()));
    EXPECT_TRUE(programma.Finestre().last()->Controllo()->toPlainText().contains("In principio."));
}

}  // namespace
