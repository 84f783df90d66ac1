// The options dialog on the test program: the page it opens on, the example, OK and Close.
#include "app/impostazioni.h"
#include "app/menu.h"
#include "engine/testo.h"
#include "platform/ui/elidedlabel.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/opzioni.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/motoremodificabile.h"
#include "tests/views/programmaprova.h"
#include "views/ricercare.h"
#include "views/vis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Tests the options dialog TfOpzioni on a whole test program. SetUp adds texts to the English
// language file, writes an Italian one and adds a second translation before the program starts,
// and Avvia starts it and waits until the first browse window shows. Each test opens the dialog
// with ApriOpzioni in a given mode, reaches controls by object name through Controllo, and presses
// buttons through Clic, which processes events so that what the press sets off is done before the
// next check. Settings are read and written with Leggi and Scrivi on the program's registry. Some
// changes, such as reference style and book names, act on the engine at once; Close takes them
// back and OK keeps and stores them.
template <typename T>
T& Controllo(const QWidget& finestra, const char* nome)
{
    T* controllo = finestra.findChild<T*>(nome);
    EXPECT_NE(controllo, nullptr) << nome;
    return *controllo;
}

// Events are processed after the click so that work it queues, such as re-rendering or closing
// windows, is done before the caller checks.
void Clic(const QWidget& finestra, const char* pulsante)
{
    Controllo<QAbstractButton>(finestra, pulsante).click();
    QApplication::processEvents();
}

// The test program with a second translation and texts in two languages, English current.
class Opzioni : public ::testing::Test {
protected:
    // The English file is appended to, keeping its existing texts; the Italian file is written
    // whole so that switching to it changes menu and dialog captions; the second translation gives
    // the translation lists their second row.
    void SetUp() override
    {
        const auto lingue = programma_.Cartella() / "lang";
        std::ofstream(lingue / "qrlinten.txt", std::ios::app)
            << "100\t&File\n156\tExport translation\n312\tOpen it\n6000\tOptions\n6006\tBook names "
               "too?\n3000\tSearch\n";
        std::ofstream(lingue / "qrlintit.txt")
            << "1\tQuorel\n100\t&Archivio\n156\tEsporta traduzione\n312\tAprila\n6000\tOpzioni\n3000\tRicerca\n";
        testsupport::FixtureTranslation seconda;
        seconda.name = "Seconda";
        seconda.books = {{{testsupport::verse("In principio.")}}};
        testsupport::writeTranslation(programma_.Cartella() / "datiSeconda", seconda);
    }

    TfPrincipale& Avvia()
    {
        TfPrincipale& p = programma_.Avvia();
        // Layout and scrolling checks need the browse window shown, so the wait is checked here.
        EXPECT_TRUE(AspettaMostra(*programma_.Finestre().front()));
        return p;
    }

    ProgrammaProva programma_;
};

TEST(OpzioniEsempio, TheExampleReferenceFollowsThePunctuationStyle)
{
    // Style 1 gives 'John 1:1-5', style 2 puts a comma between chapter and verse, style 3 adds
    // commas after the book and after the chapter.
    EXPECT_EQ(TfOpzioni::RiferimentoEsempio("John", 1), "John 1:1-5");
    EXPECT_EQ(TfOpzioni::RiferimentoEsempio("John", 2), "John 1,1-5");
    EXPECT_EQ(TfOpzioni::RiferimentoEsempio("John", 3), "John, 1, 1-5");
}

TEST_F(Opzioni, OpensOnTheStoredPageClampedAndTheFormatButtonsOnTheExample)
{
    TfPrincipale& p = Avvia();
    const struct {
        int memorizzata;
        int modo;
        int attesa;
    } casi[] = {{4, 1, 4}, {0, 1, 1}, {-3, 1, 1}, {25, 1, 10}, {7, 2, 1}};
    for (const auto& c : casi) {
        Scrivi(p.Registro(), impostazioni::OpzioniScheda, c.memorizzata);
        TfOpzioni* opzioni = ApriOpzioni(p, c.modo);
        EXPECT_EQ(opzioni->Scheda, c.attesa) << c.memorizzata << " mode " << c.modo;
        // OK writes the page shown at that moment.
        opzioni->MostraScheda(6);
        opzioni->bEseguiClick();
        EXPECT_EQ(Leggi(p.Registro(), impostazioni::OpzioniScheda), 6);
    }
}

