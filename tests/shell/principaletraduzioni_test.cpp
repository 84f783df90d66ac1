/*
 * Tests how the main window finds its translations at start, how it fails when none opens, and how
 * it fills the translation and note menus. The fixture writes only the language file. Each test
 * adds translations or collections to the program, user or documents folder through
 * CartellaProgramma, may seed settings with Imposta, then starts TfPrincipale and checks the
 * context, menus, status panels and the settings written at close. A failed start is checked
 * through the messages the sink records and through the absence of any settings file afterwards.
 * Voci turns a menu into its texts, with "-" for separators, so a whole menu can be compared in
 * one assertion.
 */
#include "app/menu.h"
#include "notes/nota.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/fixturetraduzione.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

QStringList Voci(QMenu* menu)
{
    QStringList testi;
    for (QAction* azione : menu->actions())
        testi.append(azione->isSeparator() ? "-" : azione->text());
    return testi;
}

class TraduzioniAllAvvio : public ::testing::Test {
protected:
    // No translation is written here, so each test decides which translations the start will find.
    void SetUp() override
    {
        QFile::remove(FileImpostazioni());
        cartella.ScriviLinguaDiProva("qrlintit.txt");
    }
    void TearDown() override { QFile::remove(FileImpostazioni()); }

    AmbientePrincipale Ambiente() const
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        ambiente.dirUtente = cartella.Percorso() + "utente/";
        ambiente.dirDocumenti = cartella.Percorso() + "documenti/";
        return ambiente;
    }

    // Each call opens and drops its own QSettings, and its destructor writes the value to disk
    // before the window reads it.
    void Imposta(const char* chiave, const QString& valore)
    {
        QSettings(FileImpostazioni(), QSettings::IniFormat).setValue(chiave, valore);
    }
    QString Letto(const char* chiave) const
    {
        return QSettings(FileImpostazioni(), QSettings::IniFormat).value(chiave, "<none>").toString();
    }

    CartellaProgramma cartella;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

}  // namespace

TEST_F(TraduzioniAllAvvio, NoTranslationEndsTheStartNamingTheFolder)
{
    {
        TfPrincipale finestra(Ambiente());
        // With only the language file present, the start fails, one error message is shown and no
        // settings file is created.
        EXPECT_FALSE(finestra.AvvioRiuscito());
        finestra.close();
    }
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "T1910");
    EXPECT_EQ(messaggi.messaggi[0].caption, "T15");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
    EXPECT_FALSE(QFile::exists(FileImpostazioni()));
}

// The texts that say why a translation does not open.
const std::map<int, std::string> kTestiMotivo = {{15, "Attenzione"},
                                                 {1910, "Nessuna traduzione in %s."},
                                                 {1940, "Nessuna si apre (100%%):\\n%s"},
                                                 {30800, "%1 in %2: %3"},
                                                 {30801, "%1 manca"},
                                                 {30802, "%1 troppo grande"},
                                                 {30803, "%1: %2 byte, %3 attesi"},
                                                 {30804, "%1 guasto"},
                                                 {30805, "guasta"}};

TEST_F(TraduzioniAllAvvio, FatalMessagesNameTheFoldersOfTheTranslations)
{
    // With the real texts, the %s in 1910 receives the list of folders; in 1940 the "%%" comes out
    // as "%" and the stored backslash-n as a real line break.
    cartella.ScriviLingua("qrlintit.txt", kTestiMotivo);
    {
        TfPrincipale finestra(Ambiente());
        EXPECT_FALSE(finestra.AvvioRiuscito());
    }
    cartella.ScriviTraduzione("Prova");
    // Removing one data file makes the translation fail to open. The message then nests 30800 ("%1
    // in %2: %3") filled with the name, the folder and 30801 ("%1 manca"), which gives "Prova in
    // …datiProva: quorel.bin manca".
    std::filesystem::remove(cartella.path() / "datiProva" / "quorel.bin");
    {
        TfPrincipale finestra(Ambiente());
        EXPECT_FALSE(finestra.AvvioRiuscito());
        finestra.close();
    }
    ASSERT_EQ(messaggi.messaggi.size(), 2u);
    // Every folder where translations are looked for, the user's first.
    EXPECT_EQ(messaggi.messaggi[0].text,
              "Nessuna traduzione in " + cartella.Percorso() + "utente/, " + cartella.Percorso() + ".");
    EXPECT_EQ(messaggi.messaggi[1].text,
              "Nessuna si apre (100%):\nProva in " + cartella.Percorso() + "datiProva: quorel.bin manca");
    EXPECT_EQ(messaggi.messaggi[1].caption, "Attenzione");
    EXPECT_FALSE(QFile::exists(FileImpostazioni()));
}

