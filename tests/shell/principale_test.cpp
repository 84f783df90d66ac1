/*
 * Tests how the main window TfPrincipale starts in a program folder prepared by CartellaProgramma.
 * The tests cover a start with no language file or a broken one, and captions, hints and tooltips
 * read from numbered interface texts. They also cover which commands show or are enabled, a broken
 * settings file, the exit path, captions that follow the document, and extra help files in the
 * Help menu. Each test writes its language and translation files, builds the window from
 * Ambiente() and first checks AvvioRiuscito. Messages the window would show are recorded by
 * MessaggiRegistrati instead of being displayed.
 */
#include "app/menu.h"
#include "editor/aperture.h"
#include "editor/editor.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/settings.h"
#include "platform/ui/spinbutton.h"
#include "shell/guida.h"
#include "shell/principale.h"
#include "shell/titoloapplicazione.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// Every test uses this fixture. The settings file is removed before and after each test, so no
// state passes from one test to the next, and message boxes go to the recorder for the fixture's
// whole life.
class Principale : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(FileImpostazioni()); }
    void TearDown() override { QFile::remove(FileImpostazioni()); }

    // Every folder the window starts from lies inside the temporary program folder; the user
    // folder and the help folder are its subfolders.
    AmbientePrincipale Ambiente() const
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        ambiente.dirUtente = cartella.Percorso() + "utente/";
        // A program without help.
        ambiente.dirGuida = cartella.Percorso() + "help/";
        return ambiente;
    }

    CartellaProgramma cartella;
    MessaggiRegistrati messaggi;
    // Declared after messaggi, so it is built once the recorder exists and destroyed before it.
    platform::ScopedMessageSink sink{messaggi};
};

}  // namespace

TEST_F(Principale, NoLanguageFileEndsTheStartWithTheFixedMessage)
{
    {
        // Built in its own scope, so whatever the window does on close and destruction has
        // happened before the messages and the settings file are checked.
        TfPrincipale finestra(Ambiente());
        EXPECT_FALSE(finestra.AvvioRiuscito());
        finestra.close();
    }
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    const platform::Message& m = messaggi.messaggi[0];
    EXPECT_EQ(m.caption, "Errore");
    EXPECT_EQ(m.icon, platform::MessageIcon::Error);
    // The fixed text needs no language file: Italian first, then English after two CR LF pairs.
    EXPECT_EQ(m.text,
              QString::fromUtf8(
                  "Non è stato trovato nessun file QRLINT??.TXT. Questi file contengono tutto il testo per "
                  "l'interfaccia, ed è impossibile usare il programma senza di essi. Controlla l'installazione del "
                  "programma.\r\n\r\nNo file QRLINT??.TXT was found. These files contain all of the text for the "
                  "interface, and the program can not be used without them. Check the installation of the program."));
    EXPECT_FALSE(QFile::exists(FileImpostazioni())) << "a failed start writes no settings";
}

TEST_F(Principale, AnUnreadableLanguageFileEndsTheStartNamingIt)
{
    // The language file exists but is empty; the start must still fail, and the message names that
    // very file.
    cartella.ScriviLingua("qrlintit.txt", {});
    {
        TfPrincipale finestra(Ambiente());
        EXPECT_FALSE(finestra.AvvioRiuscito());
        finestra.close();
    }
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "Errore");
    EXPECT_EQ(messaggi.messaggi[0].text,
              QString::fromUtf8(
                  "Non è stato possibile caricare il file qrlintit.txt. Questo file contiene tutto il testo per "
                  "l'interfaccia, ed è impossibile usare il programma senza di esso. Controlla l'installazione del "
                  "programma.\r\n\r\nThe file qrlintit.txt was not loaded. The file contains all of the text for the "
                  "interface, and the program can not be used without it. Check the installation of the program."));
    EXPECT_FALSE(QFile::exists(FileImpostazioni()));
}