TEST_F(Opzioni, TheSearchDialogsFormatButtonOpensTheExamplePage)
{
    TfPrincipale& p = Avvia();
    // The stored 5 is not used: the search dialog's format button opens the options on page 1.
    Scrivi(p.Registro(), impostazioni::OpzioniScheda, 5);
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("ToolsSearch1"));
    QWidget* ricerca = p.findChild<QWidget*>("Ricercare");
    ASSERT_NE(ricerca, nullptr);
    Clic(*ricerca, "butFormato");
    auto* opzioni = p.findChild<TfOpzioni*>("fOpzioni");
    ASSERT_NE(opzioni, nullptr);
    EXPECT_TRUE(opzioni->isVisible());
    EXPECT_EQ(opzioni->Scheda, 1);
}

TEST_F(Opzioni, TheExampleLeavesTheEnginesTranslationAndOptionsAsTheyWere)
{
    TfPrincipale& p = Avvia();
    TTesto& testo = MotoreModificabile(p.Contesto());
    const int corrente = testo.VersioneAttuale();
    TfOpzioni* opzioni = ApriOpzioni(p, 2);
    auto& lista = Controllo<QListWidget>(*opzioni, "lbTradRic");
    ASSERT_EQ(lista.count(), 2);
    // Picking the other search translation and reference form 2 redraws the example, yet the
    // engine's current version and its reference format, 1, are unchanged before and after Close.
    lista.setCurrentRow(lista.currentRow() == 0 ? 1 : 0);
    Controllo<QButtonGroup>(*opzioni, "rgRifForm").button(2)->click();
    opzioni->AggiornaEsempio();
    EXPECT_FALSE(Controllo<platform::RichTextView>(*opzioni, "reEsempio").toPlainText().isEmpty());
    EXPECT_EQ(testo.VersioneAttuale(), corrente);
    EXPECT_EQ(testo.Formato.RifFormato(), 1);
    Clic(*opzioni, "bChiudi");
    EXPECT_EQ(testo.VersioneAttuale(), corrente);
}

TEST_F(Opzioni, ReferenceStyleActsAtOnceCloseTakesItBackOkKeepsIt)
{
    TfPrincipale& p = Avvia();
    TStile& stile = MotoreModificabile(p.Contesto()).Formato.Riferimenti;
    // Comparing Grassetto against 0 makes any nonzero value count as bold. In the first loop Close
    // undoes one flip and OK keeps the next, so the value ends opposite to prima; the second loop
    // flips again and closes both ways, and the value must stay opposite each time.
    const bool prima = stile.Grassetto;
    for (const char* pulsante : {"bChiudi", "bEsegui"}) {
        TfOpzioni* opzioni = ApriOpzioni(p, 1);
        Controllo<QCheckBox>(*opzioni, "cbRifG").click();
        EXPECT_EQ(stile.Grassetto != 0, !prima) << "at once";
        Clic(*opzioni, pulsante);
    }
    EXPECT_EQ(stile.Grassetto != 0, !prima) << "after OK";
    for (const bool barra : {false, true}) {
        TfOpzioni* opzioni = ApriOpzioni(p, 1);
        Controllo<QCheckBox>(*opzioni, "cbRifG").click();
        if (barra)
            opzioni->close();  // the title bar's close box
        else
            Clic(*opzioni, "bChiudi");
        EXPECT_EQ(stile.Grassetto != 0, !prima) << "after Close, title bar " << barra;
    }
}

TEST_F(Opzioni, OkAppliesTheOptionsAndRendersTheBrowseWindowsAgain)
{
    TfPrincipale& p = Avvia();
    TfVis* vis = programma_.Finestre().front();
    const QString prima = vis->Controllo()->toPlainText();
    ASSERT_TRUE(prima.contains("Genesis"));
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    // Button 2 of the form and type groups gives a reference format and type of 3 in the engine,
    // while button 1 of rgFinRisultati stores 1 in the registry.
    Controllo<QButtonGroup>(*opzioni, "rgRifForm").button(2)->click();  // no reference
    Controllo<QButtonGroup>(*opzioni, "rgRifTipo").button(2)->click();
    // With 'abc' in cbFontAlt, the engine's font size reads 10 after OK.
    Controllo<QComboBox>(*opzioni, "cbFontAlt").setEditText("abc");
    Controllo<QButtonGroup>(*opzioni, "rgFinRisultati").button(1)->click();
    Controllo<QCheckBox>(*opzioni, "cbConferma").setChecked(false);
    Clic(*opzioni, "bEsegui");
    const TFormato& f = p.Contesto().Testo().Formato;
    EXPECT_EQ(f.RifFormato(), 3);
    EXPECT_EQ(f.RifTipo(), 3);
    EXPECT_EQ(f.FontDimensione(), 10);
    EXPECT_EQ(Leggi(p.Registro(), impostazioni::FinRisultati), 1);
    EXPECT_FALSE(Leggi(p.Registro(), impostazioni::ConfermaChiudere));
    // With no reference shown the browse text loses 'Genesis 1:1' and differs from before, so OK
    // rendered the window again.
    EXPECT_FALSE(vis->Controllo()->toPlainText().contains("Genesis 1:1"));
    EXPECT_NE(vis->Controllo()->toPlainText(), prima);
}

