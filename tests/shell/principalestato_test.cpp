/*
 * Checks that the main window takes its state from the INI settings file at start and writes it
 * back when it closes. Each test starts a TfPrincipale on a scratch program folder that holds a
 * test language file and one translation, so the start succeeds. Most tests let the window close
 * inside an inner block and then read the file with QSettings, so the values checked are the ones
 * written at close. Failures to write or read the settings file are checked through the messages
 * the sink records.
 */
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class StatoPrincipale : public ::testing::Test {
protected:
    // Removing the settings file makes every test begin as a first run. The language file and the
    // "Prova" translation are written because without a translation AvvioRiuscito is false.
    void SetUp() override
    {
        QFile::remove(FileImpostazioni());
        cartella.ScriviLinguaDiProva("qrlintit.txt");
        cartella.ScriviTraduzione("Prova");
    }
    void TearDown() override { QFile::remove(FileImpostazioni()); }

    // Only the program folder is set; the other folders stay as AmbientePrincipale leaves them,
    // and the first test expects DirSalvare to come out equal to the program folder.
    AmbientePrincipale Ambiente() const
    {
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        return ambiente;
    }

    QString Letto(const char* chiave) const
    {
        return QSettings(FileImpostazioni(), QSettings::IniFormat).value(chiave, "<none>").toString();
    }

    // Members are built in declaration order, so messaggi exists before sink is given it, and sink
    // is destroyed first.
    CartellaProgramma cartella;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

// Reads the visibility of the toolbar action that holds the named widget, not of the widget
// itself. A name that matches no widget adds a failure instead of passing as hidden.
bool Visibile(TfPrincipale& finestra, const char* barra, const char* controllo)
{
    QToolBar* b = finestra.findChild<QToolBar*>(barra);
    for (QAction* posto : b->actions())
        if (b->widgetForAction(posto) && b->widgetForAction(posto)->objectName() == controllo)
            return posto->isVisible();
    ADD_FAILURE() << controllo;
    return false;
}

}  // namespace

TEST_F(StatoPrincipale, AFirstRunStartsWithTheDefaultsAndWritesThemBack)
{
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        finestra.show();
        EXPECT_TRUE(finestra.isMaximized());
        EXPECT_FALSE(finestra.Pulsante("tbutNavIndietro")->isEnabled());
        EXPECT_EQ(finestra.Pulsante("tbutNavIndietro")->toolTip(), "T7080");
        EXPECT_EQ(finestra.Contesto().Cronologia().Indice(), -1);
        EXPECT_EQ(finestra.DirSalvare, cartella.Percorso());
        EXPECT_TRUE(Visibile(finestra, "tbPrincipale", "tbutNuovo"));
        EXPECT_FALSE(Visibile(finestra, "tbPrincipale", "tbutChiudi"));
        finestra.close();
    }
    struct Valore {
        const char* chiave;
        QString atteso;
    };
    const Valore valori[] = {
        {"FinestraPrincipale/Stato", "2"},
        {"FinestraPrincipale/Sinistra", "<none>"},
        {"Interfaccia/LinguaDLL", "qrlintit.txt"},
        {"Interfaccia/BarraStato", "1"},
        {"Interfaccia/tbOrdine", "1"},
        {"Interfaccia/MenuNascosto", "1"},
        {"Interfaccia/Pulsanti/tbutNuovo", "1"},
        {"Interfaccia/Pulsanti/tbutChiudi", "0"},
        {"Interfaccia/Pulsanti/tbutPersonPr", "1"},
        {"Interfaccia/Pulsanti/cbFontTipo", "1"},
        {"Interfaccia/Pulsanti/etiNavLib", "1"},
        {"Interfaccia/Pulsanti/seNavLib", "<none>"},
        {"Internet/ProxyHost", ""},
        {"Internet/ProxyPorta", ""},
        {"Internet/SitoCollegamento", "1"},
        {"Directory/Salvare", cartella.Percorso()},
        {"Libri/LinguaDiLibri", "0"},
        {"InputRecente/Info1", "<none>"},
    };
    for (const Valore& v : valori)
        EXPECT_EQ(Letto(v.chiave), v.atteso) << v.chiave;
}