TEST_F(Principale, EveryCaptionAndHintComesFromItsNumber)
{
    // With this language file every check expects text number n to read "Tn"; the window title
    // "T1" is text 1.
    cartella.ScriviLinguaDiProva("qrlinten.txt");
    cartella.ScriviTraduzione("Prova");
    cartella.ScriviTraduzione("Seconda");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_TRUE(messaggi.messaggi.empty());
    EXPECT_EQ(finestra.windowTitle(), "T1");
    EXPECT_EQ(finestra.LinguaDLL, "qrlinten.txt");
    // Lingua is 1 with the English file; the Romanian test below expects 4.
    EXPECT_EQ(finestra.Lingua, 1);

    struct Comando {
        const char* nome;
        int numero;
    };
    const Comando comandi[] = {
        {"File1", 100},
        {"Modifica1", 200},
        {"Visualizza1", 300},
        {"Formato1", 400},
        {"Strumenti1", 500},
        {"Window1", 600},
        {"Help1", 700},
        {"FileNew1", 110},
        {"FileSaveAs1", 142},
        {"FileImportaQuorelOSIS", 154},
        {"FileEsportaQuorelTesto", 158},
        {"FilePrint1", 170},
        {"EditJump1", 290},
        {"Quorel1", 310},
        {"ViewOptions1", 340},
        {"FormatHypertext1", 420},
        {"FormatHypertextNone1", 428},
        {"ToolsSearch1", 510},
        {"ToolsCollega1", 580},
        {"ToolsUpdate1", 755},
        {"WindowMinimizeAll1", 640},
        {"HelpAboutItem", 770},
        {"pmTBInfo", 998},
    };
    // Each command's caption is its text number and its status tip the number after it. For
    // example, FileSaveAs1 shows T142 with the hint T143.
    for (const Comando& c : comandi) {
        QAction* azione = finestra.Voce(c.nome);
        ASSERT_NE(azione, nullptr) << c.nome;
        EXPECT_EQ(azione->text(), QString("T%1").arg(c.numero)) << c.nome;
        EXPECT_EQ(azione->statusTip(), QString("T%1").arg(c.numero + 1)) << c.nome;
    }
    // Some captions carry their shortcut after a tab. Esci2 shares text 190 with FileExit1 but
    // shows it without the shortcut.
    EXPECT_EQ(finestra.Voce("FileExit1")->text(), "T190\tAlt+F4");
    EXPECT_EQ(finestra.Voce("FileExit1")->statusTip(), "T191");
    EXPECT_EQ(finestra.Voce("Esci2")->text(), "T190");
    EXPECT_EQ(finestra.Voce("EditDelete1")->text(), "T250\tDel");
    EXPECT_EQ(finestra.Voce("Seleziona1")->text(), "T260\tCtrl+5");
    EXPECT_EQ(finestra.Voce("StrumentiInternet3")->text(), "T8125");

    struct Pulsante {
        const char* nome;
        const char* breve;
        const char* lungo;
    };
    const Pulsante pulsanti[] = {
        {"tbutNuovo", "S910", "T111"},     {"tbutInvia", "S919", "T181"},          {"tbutSalto", "S929", "T291"},
        {"tbutQuorel", "S940", "T311"},    {"tbutOpzioni", "S945", "T341"},        {"tbutMisure", "S956", "T551"},
        {"tbutScript", "S958", "T571"},    {"tbutInternetUpdate", "S966", "T756"}, {"tbutAffiancaO", "S962", "T621"},
        {"tbutAffiancaV", "S961", "T623"}, {"tbutEsci", "S969", "T191"},           {"tbutFont", "S946", "T411"},
        {"tbutGrassetto", "T970", "T970"}, {"tbutPros", "T982", "T982"},           {"tbutPersonNavig", "T984", "T984"},
        {"tbutLumidor", "T555", "T556"},   {"tbutNavAvanti", "T7085", "T7085"},    {"tbutInfoVai", "S9231", "T546"},
    };
    // Tooltip and status tip are checked separately. For example, tbutNuovo has S910 and T111,
    // while tbutGrassetto uses T970 for both.
    for (const Pulsante& p : pulsanti) {
        QToolButton* pulsante = finestra.Pulsante(p.nome);
        ASSERT_NE(pulsante, nullptr) << p.nome;
        EXPECT_EQ(pulsante->toolTip(), p.breve) << p.nome;
        EXPECT_EQ(pulsante->statusTip(), p.lungo) << p.nome;
    }
    EXPECT_EQ(finestra.findChild<QToolBar*>("tbNavig")->windowTitle(), "T994");
    EXPECT_EQ(finestra.findChild<QToolBar*>("tbInfo")->windowTitle(), "T998");
    // The exact spacing is part of the expected text: two trailing spaces after the info label,
    // and a T between single spaces for the chapter label.
    EXPECT_EQ(finestra.findChild<QLabel*>("etiInfo")->text(), "T9220  ");
    EXPECT_EQ(finestra.findChild<QLabel*>("etiNavCap")->text(), " T ");
    EXPECT_EQ(finestra.findChild<platform::SpinButton*>("seNavCap")->toolTip(), "T7035");
    EXPECT_EQ(finestra.findChild<QComboBox*>("cbFontTipo")->toolTip(), "T6240");
    EXPECT_EQ(finestra.findChild<QComboBox*>("cbFontDim")->toolTip(), "T624");
    // Both filters are joined with Qt's ";;" separator: text 1220 for RTF and plain text, and text
    // 1200 for any file.
    EXPECT_EQ(finestra.FiltroApri, "T1220 (*.rtf *.txt);;T1200 (*)");
    // With the test language the tip command shows; the next test checks that an empty first tip
    // hides it.
    EXPECT_TRUE(finestra.Voce("HelpSuggItem")->isVisible());
}