// A deep folder for saving (it becomes the folder of the last file opened) keeps the dialog inside
// a screen of 1024 x 768, OK and Help in reach: the folder shows shortened in the middle, reads
// whole in its tip, and OK keeps it whole.
TEST_F(Opzioni, ADeepSavingFolderKeepsTheDialogOnTheScreen)
{
    QString cartella = QString::fromStdString(programma_.Cartella().string());
    // Folder names are appended until the path has at least 150 characters, so it is far wider
    // than the label.
    for (int i = 0; cartella.size() < 150; ++i)
        cartella += QString("/documenti%1").arg(i);
    std::filesystem::create_directories(cartella.toStdString());
    TfPrincipale& p = Avvia();
    p.CambiaCartellaSalvare(cartella);
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    opzioni->MostraScheda(5);
    QApplication::processEvents();
    // The dialog must stay within 1024 - 16 pixels wide even with the long folder on page 5.
    EXPECT_LE(opzioni->width(), 1024 - 16);
    auto& etichetta = Controllo<QLabel>(*opzioni, "etiDirSalvare");
    // The label's text holds the whole path with a trailing slash; only its drawing is shortened,
    // and a ToolTip help event sent at its centre shows the whole path.
    EXPECT_EQ(etichetta.text(), cartella + "/");
    const auto* accorciata = qobject_cast<platform::ElidedLabel*>(&etichetta);
    ASSERT_NE(accorciata, nullptr);
    EXPECT_TRUE(accorciata->isElided());
    // Hiding any tip first means QToolTip::text afterwards can only come from this label's event.
    QToolTip::hideText();
    const QPoint centro = etichetta.rect().center();
    QHelpEvent suggerimento(QEvent::ToolTip, centro, etichetta.mapToGlobal(centro));
    QApplication::sendEvent(&etichetta, &suggerimento);
    EXPECT_EQ(QToolTip::text(), cartella + "/");
    QToolTip::hideText();
    Clic(*opzioni, "bEsegui");
    // OK stores the whole path with its slash, not the shortened form.
    EXPECT_EQ(p.DirSalvare, cartella + "/");
}

// OK, with nothing changed, renders each browse window again at the verse it shows: a window
// scrolled past the verse it was sent to stays where the reader is. A step scrolls some lines,
// which hold more or fewer verses in one font than in another: the window goes down until a verse
// from the ninth on is at its top, and stays at that one.
TEST_F(Opzioni, OkKeepsEachBrowseWindowAtTheVerseItShows)
{
    TfPrincipale& p = Avvia();
    TfVis* vis = programma_.Finestre().front();
    QScrollBar* barra = vis->Controllo()->verticalScrollBar();
    int libro = 0, capitolo = 0, versetto = 0;
    // Steps down at most 200 times and stops once the top verse is 9 or later or the chapter
    // reaches 2.
    for (int passi = 0; passi < 200 && capitolo < 2 && versetto < 9; ++passi) {
        barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        vis->GetPosizioneCima(libro, capitolo, versetto);
    }
    ASSERT_TRUE(capitolo > 1 || versetto >= 9) << capitolo << ":" << versetto;
    const std::vector<int> cima{libro, capitolo, versetto};
    const QString didascalia = vis->windowTitle();
    // The title carries chapter:verse of the top line, so it is compared before and after OK.
    ASSERT_TRUE(didascalia.contains(QString("%1:%2").arg(capitolo).arg(versetto))) << didascalia.toStdString();

    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    Clic(*opzioni, "bEsegui");
    vis->GetPosizioneCima(libro, capitolo, versetto);
    EXPECT_EQ(std::vector<int>({libro, capitolo, versetto}), cima);
    EXPECT_EQ(vis->windowTitle(), didascalia);
}