// A translation in the user's folder that does not open is named with that folder and what is
// wrong with it, not blamed on the installation; each translation tried is named once.
TEST_F(TraduzioniAllAvvio, ADamagedTranslationIsNamedWithItsFolderAndWhy)
{
    cartella.ScriviLingua("qrlintit.txt", kTestiMotivo);
    const std::filesystem::path utente = cartella.path() / "utente";
    const std::filesystem::path kjv = utente / "datikjv";
    const struct {
        const char* nome;
        std::function<void()> danno;
        std::string motivo;
    } casi[] = {
        {"cut short", [&] { std::filesystem::resize_file(kjv / "quorel.ind", 2); }, "quorel.ind: 2 byte, 3 attesi"},
        {"index changed",
         [&] {
             // The first word's end and the last one's change places: the ends go backwards.
             std::string indice = testsupport::readFile(kjv / "parole.ind");
             std::swap_ranges(indice.begin(), indice.begin() + 3, indice.end() - 3);
             testsupport::writeFile(kjv / "parole.ind", indice);
         },
         "parole.ind guasto"},
        {"file gone", [&] { std::filesystem::remove(kjv / "nvoltep.bin"); }, "nvoltep.bin manca"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The user folder is rebuilt from scratch for each case, so the damage from the previous
        // case does not carry over.
        std::filesystem::remove_all(utente);
        std::filesystem::create_directories(utente);
        cartella.ScriviTraduzione("King James Version", "kjv", utente);
        caso.danno();
        // Messages are cleared so that each case counts only its own single message.
        messaggi.messaggi.clear();
        {
            TfPrincipale finestra(Ambiente());
            EXPECT_FALSE(finestra.AvvioRiuscito());
            finestra.close();
        }
        ASSERT_EQ(messaggi.messaggi.size(), 1u);
        EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
                  "Nessuna si apre (100%):\nKing James Version in " + kjv.string() + ": " + caso.motivo);
        EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Error);
    }
}

// Two translations sit in the program folder and one in the user folder; the user-folder one, at
// index 2, becomes current and is shown in status panel 2.
TEST_F(TraduzioniAllAvvio, MenusListTheTranslationsAndThePreferredOneIsCurrent)
{
    cartella.ScriviTraduzione("C.E.I.", "cei");
    cartella.ScriviTraduzione("Nuova Diodati", "nd");
    std::filesystem::create_directories(cartella.path() / "utente");
    cartella.ScriviTraduzione("Nuova Riveduta", "nr", cartella.path() / "utente");
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"C.E.I.", "Nuova Diodati", "Nuova Riveduta"}));
        EXPECT_EQ(finestra.Contesto().TraduzioneCorrente(), 2);
        EXPECT_EQ(finestra.PannelloStato(2)->text(), "Nuova Riveduta");
        EXPECT_EQ(Voci(finestra.Menu(menu::pmTrad1)), finestra.Contesto().Traduzioni());
        EXPECT_EQ(Voci(finestra.Menu("Quorel1")), finestra.Contesto().Traduzioni());
        EXPECT_EQ(Voci(finestra.Menu(menu::pmTradStato)), finestra.Contesto().Traduzioni());
        EXPECT_EQ(finestra.Menu("FileEsportaQuorelOSIS")->actions().at(1)->statusTip(), "T161");
        EXPECT_EQ(finestra.Menu("Quorel1")->actions().at(0)->statusTip(), "T312");
        EXPECT_EQ(finestra.Pulsante("tbutQuorel")->menu(), finestra.Menu(menu::pmTrad1));
        EXPECT_EQ(finestra.Voce("FileEsportaQuorel1")->text(), "T156");
        finestra.close();
    }
    // At close, each translation's flags are written under Directory/Traduzioni keyed by its name:
    // "3" for the current one and "0" for C.E.I.
    EXPECT_EQ(Letto("Directory/Traduzioni/Nuova Riveduta"), "3");
    EXPECT_EQ(Letto("Directory/Traduzioni/C.E.I."), "0");
}

// With a single translation, the button has no drop-down and a fixed width of 23, and the menu
// item carries "..." with no submenu, so one click opens it.
TEST_F(TraduzioniAllAvvio, OneTranslationOpensWithOneClick)
{
    cartella.ScriviTraduzione("Prova");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_EQ(finestra.Pulsante("tbutQuorel")->menu(), nullptr);
    EXPECT_EQ(finestra.Pulsante("tbutQuorel")->width(), 23);
    EXPECT_EQ(finestra.Voce("Quorel1")->text(), "T310...");
    EXPECT_EQ(finestra.Voce("Quorel1")->menu(), nullptr);
    EXPECT_EQ(finestra.Contesto().TraduzioneCorrente(), 0);
}