// A settings file that cannot be read is kept aside with a message, once; the exit writes a good
// one in its place.
TEST_F(Principale, AnUnreadableSettingsFileIsKeptAsideWithAMessage)
{
    cartella.ScriviLinguaDiProva("qrlinten.txt");
    cartella.ScriviTraduzione("Prova");
    // The damaged file is expected to be kept beside the settings file under this suffix. A copy
    // left by an earlier run is removed first, so the final check proves that this run made it.
    const QString copia = FileImpostazioni() + ".danneggiato";
    QFile::remove(copia);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FileImpostazioni()).absolutePath()));
    // The length 7 is given so that the literal's embedded zero bytes are written as well, giving
    // a file the settings reader cannot parse.
    std::ofstream(FileImpostazioni().toStdString(), std::ios::binary) << std::string("\0\x01\xff[=\n\0", 7);
    // Two starts. The first finds the damaged file and shows one message; the second finds the
    // file the first exit wrote and shows none.
    for (int avvio = 1; avvio <= 2; ++avvio) {
        messaggi.messaggi.clear();
        {
            TfPrincipale finestra(Ambiente());
            ASSERT_TRUE(finestra.AvvioRiuscito());
            finestra.close();
        }
        ASSERT_EQ(messaggi.messaggi.size(), avvio == 1 ? 1u : 0u) << avvio;
        if (avvio == 1) {
            EXPECT_EQ(messaggi.messaggi[0].text, "T1972");
        }
    }
    EXPECT_TRUE(QFile::exists(copia));
    // The file the exit wrote reads as INI and holds the main window's state.
    EXPECT_TRUE(QSettings(FileImpostazioni(), QSettings::IniFormat).contains("FinestraPrincipale/Stato"));
    QFile::remove(copia);
}

TEST_F(Principale, AnEmptyFirstTipHidesTheTipCommands)
{
    // The language file holds only text 1, so the first tip text is empty.
    cartella.ScriviLingua("qrlintit.txt", {{1, "Quorel"}});
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_FALSE(finestra.Voce("HelpSuggItem")->isVisible());
    EXPECT_FALSE(finestra.findChild<QAction*>("HelpSep1")->isVisible());
    EXPECT_FALSE(finestra.Pulsante("tbutSuggerimento")->isEnabled());
}