// The menu reset gives both menu choices their first values; OK stores the choice on the rarely
// used items at once, and the search dialog's operator menu follows it when it next opens, also
// after a restart.
TEST_F(Opzioni, TheMenuResetAndTheRarelyUsedItemsFollowTheOption)
{
    TfPrincipale& p = Avvia();
    // Opens the search dialog, sends a mouse context-menu event to the phrase box's line edit and
    // reports whether pmRadiceItem is visible in the pmEspRic menu, then hides the menu. It takes
    // the main window from programma_ on each call, so it also works after the restart.
    const auto radice = [this] {
        TfPrincipale& principale = programma_.Principale();
        principale.Voce("ToolsSearch1")->trigger();
        auto* ricerca = principale.findChild<TfRicercare*>();
        EXPECT_NE(ricerca, nullptr);
        QLineEdit* casella = ricerca->findChild<QComboBox*>("cbFrase")->lineEdit();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), casella->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(casella, &clic);
        auto* menu = ricerca->findChild<QMenu*>("pmEspRic");
        EXPECT_TRUE(menu->isVisible());
        const bool visibile = menu->findChild<QAction*>("pmRadiceItem")->isVisible();
        menu->hide();
        return visibile;
    };
    // At start the item is not shown.
    EXPECT_FALSE(radice());

    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    auto& animazione = Controllo<QComboBox>(*opzioni, "cbMenuAnim");
    auto& nascoste = Controllo<QCheckBox>(*opzioni, "cbMenuNascosto");
    // Index 7 and an unchecked box move both choices off their first values so that the reset has
    // something to undo; it brings back index 0 and a checked box.
    animazione.setCurrentIndex(7);
    nascoste.setChecked(false);
    Clic(*opzioni, "pulMenuReimposta");
    EXPECT_EQ(animazione.currentIndex(), 0);
    EXPECT_TRUE(nascoste.isChecked());
    nascoste.setChecked(false);
    Clic(*opzioni, "bEsegui");
    EXPECT_FALSE(Leggi(p.Registro(), impostazioni::MenuNascosto));
    // The first item of the combo stores 3, not its index.
    EXPECT_EQ(Leggi(p.Registro(), impostazioni::MenuAnimation), 3);  // the first item: slide
    // Unchecking the box shows the item when the search menu next opens, and still after Chiudi
    // and a fresh Avvia.
    EXPECT_TRUE(radice());

    programma_.Chiudi();
    Avvia();
    EXPECT_TRUE(radice());
}

TEST_F(Opzioni, TranslationsPageKeepsOneShownAndMakesTheChosenOneCurrent)
{
    TfPrincipale& p = Avvia();
    ContestoApplicazione& contesto = p.Contesto();
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    auto& ricerca = Controllo<QListWidget>(*opzioni, "lbTradRic");
    auto& mostrate = Controllo<QListWidget>(*opzioni, "clbTradVis");
    // Every shown translation is unchecked, yet after OK exactly the chosen search translation is
    // current with flag 3, all others have 0, and status panel 2 shows its name.
    for (int i = 0; i < mostrate.count(); ++i)
        mostrate.item(i)->setCheckState(Qt::Unchecked);
    const int altra = ricerca.currentRow() == 0 ? 1 : 0;
    const QString nome = ricerca.item(altra)->text();
    ricerca.setCurrentRow(altra);
    Clic(*opzioni, "bEsegui");
    const int corrente = contesto.TraduzioneCorrente();
    EXPECT_EQ(contesto.Traduzioni()[corrente], nome);
    EXPECT_EQ(p.PannelloStato(2)->text(), nome);
    for (int t = 0; t < contesto.Traduzioni().size(); ++t)
        EXPECT_EQ(contesto.FlagTraduzioni()[t], t == corrente ? 3 : 0) << t;
}

TEST_F(Opzioni, CloseAfterChoosingAnotherLanguageKeepsTheOldOneEverywhere)
{
    TfPrincipale& p = Avvia();
    // The English caption of the File menu is saved to compare after Close.
    const QString file = p.Menu("File1")->menuAction()->text();
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    auto& lingua = Controllo<QComboBox>(*opzioni, "cbLingua");
    // Choosing Italiano and then Close keeps English everywhere: the language file, interface text
    // 6000, the File menu, and the single browse window stays open.
    lingua.setCurrentIndex(lingua.findText("Italiano"));
    Clic(*opzioni, "bChiudi");
    EXPECT_EQ(p.LinguaDLL, "qrlinten.txt");
    EXPECT_EQ(TestoInterfaccia(6000), "Options");
    EXPECT_EQ(p.Menu("File1")->menuAction()->text(), file);
    EXPECT_EQ(programma_.Finestre().size(), 1);
}