// The settings are seeded before the window exists; the inner block makes QSettings write them to
// disk before the window reads them.
TEST_F(StatoPrincipale, CloseAndRestartRestoresTheState)
{
    {
        QSettings impostazioni(FileImpostazioni(), QSettings::IniFormat);
        impostazioni.setValue("Interfaccia/Pulsanti/tbutTaglia", "0");
        impostazioni.setValue("Interfaccia/Pulsanti/tbutPersonEd", "0");
        // The NavRiferimento keys skip 3, and the combo still gets 4 entries with "Gn 1" at index
        // 2, so a gap in the numbering does not end the list.
        impostazioni.setValue("InputRecente/NavRiferimento1", "Gv 3:16");
        impostazioni.setValue("InputRecente/NavRiferimento2", "Rm 8");
        impostazioni.setValue("InputRecente/NavRiferimento4", "Gn 1");
        impostazioni.setValue("InputRecente/NavRiferimento5", "Es 3");
        impostazioni.setValue("InputRecente/Info3", "Stale");
    }
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        QComboBox* riferimenti = finestra.findChild<QComboBox*>("cbNavRiferimento");
        ASSERT_EQ(riferimenti->count(), 4);
        EXPECT_EQ(riferimenti->itemText(2), "Gn 1");
        EXPECT_FALSE(Visibile(finestra, "tbPrincipale", "tbutTaglia"));
        EXPECT_TRUE(Visibile(finestra, "tbEdit", "tbutPersonEd"));
        EXPECT_EQ(finestra.findChild<QComboBox*>("cbInfo")->count(), 1);

        finestra.show();
        // The window leaves the maximized state so that a geometry of its own is stored and Stato
        // is written as "0".
        finestra.setWindowState(Qt::WindowNoState);
        finestra.setGeometry(40, 50, 700, 500);
        // Both inserts go to index 0, so the list ends as Lc 15, Mt 5-7, Stale, and Info1 to Info3
        // are read back in that order.
        finestra.findChild<QComboBox*>("cbInfo")->insertItem(0, "Mt 5-7");
        finestra.findChild<QComboBox*>("cbInfo")->insertItem(0, "Lc 15");
        finestra.findChild<QToolBar*>("tbInfo")->hide();
        finestra.close();
    }
    EXPECT_EQ(Letto("InputRecente/Info1"), "Lc 15");
    EXPECT_EQ(Letto("InputRecente/Info3"), "Stale") << "only the entries the list holds are written";
    EXPECT_EQ(Letto("FinestraPrincipale/Stato"), "0");

    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    EXPECT_FALSE(finestra.isMaximized());
    EXPECT_EQ(finestra.geometry().size(), QSize(700, 500));
    QComboBox* info = finestra.findChild<QComboBox*>("cbInfo");
    ASSERT_EQ(info->count(), 3);
    EXPECT_EQ(info->itemText(0), "Lc 15");
    EXPECT_EQ(info->itemText(1), "Mt 5-7");
    EXPECT_EQ(info->itemText(2), "Stale");
    EXPECT_FALSE(Visibile(finestra, "tbPrincipale", "tbutTaglia"));
    EXPECT_FALSE(finestra.findChild<QToolBar*>("tbInfo")->isVisible());
}

TEST_F(StatoPrincipale, SettingsThatCannotBeWrittenAtExitAreReported)
{
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    // A folder where the settings file belongs makes the write fail.
    QFile::remove(FileImpostazioni());
    ASSERT_TRUE(QDir().mkpath(FileImpostazioni()));
    finestra.close();
    QDir(FileImpostazioni()).removeRecursively();
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "T1970");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
}

// A FIFO at the settings path is reported once at start as a warning, and the stat check shows
// that the file is still a FIFO after close.
TEST_F(StatoPrincipale, ASettingsFileThatIsAFifoIsReportedAtStartAndLeftAlone)
{
    const QString fifo = FileImpostazioni();
    // The settings folder may not exist yet on a first run, and mkfifo does not create parent
    // folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fifo).absolutePath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        finestra.show();
        finestra.close();
    }
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "T1971");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    QFile::remove(fifo);
}

// With Stato "1" the window starts minimized, and closing it rewrites Stato and Larghezza
// unchanged while adding no Sinistra.
TEST_F(StatoPrincipale, AMinimisedWindowKeepsItsNormalBoundsStored)
{
    {
        QSettings impostazioni(FileImpostazioni(), QSettings::IniFormat);
        impostazioni.setValue("FinestraPrincipale/Stato", "1");
        impostazioni.setValue("FinestraPrincipale/Larghezza", "640");
    }
    {
        TfPrincipale finestra(Ambiente());
        ASSERT_TRUE(finestra.AvvioRiuscito());
        finestra.show();
        EXPECT_TRUE(finestra.isMinimized());
        finestra.close();
    }
    EXPECT_EQ(Letto("FinestraPrincipale/Stato"), "1");
    EXPECT_EQ(Letto("FinestraPrincipale/Larghezza"), "640");
    EXPECT_EQ(Letto("FinestraPrincipale/Sinistra"), "<none>");
}