TEST_F(TraduzioniAllAvvio, InterlinearTranslationsAreNotExportedNorInTheStatusMenu)
{
    // One fixture translation with interlinear data gives three entries in the list, the two
    // interlinear ones flagged 4 and 8. Only the entry flagged 3 reaches the status menu and the
    // text export menu, while pmTrad1 lists all three.
    testsupport::FixtureTranslation traduzione;
    traduzione.name = "Nuova Riveduta";
    traduzione.books = {{testsupport::chapter({"In principio."})}};
    traduzione.interlinear = {{1, "bereshit"}};
    testsupport::writeTranslation(cartella.path() / "datiNR", traduzione);
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ASSERT_EQ(finestra.Contesto().Traduzioni(),
              (QStringList{"Interlineare a NR", "Interlineare da NR", "Nuova Riveduta"}));
    EXPECT_EQ(finestra.Contesto().FlagTraduzioni(), (std::vector<int>{4, 8, 3}));
    EXPECT_EQ(Voci(finestra.Menu(menu::pmTradStato)), QStringList{"Nuova Riveduta"});
    EXPECT_EQ(Voci(finestra.Menu("FileEsportaQuorelTesto")), QStringList{"Nuova Riveduta"});
    EXPECT_EQ(Voci(finestra.Menu(menu::pmTrad1)), finestra.Contesto().Traduzioni());
}

// The name "Salvare" must not touch the Directory/Salvare folder value, and the slash in "A/B" is
// stored escaped as %2F so it does not open a settings subgroup.
TEST_F(TraduzioniAllAvvio, FlagsOfATranslationNamedLikeAFolderValueStayApart)
{
    cartella.ScriviTraduzione("Salvare", "s");
    cartella.ScriviTraduzione("A/B", "ab");
    Imposta("Directory/Traduzioni/A%2FB", "1");
    Imposta("Directory/Salvare", cartella.Percorso());
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        ASSERT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"A/B", "Salvare"}));
        EXPECT_EQ(finestra.Contesto().FlagTraduzioni(), (std::vector<int>{3, 0})) << "stored bit 1 read back";
        EXPECT_EQ(finestra.DirSalvare, cartella.Percorso());
        finestra.close();
    }
    EXPECT_EQ(Letto("Directory/Salvare"), cartella.Percorso());
    EXPECT_EQ(Letto("Directory/Traduzioni/Salvare"), "0");
    // The stored "1" comes back after close as "3", and the untouched Directory/Salvare keeps the
    // path that was seeded.
    EXPECT_EQ(Letto("Directory/Traduzioni/A%2FB"), "3");
}

TEST_F(TraduzioniAllAvvio, DisplayOptionsAndBookNamesGoThroughTheEngineAndBack)
{
    cartella.ScriviTraduzione("Prova");
    // Seeded values that go out of range come back changed: FontPredefAlt 0 is read as size 10 and
    // RiferimentiFormato 9 as 1, and both are written back in that form.
    Imposta("Formato/FontPredefAlt", "0");
    Imposta("Formato/RiferimentiFormato", "9");
    Imposta("Formato/Note", "3");
    Imposta("Formato/Parole0", "1");
    Imposta("Formato/Contesto", "0");
    Imposta("Libri/Titoli/1", QString::fromUtf8("Genesi è"));
    Imposta("Libri/Titoli/74", "Nessuno");
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        EXPECT_EQ(finestra.Contesto().Testo().Formato.FontDimensione(), 10);
        EXPECT_EQ(finestra.Contesto().Testo().Formato.RifFormato(), 1);
        EXPECT_EQ(finestra.Contesto().Testo().Formato.Note(), 3);
        EXPECT_EQ(finestra.Contesto().Testo().Formato.ParoleRicercate.Grassetto, 1);
        // The UTF-8 title is held by the engine as "Genesi \xE8" and written back as the same
        // UTF-8 text, while title 74 is stored again unchanged.
        EXPECT_EQ(finestra.Contesto().Testo().Libro(1), "Genesi \xE8");
        finestra.close();
    }
    struct Valore {
        const char* chiave;
        QString atteso;
    };
    // Keys that were never seeded are still written at close, with the values listed here.
    const Valore valori[] = {
        {"Formato/FontPredefAlt", "10"},   {"Formato/RiferimentiFormato", "1"},
        {"Formato/RiferimentiPosto", "1"}, {"Formato/Testo", "1"},
        {"Formato/Titolo", "1"},           {"Formato/Note", "3"},
        {"Formato/RifApice", "0"},         {"Formato/Contesto", "0"},
        {"Formato/RiferimentiTipo", "1"},  {"Formato/TestoTit", "1"},
        {"Formato/FineRiga", "1"},         {"Formato/EbraicoVocali", "1"},
        {"Formato/Parole0", "1"},          {"Formato/Parole2", "1"},
        {"Formato/Parole4", "1"},          {"Formato/Parole6", "1"},
        {"Formato/Parole8", "0"},          {"Libri/Titoli/1", QString::fromUtf8("Genesi è")},
        {"Libri/Titoli/74", "Nessuno"},
    };
    for (const Valore& v : valori)
        EXPECT_EQ(Letto(v.chiave), v.atteso) << v.chiave;
}