TEST_F(Principale, CommandsOfBuiltWindowsAreEnabled)
{
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    // All these commands must be enabled right after a start, with no document open.
    for (const char* nome :
         {"FileNew1", "FileOpen1", "ToolsSearch1", "ToolsShow1", "ViewOptions1", "HelpAboutItem", "HelpTip1",
          "ToolsCollega1", "ToolsUpdate1", "StrumentiInternet6", "ToolsCollezioni1", "WindowCascade1",
          "WindowTileHorizontal1", "WindowTileVertical1", "WindowArrange1", "WindowMinimizeAll1"})
        EXPECT_TRUE(finestra.Voce(nome)->isEnabled()) << nome;
    EXPECT_TRUE(finestra.Pulsante("tbutNuovo")->isEnabled());
    EXPECT_TRUE(finestra.Voce("FileExit1")->isEnabled());
    EXPECT_TRUE(finestra.Pulsante("tbutEsci")->isEnabled());
    // No help pages and no reading program in this folder.
    for (const char* voce : {"HelpHelp1", "HelpCercaItem", "HelpLezioneItem"})
        EXPECT_FALSE(finestra.Voce(voce)->isVisible()) << voce;
    // The separators hide along with the help items they would set apart.
    for (const char* separatore : {"HelpSep0", "HelpSep1"})
        EXPECT_FALSE(finestra.findChild<QAction*>(separatore)->isVisible()) << separatore;
    EXPECT_FALSE(finestra.Voce("ToolsReading1")->isVisible());
}

// Qt's own document formats are always there, so import and export are offered; the script host
// is always there too, so its submenu shows.
TEST_F(Principale, ImportExportAndScriptsAreOffered)
{
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_TRUE(finestra.Voce("FileImporta")->isVisible());
    EXPECT_TRUE(finestra.Voce("ToolsScript1")->isVisible());
    EXPECT_TRUE(finestra.Voce("ToolsScript1")->isEnabled());
    EXPECT_TRUE(finestra.Voce("FileEsporta")->isVisible());
}

// The reading program beside the program: offered and started; without it the command is gone.
TEST_F(Principale, TheReadingProgramRunsWhenItIsThere)
{
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        EXPECT_FALSE(finestra.Voce("ToolsReading1")->isVisible());
        // Without the reader file the command is both hidden and refused: Esegui returns false.
        EXPECT_FALSE(finestra.Contesto().Comandi().Esegui("ToolsReading1"));
        finestra.close();
    }
    const std::filesystem::path segno = cartella.path() / "avviato";
    const std::filesystem::path lettore = cartella.path() / "lumidor";
    // A shell script named lumidor beside the program, which creates the marker file when run, so
    // the test can see that it was started.
    std::ofstream(lettore) << "#!/bin/sh\ntouch '" << segno.string() << "'\n";
    // Without the execute bit the script could not be started.
    std::filesystem::permissions(lettore, std::filesystem::perms::owner_all);
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_TRUE(finestra.Voce("ToolsReading1")->isVisible());
    EXPECT_TRUE(finestra.Voce("ToolsReading1")->isEnabled());
    EXPECT_TRUE(finestra.Pulsante("tbutLumidor")->isEnabled());
    EXPECT_TRUE(finestra.Contesto().Comandi().Esegui("ToolsReading1"));
    // The reader may start after Esegui returns, so the marker is polled for up to 100 × 50 ms = 5
    // s.
    for (int i = 0; i < 100 && !std::filesystem::exists(segno); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(std::filesystem::exists(segno));
    finestra.close();
}

