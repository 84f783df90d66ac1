// The note menus of the main window follow the collections the program knows; the bookmarks
// drop-down is built from the user's bookmark file.
#include "app/menu.h"
#include "editor/editor.h"
#include "notes/nota.h"
#include "noteviews/sceglierenota.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>

namespace {

class MenuCollezioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(FileImpostazioni());
        cartella.ScriviLinguaDiProva("qrlintit.txt");
        cartella.ScriviTraduzione("Prova");
        std::filesystem::create_directories(cartella.path() / "utente");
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

    CartellaProgramma cartella;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

QStringList Voci(const QMenu* menu)
{
    QStringList voci;
    for (const QAction* voce : menu->actions())
        voci.append(voce->isSeparator() ? "-" : voce->text());
    return voci;
}

}  // namespace

// Collections added later land in order in every note menu, before the item for all of them; an
// online one gets no status-bar item; a collection that goes leaves every menu, and the last one
// going turns the note menus and button off.
TEST_F(MenuCollezioni, MenusFollowTheCollectionsInOrder)
{
    CartellaProgramma::ScriviCollezione(cartella.path() / "utente", "Lettere");
    CartellaProgramma::ScriviCollezione(cartella.path() / "utente", "Genesi");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ContestoApplicazione& contesto = finestra.Contesto();
    contesto.AggiungiCollezione("apocrifi");
    contesto.AggiungiCollezione("Web (I)");
    EXPECT_EQ(Voci(finestra.Menu("Nota1")), (QStringList{"apocrifi", "Genesi", "Lettere", "Web (I)"}));
    EXPECT_EQ(Voci(finestra.Menu("VisualNotaItem")),
              (QStringList{"apocrifi", "Genesi", "Lettere", "Web (I)", "-", "T318"}));
    EXPECT_EQ(Voci(finestra.Menu(menu::pmNotaStato)), (QStringList{"apocrifi", "Genesi", "Lettere"}));
    // The windows that list collections (the manager) take the program's list: the menu's order.
    EXPECT_EQ(contesto.Collezioni(), Voci(finestra.Menu("Nota1")));

    // Choosing a collection opens its picker, once, and makes it the default.
    finestra.Menu("Nota1")->actions()[1]->trigger();
    finestra.Menu(menu::pmNota1)->actions()[1]->trigger();
    int picker = 0;
    for (QMdiSubWindow* sotto : contesto.Area()->subWindowList())
        picker += qobject_cast<TfScegliereNota*>(sotto->widget()) != nullptr;
    EXPECT_EQ(picker, 1);
    EXPECT_EQ(finestra.CollezionePredefinita, "Genesi");

    for (const char* nome : {"apocrifi", "Genesi", "Lettere", "Web (I)"})
        contesto.RimuoviCollezione(nome);
    EXPECT_TRUE(finestra.Menu("Nota1")->actions().isEmpty());
    EXPECT_FALSE(finestra.Menu("Nota1")->isEnabled());
    EXPECT_FALSE(finestra.Pulsante("tbutNota")->isEnabled());
    EXPECT_TRUE(finestra.CollezionePredefinita.isEmpty());
    finestra.close();
}

// The collection the hypertext notes go to, deleted, gives its place to the first one of ours left,
// in the status bar too; a renamed one keeps it under its new name; with none of ours left, none.
TEST_F(MenuCollezioni, ADeletedHypertextCollectionLeavesTheStatusBar)
{
    CartellaProgramma::ScriviCollezione(cartella.path() / "utente", "Lettere");
    CartellaProgramma::ScriviCollezione(cartella.path() / "utente", "Genesi");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ContestoApplicazione& contesto = finestra.Contesto();
    contesto.AggiungiCollezione("Web (I)");
    const QString prima = finestra.CollezioneIpertesto;
    ASSERT_TRUE(prima == "Genesi" || prima == "Lettere") << prima.toStdString();
    EXPECT_EQ(finestra.PannelloStato(3)->text(), prima);
    const QString altra = prima == "Genesi" ? "Lettere" : "Genesi";
    contesto.RimuoviCollezione(prima);
    EXPECT_EQ(finestra.CollezioneIpertesto, altra);
    EXPECT_EQ(finestra.PannelloStato(3)->text(), altra);
    contesto.RinominaCollezione(altra, "Salmi");
    EXPECT_EQ(finestra.CollezioneIpertesto, "Salmi");
    EXPECT_EQ(finestra.PannelloStato(3)->text(), "Salmi");
    contesto.RimuoviCollezione("Salmi");
    EXPECT_TRUE(finestra.CollezioneIpertesto.isEmpty()) << "an online collection takes no hypertext notes";
    EXPECT_TRUE(finestra.PannelloStato(3)->text().isEmpty());
    finestra.close();
}