TEST_F(TraduzioniAllAvvio, CollectionsOnDiskFillTheNoteMenus)
{
    cartella.ScriviTraduzione("Prova");
    const auto utente = cartella.path() / "utente";
    const auto documenti = cartella.path() / "documenti";
    // Studio exists both in utente and in documenti yet appears once. Lessico lies in its own
    // CollLessico folder, and Appunti, stripped of its .qnc, is not listed at all.
    CartellaProgramma::ScriviCollezione(utente, "Studio");
    CartellaProgramma::ScriviCollezione(documenti, "Studio");
    CartellaProgramma::ScriviCollezione(cartella.path() / "CollLessico", "Lessico");
    CartellaProgramma::ScriviCollezione(documenti, "Appunti");
    std::filesystem::remove(documenti / "Appunti.qnc");
    Imposta("Directory/CollezionePredefinita", "Lessico");
    Imposta("Directory/CollezioneIpertesto", "Lessico");
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        EXPECT_EQ(Voci(finestra.Menu("VisualNotaItem")), (QStringList{"Lessico", "Studio", "-", "T318"}));
        EXPECT_EQ(Voci(finestra.Menu(menu::pmNota1)), (QStringList{"Lessico", "Studio"}));
        EXPECT_EQ(finestra.CollezionePredefinita, "Lessico") << "a default in its own Coll folder stays";
        EXPECT_EQ(finestra.CollezioneIpertesto, "Studio") << "the hypertext one must lie in a plain folder";
        EXPECT_EQ(finestra.PannelloStato(3)->text(), "Studio");
        // DirSalvare comes out as the documents folder here, and the default collection is also
        // passed to the text engine as CollezioneNote.
        EXPECT_EQ(finestra.DirSalvare, cartella.Percorso() + "documenti/");
        EXPECT_EQ(finestra.Contesto().Testo().CollezioneNote, "Lessico");
        finestra.close();
    }
    EXPECT_EQ(Letto("Directory/CollezionePredefinita"), "Lessico");
    EXPECT_EQ(Letto("Directory/CollezioneIpertesto"), "Studio");
}

TEST_F(TraduzioniAllAvvio, WithoutCollectionsTheNoteButtonsAreOff)
{
    cartella.ScriviTraduzione("Prova");
    // A save folder that does not exist falls back to the program folder, and a CD drive with no
    // disc leaves DirCD empty. Neither case produces a message.
    Imposta("Directory/Salvare", cartella.Percorso() + "cancellata");
    Imposta("CD/Drive", cartella.Percorso() + "nessun-disco");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_TRUE(finestra.CollezionePredefinita.isEmpty());
    EXPECT_TRUE(finestra.CollezioneIpertesto.isEmpty());
    EXPECT_FALSE(finestra.Pulsante("tbutNota")->isEnabled());
    EXPECT_FALSE(finestra.Pulsante("tbutVisNota")->isEnabled());
    EXPECT_EQ(finestra.Pulsante("tbutNota")->menu(), nullptr);
    EXPECT_EQ(finestra.DirSalvare, cartella.Percorso());
    EXPECT_TRUE(finestra.DirCD.isEmpty());
    EXPECT_TRUE(messaggi.messaggi.empty());
}

TEST_F(TraduzioniAllAvvio, ACollectionNamedOnTheCommandLineIsLookedForInItsOwnFolderFirst)
{
    cartella.ScriviTraduzione("Prova");
    const auto altrove = cartella.path() / "scaricati";
    CartellaProgramma::ScriviCollezione(cartella.path() / "utente", "Studio");
    CartellaProgramma::ScriviCollezione(altrove, "Studio");
    AmbientePrincipale ambiente = Ambiente();
    // The first argument is a .QNC path with an upper-case extension in a folder outside the
    // user's. The Studio that is opened is the one in that folder, not the copy in utente named by
    // the .qnr argument.
    ambiente.argomenti = {QString::fromStdString((altrove / "Studio.QNC").string()), "-automation",
                          QString::fromStdString((cartella.path() / "utente" / "Studio.qnr").string())};
    TfPrincipale finestra(ambiente);
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_EQ(std::filesystem::path(finestra.Contesto().Nota().GetPercorso("Studio")).parent_path(), altrove);
}