TEST_F(Principale, TheBackgroundMenuOffersExit)
{
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    QWidget* sfondo = finestra.findChild<QWidget*>("ClientMDI");
    // Emitting the signal directly acts as a right click at (10, 10) on the MDI background.
    emit sfondo->customContextMenuRequested(QPoint(10, 10));
    QMenu* menu = finestra.Menu(menu::pmSfondo);
    EXPECT_TRUE(menu->isVisible());
    QStringList voci;
    for (QAction* azione : menu->actions())
        voci.append(azione->isSeparator() ? "-" : azione->text());
    // Four items, a separator, then Exit with text 190, without the shortcut that FileExit1 shows.
    EXPECT_EQ(voci, (QStringList{"T510", "T520", "T530", "T540", "-", "T190"}));
    menu->actions().last()->trigger();
    EXPECT_FALSE(finestra.isVisible());
    // Leaving this way also writes the settings file that SetUp removed.
    EXPECT_TRUE(QFile::exists(FileImpostazioni()));
}

// File > Exit with a print preview open: the preview goes with the main window, and the program
// with them.
TEST_F(Principale, ExitTakesThePrintPreviewWithIt)
{
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    TfEditor* documento = NuovoDocumento(finestra.Contesto());
    ASSERT_NE(documento, nullptr);
    documento->FileAnteprima();
    QPointer<QWidget> anteprima;
    // The preview is a separate top-level window found by its object name. QPointer turns null if
    // the window is deleted.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "fAnteprima" && w->isVisible())
            anteprima = w;
    ASSERT_TRUE(anteprima);
    EXPECT_TRUE(finestra.Contesto().Comandi().Esegui("Esci1"));
    EXPECT_FALSE(finestra.isVisible());
    // Passes whether the preview was deleted or only hidden.
    EXPECT_TRUE(!anteprima || !anteprima->isVisible());
}

// Every other compiled help file of the help folder and of the CD folder has an item before the
// separator above the log, named once whatever the case; the program's own files have none. An
// item opens the help folder's copy first, the CD's when that is gone, and nothing when neither is
// there any more.
TEST_F(Principale, OtherHelpFilesHaveTheirItemsInTheHelpMenu)
{
    cartella.ScriviLinguaDiProva("qrlintit.txt");
    cartella.ScriviTraduzione("Prova");
    // A real compiled help file from the build is copied under each name, so every copy opens as a
    // valid help file.
    const QString guida = QStringLiteral(QUOREL_HELP_DIR "/quorel-en.qch");
    const QString aiuto = cartella.Percorso() + "help/";
    const QString cd = cartella.Percorso() + "cd/Quorel/";
    QDir().mkpath(aiuto);
    QDir().mkpath(cd);
    // Leggimi.txt is not a help file, and QUOREL-it.qch and quorel.qch are expected to count as
    // the program's own. atlante.qch on the CD repeats Atlante.qch in another case, so only two
    // items are expected.
    for (const QString& copia : {aiuto + "Atlante.qch", aiuto + "QUOREL-it.qch", aiuto + "Leggimi.txt",
                                 cd + "atlante.qch", cd + "Mappe & tavole.QCH", cd + "quorel.qch"})
        ASSERT_TRUE(QFile::copy(guida, copia)) << copia.toStdString();
    {
        platform::Settings registro;
        // The CD location is written to the settings under CD, Drive as the bare cd folder; the
        // files are expected in its Quorel subfolder.
        registro.writeString("CD", "Drive", cartella.Percorso() + "cd");
        registro.sync();
    }
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    QStringList voci;
    for (QAction* azione : finestra.findChild<QMenu*>("Help1")->actions())
        voci.append(azione->isSeparator() ? azione->objectName() : azione->text());
    // Skips HelpSep1 and the item after it. What follows is the two extra items, with & doubled so
    // it is not read as an access key, then HelpSep5, then texts 767 and 770.
    EXPECT_EQ(voci.mid(voci.indexOf("HelpSep1") + 2),
              (QStringList{"Atlante", "Mappe && tavole", "HelpSep5", "T767", "T770"}));
    const QList<QAction*> altre = finestra.findChildren<QAction*>("HelpAltriItem");
    ASSERT_EQ(altre.size(), 2);
    EXPECT_EQ(altre[0]->statusTip(), "T765");

    auto viste = [] {
        QList<TfGuida*> guide;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<TfGuida*>(w); g && g->isVisible())
                guide.append(g);
        return guide;
    };
    // The three clicks run in order, each relying on the removals before it. The first opens the
    // help folder's copy; once that is gone, the CD's copy; and nothing for a file removed from
    // the only folder that held it.
    const struct {
        QString tolto;  // removed before the click
        int voce;
        QString aperto;  // empty: nothing opens
    } casi[] = {
        {"", 0, aiuto + "Atlante.qch"},
        {aiuto + "Atlante.qch", 0, cd + "atlante.qch"},
        {cd + "Mappe & tavole.QCH", 1, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.aperto.toStdString());
        // Help windows left from the previous case are closed, so only the one this click opens is
        // counted.
        for (TfGuida* g : viste())
            g->close();
        if (!c.tolto.isEmpty()) {
            ASSERT_TRUE(QFile::remove(c.tolto));
        }
        altre[c.voce]->trigger();
        const QList<TfGuida*> aperte = viste();
        if (c.aperto.isEmpty()) {
            EXPECT_TRUE(aperte.isEmpty());
            continue;
        }
        ASSERT_EQ(aperte.size(), 1);
        // Compared as an absolute path, since the expected path is built from the temporary
        // folder's own.
        EXPECT_EQ(aperte[0]->File(), QFileInfo(c.aperto).absoluteFilePath());
        EXPECT_TRUE(aperte[0]->Lingua().isEmpty());
        // The first page of the file's contents.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !aperte[0]->Browser()->source().isEmpty(); }, 10000));
    }
}