// A run that starts with no collection: the first one created wakes both note buttons, the
// second gives them drop-downs, the browse button's naming browse windows.
TEST_F(MenuCollezioni, NoteButtonsAnswerCollectionsMadeDuringTheRun)
{
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ContestoApplicazione& contesto = finestra.Contesto();
    QToolButton* visNota = finestra.Pulsante("tbutVisNota");
    EXPECT_FALSE(visNota->isEnabled());
    CartellaProgramma::ScriviCollezione(cartella.path() / "utente", "Prima");
    contesto.AggiungiCollezione("Prima");
    contesto.ImpostaCollezionePredefinita("Prima");
    ASSERT_TRUE(visNota->isEnabled());
    const auto browse = [&] {
        int n = 0;
        for (QMdiSubWindow* sotto : contesto.Area()->subWindowList())
            n += TipoDi(sotto->widget()) == TipoFinestra::Sfogliare && sotto->widget()->windowTitle().contains("Prima");
        return n;
    };
    const int prima = browse();
    visNota->click();
    EXPECT_EQ(browse(), prima + 1);
    EXPECT_EQ(visNota->menu(), nullptr);

    contesto.AggiungiCollezione("Seconda");
    ASSERT_NE(visNota->menu(), nullptr);
    EXPECT_EQ(finestra.Pulsante("tbutNota")->menu(), finestra.Menu(menu::pmNota1));
    visNota->menu()->actions()[0]->trigger();
    EXPECT_EQ(browse(), prima + 2);
    finestra.close();
}

// A collection whose creation was cut off at its first rename (its contents file still under its
// new name, the change's marker beside it) is finished at start, listed and written in; one whose
// files a cut-off change left unusable gets a message instead of silence.
TEST_F(MenuCollezioni, CollectionsCutOffAreFinishedAtStartOrNamed)
{
    const std::filesystem::path utente = cartella.path() / "utente", propria = utente / "CollNuova";
    std::filesystem::create_directories(propria);
    for (const char* file : {"Nuova.qni", "Nuova.qnm", "Nuova.qnc.tmp"})
        std::ofstream(propria / file, std::ios::binary);
    std::ofstream(propria / "Nuova.commit", std::ios::binary) << "R.qni\nR.qnm\nR.qnc\nD.qnr\nD.qno\n";
    std::ofstream(utente / "Rotta.commit", std::ios::binary) << "R.qni\nR.qnm\nR.qnc\n";
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_EQ(Voci(finestra.Menu("Nota1")), QStringList{"Nuova"});
    EXPECT_EQ(finestra.Contesto().Nota().SalvaNota("Nuova", "a", "x"), TNota::Fatto);
    EXPECT_FALSE(std::filesystem::exists(propria / "Nuova.commit"));
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "T9300");
    finestra.close();
}

// The drop-down of the bookmark buttons: folders as submenus, passages as hints.
TEST_F(MenuCollezioni, BookmarksMenuFromTheUserFile)
{
    std::ofstream(cartella.path() / "utente" / "segnalibri.qsl", std::ios::binary)
        << "Vangeli\r\n\tNatale\xB6Lc 2\r\n\tPasqua\xB6Gv 20\r\nSalmo\xB6Sal 23\r\n";
    std::ofstream(cartella.path() / "predefiniti.qsl", std::ios::binary) << "Forniti\xB6Gv 1\r\n";
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    for (const char* pulsante : {"tbutSegnalibri", "tbutNavSL"}) {
        SCOPED_TRACE(pulsante);
        QMenu* menu = finestra.Pulsante(pulsante)->menu();
        ASSERT_NE(menu, nullptr);
        // Read and built when it opens, each folder when its submenu opens.
        EXPECT_TRUE(menu->actions().isEmpty());
        menu->popup(QPoint(0, 0));
        EXPECT_EQ(Voci(menu), (QStringList{"Vangeli", "Salmo"}));
        ASSERT_NE(menu->actions()[0]->menu(), nullptr);
        QMenu* vangeli = menu->actions()[0]->menu();
        EXPECT_TRUE(vangeli->actions().isEmpty());
        vangeli->popup(QPoint(0, 0));
        EXPECT_EQ(Voci(vangeli), (QStringList{"Natale", "Pasqua"}));
        vangeli->hide();
        menu->hide();
    }
    finestra.close();
}