TEST_F(Opzioni, OkSwitchesTheLanguageClosesAllButDocumentsAndAsksAboutBookNames)
{
    TfPrincipale& p = Avvia();
    // A new document is opened so that there is a window the language switch keeps.
    ASSERT_TRUE(p.Contesto().Comandi().Esegui("FileNew1"));
    const std::string genesi = p.Contesto().Testo().Libro(1);
    MessaggiRegistrati messaggi;
    // The recorded sink answers No to every question.
    messaggi.risposta = platform::MessageAnswer::No;
    platform::ScopedMessageSink sink(messaggi);
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    auto& lingua = Controllo<QComboBox>(*opzioni, "cbLingua");
    lingua.setCurrentIndex(lingua.findText("Italiano"));
    Clic(*opzioni, "bEsegui");
    // OK moves the language file, interface texts, menu captions, action text and the translation
    // menu's status tips to Italian, and asks one Yes/No question.
    EXPECT_EQ(p.LinguaDLL, "qrlintit.txt");
    EXPECT_EQ(TestoInterfaccia(6000), "Opzioni");
    EXPECT_EQ(p.Menu("File1")->menuAction()->text(), "&Archivio");
    EXPECT_EQ(p.Voce("FileEsportaQuorel1")->text(), "Esporta traduzione");
    EXPECT_EQ(p.Menu(menu::pmTrad1)->actions().front()->statusTip(), "Aprila") << "translation hints follow";
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(p.Contesto().Testo().Libro(1), genesi) << "No keeps the book names";
    // Events are processed before counting windows so that closes queued by OK have happened; then
    // no browse window is left and the one remaining sub-window is the document.
    QApplication::processEvents();
    EXPECT_TRUE(programma_.Finestre().isEmpty());
    const QList<QMdiSubWindow*> rimaste = p.Contesto().Area()->subWindowList();
    ASSERT_EQ(rimaste.size(), 1);
    EXPECT_EQ(TipoDi(rimaste.front()), TipoFinestra::Documento);
}

TEST_F(Opzioni, ALanguageFileThatCannotBeReadKeepsTheOldLanguageAndItsName)
{
    // The French file holds only a comment line; choosing it and pressing OK keeps English as both
    // the current and the chosen language, records no message and closes no window.
    std::ofstream(programma_.Cartella() / "lang" / "qrlintfr.txt") << "# nothing\n";
    TfPrincipale& p = Avvia();
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink(messaggi);
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    auto& lingua = Controllo<QComboBox>(*opzioni, "cbLingua");
    // The combo's item data holds the file name; the ASSERT checks that the file was listed at
    // all.
    lingua.setCurrentIndex(lingua.findData("qrlintfr.txt"));
    ASSERT_GE(lingua.currentIndex(), 0);
    Clic(*opzioni, "bEsegui");
    EXPECT_EQ(p.LinguaDLL, "qrlinten.txt");
    EXPECT_EQ(p.LinguaDLLScelta, "qrlinten.txt");
    EXPECT_EQ(TestoInterfaccia(6000), "Options");
    EXPECT_TRUE(messaggi.messaggi.empty());
    EXPECT_EQ(programma_.Finestre().size(), 1) << "nothing changed, nothing closed";
}

TEST_F(Opzioni, ABuiltInBookSetActsOnAbbreviationsAndCloseTakesAllOfItBack)
{
    TfPrincipale& p = Avvia();
    TTesto& testo = MotoreModificabile(p.Contesto());
    // Choosing the Italian book set fills the book table and changes the recognised abbreviations
    // of book 1 at once, with LinguaDiLibri set to 0; Close restores both. Chosen again and kept
    // with OK, book 1 is named Genesi.
    const std::string riconosciute = testo.AbbreviazioniRiconosciute(1);
    const int linguaLibri = p.LinguaDiLibri;
    TfOpzioni* opzioni = ApriOpzioni(p, 1);
    opzioni->NomiLibriPredefiniti("Italiano");
    EXPECT_EQ(Controllo<QTableWidget>(*opzioni, "sgLibri").item(0, 0)->text(), "Genesi");
    EXPECT_NE(testo.AbbreviazioniRiconosciute(1), riconosciute) << "at once";
    EXPECT_EQ(p.LinguaDiLibri, 0);
    Clic(*opzioni, "bChiudi");
    EXPECT_EQ(testo.AbbreviazioniRiconosciute(1), riconosciute);
    EXPECT_EQ(p.LinguaDiLibri, linguaLibri);

    opzioni = ApriOpzioni(p, 1);
    opzioni->NomiLibriPredefiniti("Italiano");
    Clic(*opzioni, "bEsegui");
    EXPECT_EQ(testo.Libro(1), "Genesi");
    EXPECT_EQ(p.LinguaDiLibri, 0);
}

}  // namespace