// The main window's caption follows the active document's name, also after Save as; the open
// dialog's caption is the command's text without its access key.
TEST_F(Principale, CaptionsFollowTheDocumentAndShowNoAccessKeys)
{
    // A file chooser that records the open dialog's caption and returns no file, and that returns
    // salva as the Save as choice.
    class Dialoghi : public platform::FileChooser {
    public:
        QString chooseSave(const platform::FileRequest&) override { return salva; }
        QString chooseOpen(const platform::FileRequest& richiesta) override
        {
            titoloApri = richiesta.caption;
            return {};
        }
        QString salva;
        QString titoloApri;
    } dialoghi;
    const platform::ScopedFileChooser scelta(dialoghi);
    std::map<int, std::string> testi;
    // Every number from 1 to 9999 gets "Tn". Text 120 is then given an access key and an ellipsis,
    // to see both dropped from the dialog caption.
    for (int n = 1; n <= 9999; ++n)
        testi[n] = std::string("T").append(std::to_string(n));
    testi[120] = "&Apri...";
    cartella.ScriviLingua("qrlintit.txt", testi);
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    finestra.Voce("FileOpen1")->trigger();
    EXPECT_EQ(dialoghi.titoloApri, "Apri");
    finestra.Voce("FileNew1")->trigger();
    QCoreApplication::processEvents();
    // Only the start is compared: the title is text 1, a dash, then the new document's name
    // beginning with text 2100.
    EXPECT_TRUE(finestra.windowTitle().startsWith("T1 - T2100"));
    dialoghi.salva = QString::fromStdString((cartella.path() / "nuovo.rtf").string());
    // Save as takes the path from dialoghi.salva and writes the file; the caption then shows that
    // file's name.
    finestra.Voce("FileSaveAs1")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(std::filesystem::exists(cartella.path() / "nuovo.rtf"));
    EXPECT_EQ(finestra.windowTitle(), "T1 - nuovo.rtf");
}

TEST_F(Principale, TheApplicationTitleFollowsTheTextsAndTheRomanianRule)
{
    cartella.ScriviLinguaDiProva("qrlintro.txt");
    cartella.ScriviTraduzione("Prova");
    // The title is cleared first, so the value checked below can only come from this start.
    ImpostaTitoloApplicazione("");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_EQ(finestra.Lingua, 4);
    EXPECT_EQ(finestra.windowTitle(), "T1");
    // With the Romanian file the application title becomes Quorela, while the window caption still
    // reads text 1.
    EXPECT_EQ(TitoloApplicazione(), "Quorela");
}
