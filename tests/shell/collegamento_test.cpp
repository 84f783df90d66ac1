/*
 * Exercises the main window's Connect command against a local HTTP server. The server serves the
 * online list at "online/versioni.txt" and the verse-count pages that online translations ask for.
 * Each test builds a TfPrincipale over a temporary program folder that holds a test language file
 * and one installed translation, "Prova". It points the settings' site at the server, then runs
 * Collega or "ToolsCollega1" and checks the translations, menus and messages that
 * MessaggiRegistrati records. Several tests make a page hang and click the progress window's Close
 * button from a QTimer, which can fire only while the wait keeps running the event loop.
 */
#include "app/contesto.h"
#include "app/impostazioni.h"
#include "app/menu.h"
#include "app/progresso.h"
#include "automation/objects/oggettovisualizza.h"
#include "engine/onlineurl.h"
#include "engine/testo.h"
#include "shell/collegamento.h"
#include "shell/principale.h"
#include "tests/shell/cartellaprogramma.h"
#include "tests/shell/messaggiregistrati.h"
#include "tests/support/httpserver.h"
#include "tests/support/motoremodificabile.h"
#include "views/visquorel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>

namespace {

// Fixture shared by every test here, and the base of the parameterised suite below.
class Collegamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A site or connected state saved by an earlier test would change this one, so the
        // settings file starts absent.
        QFile::remove(FileImpostazioni());
        // Every text in this language file is "T<n>", so messages and captions are compared as "T"
        // plus their number.
        cartella.ScriviLinguaDiProva("qrlintit.txt");
        // The one installed translation: list lines that name "Prova" must be skipped as already
        // installed.
        cartella.ScriviTraduzione("Prova");
        // The server's root becomes the site, so the list is asked for at "/online/versioni.txt"
        // on it.
        Sito(server.url("/"));
    }
    // Removed again so the next suite does not start with this server's address as its site.
    void TearDown() override { QFile::remove(FileImpostazioni()); }

    AmbientePrincipale Ambiente() const
    {
        // Only the program folder is set; Percorso ends with "/", so the window can append
        // "lang/..." to it.
        AmbientePrincipale ambiente;
        ambiente.dirProgramma = cartella.Percorso();
        return ambiente;
    }

    // The program's site, which holds the list at "online/versioni.txt".
    static void Sito(const std::string& indirizzo)
    {
        // Written and synced before any TfPrincipale is built, because the window reads the site
        // from the settings file when it starts.
        platform::Settings registro;
        Scrivi(registro, impostazioni::Sito, QString::fromStdString(indirizzo));
        registro.sync();
    }

    static QStringList Voci(TfPrincipale& finestra, const char* menu)
    {
        // The action texts of the named menu, in menu order, so whole menus can be compared as
        // lists.
        QStringList voci;
        for (QAction* azione : finestra.Menu(menu)->actions())
            voci << azione->text();
        return voci;
    }

    // The sink is declared after messaggi, so it is built after the recorder it is given and
    // destroyed before it.
    CartellaProgramma cartella;
    testsupport::HttpServer server;
    MessaggiRegistrati messaggi;
    platform::ScopedMessageSink sink{messaggi};
};

// List lines, in order: installed, replaced by an installed one, new, two unsafe names, and a
// collection ("c"). Only "Nuova" reaches the translations, and every online entry gets the " (I)"
// suffix.
TEST_F(Collegamento, AddsTheSafeOnlineEntriesOnceAndSaysWhenAlreadyConnected)
{
    server.page("/online/versioni.txt",
                "Prova,v,66,\r\n"            // installed: skipped
                "Sostituita,v,66,Prova\r\n"  // its installed name is here
                "Nuova,v,73,\r\n"
                "../../chiave,v,66,\r\n"  // unsafe names never get in
                "Evil\tName,c,0,\r\n"
                "Coll,c,0,\r\n");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ASSERT_TRUE(finestra.Contesto().Comandi().Esegui("ToolsCollega1"));
    EXPECT_TRUE(messaggi.messaggi.empty());
    EXPECT_TRUE(finestra.Collegato);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"Prova", "Nuova (I)"}));
    // One flag per translation, so two after the connection.
    EXPECT_EQ(finestra.Contesto().FlagTraduzioni().size(), 2u);
    EXPECT_EQ(Voci(finestra, menu::pmTradStato), (QStringList{"Prova", "Nuova (I)"}));
    // The new menu item's data is its index in Traduzioni: "Nuova (I)" is at 1.
    EXPECT_EQ(finestra.Menu(menu::pmTradStato)->actions().last()->data().toInt(), 1);
    const QStringList collezioni = finestra.Contesto().Collezioni();
    // The two collections that are not in the list are expected alongside the list's "Coll".
    for (const char* nome : {"Coll (I)", "Studi biblici (I)", "Nomi della Quorel (I)"})
        EXPECT_TRUE(collezioni.contains(nome)) << nome;
    for (const QString& nome : collezioni)
        EXPECT_FALSE(nome.contains("..") || nome.contains('\t')) << nome.toStdString();
    EXPECT_TRUE(Voci(finestra, menu::pmNota1).contains("Coll (I)"));

    // A second Connect only says so (T1967, caption T30) and asks the server nothing.
    finestra.Contesto().Comandi().Esegui("ToolsCollega1");
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "T1967");
    EXPECT_EQ(messaggi.messaggi[0].caption, "T30");
    EXPECT_EQ(server.requests().size(), 1u) << "already connected: the list is not asked again";
    EXPECT_EQ(finestra.Contesto().Traduzioni().size(), 2);
}

TEST_F(Collegamento, AFailedListIsReportedAndConnectCanBeTriedAgain)
{
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    auto* collegamento = finestra.findChild<TCollegamento*>();
    // No page is registered, so the server answers 404 "Not Found": the reason follows T1962 and
    // the status follows T1964.
    EXPECT_FALSE(collegamento->Collega());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "T1960");
    EXPECT_EQ(messaggi.messaggi[0].text, "T1962: Not Found\r\nT1964: 404");
    EXPECT_FALSE(finestra.Collegato);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), QStringList{"Prova"});

    // Once the page exists the same object connects, and no second message is added.
    server.page("/online/versioni.txt", "Nuova,v,66,\r\n");
    EXPECT_TRUE(collegamento->Collega());
    EXPECT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"Prova", "Nuova (I)"}));
}

// A server that cannot be reached gives the client's own reason and status code.
TEST_F(Collegamento, AnUnreachableServerIsReportedWithTheClientsStatusCode)
{
    {
        // The server lives only inside this block, so the site written names a port that nothing
        // answers any more.
        testsupport::HttpServer chiuso;
        Sito(chiuso.url("/"));
    }
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    EXPECT_FALSE(finestra.findChild<TCollegamento*>()->Collega());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    const QString testo = messaggi.messaggi[0].text;
    EXPECT_TRUE(testo.startsWith("T1962: ")) << testo.toStdString();
    // The client's error number is part of the reason, and the status line still reads 404.
    EXPECT_TRUE(testo.contains("(Errore #111)")) << testo.toStdString();
    EXPECT_TRUE(testo.endsWith("\r\nT1964: 404")) << testo.toStdString();
    EXPECT_FALSE(finestra.Collegato);
}

// Close on the progress window of a list that never comes stops the request and says so, with the
// client's phrase for a request it stopped; Connect can then be tried again.
TEST_F(Collegamento, ACancelledConnectIsReportedWithTheClientsPhrase)
{
    // Hang: the server takes the request and never answers.
    server.page("/online/versioni.txt", {200, "OK", "", testsupport::HttpPage::Kind::Hang});
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    // Shown, so the progress window can become visible and the timer can find it.
    finestra.show();
    auto* progresso = finestra.findChild<TfProgresso*>("fProgresso");
    ASSERT_NE(progresso, nullptr);
    bool chiuso = false;
    // Every 20 ms while Collega waits, the timer clicks Close once as soon as the progress window
    // is up; chiuso stays false if no events run during the wait.
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        if (!chiuso && progresso->isVisible()) {
            chiuso = true;
            progresso->findChild<QPushButton*>("bChiudi")->click();
        }
    });
    orologio.start(20);
    EXPECT_FALSE(finestra.findChild<TCollegamento*>()->Collega());
    orologio.stop();
    EXPECT_TRUE(chiuso);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "T1960");
    // A stopped request gives "Collegamento annullato" as its reason, with the same 404 status
    // line as a missing page.
    EXPECT_EQ(messaggi.messaggi[0].text, "T1962: Collegamento annullato\r\nT1964: 404");
    EXPECT_FALSE(finestra.Collegato);

    // After the cancellation, a normal page connects on the next try.
    server.page("/online/versioni.txt", "Nuova,v,66,\r\n");
    EXPECT_TRUE(finestra.findChild<TCollegamento*>()->Collega());
    EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"Prova", "Nuova (I)"}));
}

TEST_F(Collegamento, ListLinesWithBookCountsNoTranslationHasAreReportedOnceAndSkipped)
{
    // INT_MAX, a negative count and 74 are rejected; 73 was accepted for "Nuova" in the first
    // test, so 74 is the first count over the limit.
    server.page("/online/versioni.txt",
                "Enorme,v,2147483647,\r\n"
                "Negativa,v,-1,\r\n"
                "Troppi,v,74,\r\n"
                "Buona,v,66,\r\n");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ASSERT_TRUE(finestra.findChild<TCollegamento*>()->Collega());
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    // One warning lists every rejected line after T1968, joined by CRLF, with no CRLF after the
    // last one.
    EXPECT_EQ(messaggi.messaggi[0].text, "T1968\r\nEnorme,v,2147483647,\r\nNegativa,v,-1,\r\nTroppi,v,74,");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(finestra.Contesto().Traduzioni(), (QStringList{"Prova", "Buona (I)"}));
    TTesto& testo = MotoreModificabile(finestra.Contesto());
    // The book count of the switched-to translation comes from the list's third field: 66 for
    // "Buona".
    ASSERT_TRUE(testo.CambiaVersione("Buona (I)"));
    EXPECT_EQ(testo.nLibri(), 66);
}

// An online translation's window names its verse in the caption with the program's book names, in
// the reference style of the options.
TEST_F(Collegamento, AnOnlineWindowsCaptionNamesTheVerseWithTheProgramsBookNames)
{
    server.page("/online/versioni.txt", "Rete,v,66,\r\n");
    // Counts of verses numbered 1 in book 2 (40, its chapter count) and of verses of chapter 3
    // (22), so 3:14 lies inside the book.
    server.page(UrlConteggioOnline("/online/",
                                   "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                   "Versioni.id_t WHERE Versioni.Nome = \"Rete\" AND Versetti.Libro = 2 "
                                   "AND Versetti.Versetto = 1"),
                "40");
    server.page(UrlConteggioOnline("/online/",
                                   "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                   "Versioni.id_t WHERE Versioni.Nome = \"Rete\" AND Versetti.Libro = 2 "
                                   "AND Versetti.Capitolo = 3"),
                "22");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    ASSERT_TRUE(finestra.findChild<TCollegamento*>()->Collega());
    ContestoApplicazione& contesto = finestra.Contesto();
    TTesto& testo = MotoreModificabile(contesto);
    // The caption takes this abbreviation for book 2 rather than a name from the language file.
    testo.SetAbbreviazione(2, "Es");
    const QString esodo = "Es";
    const struct {
        int tipo;
        QString riferimento;
    } casi[] = {{1, esodo + " 3:14"}, {2, esodo + " 3,14"}, {3, esodo + ", 3, 14:"}};
    for (const auto& caso : casi) {
        testo.Formato.SetRifTipo(caso.tipo);
        // A new window per style, on the online translation's index in Traduzioni, so its caption
        // is built with the style just set.
        TfVisQuorel vis(contesto, nullptr, static_cast<int>(contesto.Traduzioni().indexOf("Rete (I)")), 1, 1, 1);
        vis.VaiA(2, 3, 14, false);
        EXPECT_EQ(vis.windowTitle(), "Rete (I) (" + caso.riferimento + ")") << caso.tipo;
    }
}

// A server that takes the request and never answers: the windows keep working, the progress
// window's Cancel stops the wait, and the browse window that was moving stays where it was.
TEST_F(Collegamento, APageThatNeverComesCanBeCancelledAndTheWindowStaysWhereItWas)
{
    // Count URL for "Rete" with the given condition; each page registered below answers one move.
    const auto conteggio = [](const std::string& condizione) {
        return UrlConteggioOnline("/online/",
                                  "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                  "Versioni.id_t WHERE Versioni.Nome = \"Rete\" AND " +
                                      condizione);
    };
    server.page("/online/versioni.txt", "Rete,v,66,\r\n");
    server.page(conteggio("Versetti.Libro = 1 AND Versetti.Versetto = 1"), "3");
    server.page(conteggio("Versetti.Libro = 2 AND Versetti.Versetto = 1"), "3");
    // Book 1 has 3 chapters, and chapter 1 has 5 verses, so the window can open at 1:1:1.
    server.page(conteggio("Versetti.Libro = 1 AND Versetti.Capitolo = 1"), "5");
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    ASSERT_TRUE(finestra.findChild<TCollegamento*>()->Collega());
    ContestoApplicazione& contesto = finestra.Contesto();
    const int rete = static_cast<int>(contesto.Traduzioni().indexOf("Rete (I)"));
    ASSERT_GE(rete, 0);
    // No parent: MostraInArea places it in the main window's area.
    auto* vis = new TfVisQuorel(contesto, nullptr, rete, 1, 1, 1);
    vis->MostraInArea();
    // Position and caption before the move, compared with those after the cancelled one.
    std::array<int, 3> prima{};
    vis->GetPosizione(prima[0], prima[1], prima[2]);
    ASSERT_EQ(prima[0], 1);
    const QString titolo = vis->windowTitle();

    // The page for book 2 now hangs, so moving to book 2 waits on it.
    server.page(conteggio("Versetti.Libro = 2 AND Versetti.Versetto = 1"),
                {200, "OK", "", testsupport::HttpPage::Kind::Hang});
    auto* progresso = finestra.findChild<TfProgresso*>("fProgresso");
    ASSERT_NE(progresso, nullptr);
    // Ticks counted while VaiA waits; 10 ticks of 20 ms means the event loop ran for at least 200
    // ms during the wait.
    int battiti = 0;
    bool annullato = false;
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        ++battiti;
        if (!annullato && progresso->isVisible()) {
            annullato = true;
            progresso->findChild<QPushButton*>("bChiudi")->click();
        }
    });
    orologio.start(20);
    QElapsedTimer tempo;
    tempo.start();
    vis->VaiA(2, 1, 1, true);
    orologio.stop();
    EXPECT_TRUE(annullato);
    // The cancellation must end the wait well before any network timeout, within 10 s.
    EXPECT_LT(tempo.elapsed(), 10000);
    EXPECT_GE(battiti, 10) << "the program's events ran while the page was awaited";
    std::array<int, 3> dopo{};
    vis->GetPosizione(dopo[0], dopo[1], dopo[2]);
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(vis->windowTitle(), titolo);
    EXPECT_FALSE(progresso->isVisible());
    // A cancelled move is not reported, unlike a cancelled Connect.
    EXPECT_TRUE(messaggi.messaggi.empty());

    // Once the program is idle again the server is asked again.
    QCoreApplication::processEvents();
    // The cancellation flag must be cleared once events have run, or every later request would
    // stop at once.
    EXPECT_FALSE(contesto.RichiestaAnnullata());
    server.page(conteggio("Versetti.Libro = 2 AND Versetti.Versetto = 1"), "3");
    vis->VaiA(2, 1, 1, true);
    vis->GetPosizione(dopo[0], dopo[1], dopo[2]);
    EXPECT_EQ(dopo[0], 2);
    EXPECT_EQ(dopo[1], 1);
}

// A browse window closed while its move waits for the server (a client's Chiudi while its
// SpostaTesto waits) stays whole until the move is over, whether the page comes late or never
// comes and the wait is cancelled; then it goes.
class ChiusaInAttesa : public Collegamento, public ::testing::WithParamInterface<testsupport::HttpPage::Kind> { };

// Late: the page is released right after the close, so the move ends with an answer. Hang: Close
// on the progress window ends the wait.
TEST_P(ChiusaInAttesa, TheWindowGoesOnceTheMoveIsOver)
{
    const std::string libro2 =
        UrlConteggioOnline("/online/",
                           "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = Versioni.id_t WHERE "
                           "Versioni.Nome = \"Rete\" AND Versetti.Libro = 2 AND Versetti.Versetto = 1");
    server.page("/online/versioni.txt", "Rete,v,66,\r\n");
    server.page(libro2, {200, "OK", "3", GetParam()});
    TfPrincipale finestra(Ambiente());
    ASSERT_TRUE(finestra.AvvioRiuscito());
    finestra.show();
    ASSERT_TRUE(finestra.findChild<TCollegamento*>()->Collega());
    ContestoApplicazione& contesto = finestra.Contesto();
    auto* vis =
        new TfVisQuorel(contesto, nullptr, static_cast<int>(contesto.Traduzioni().indexOf("Rete (I)")), 1, 1, 1);
    vis->MostraInArea();
    // The client object holds the window as its first one, so Chiudi(1) and SpostaTesto(1, ...)
    // address vis.
    OggettoVisualizza cliente(contesto);
    cliente.Crea();
    ASSERT_TRUE(cliente.AggiungiFinestra(vis));
    // Becomes null when the window is deleted, which shows whether it survived the close.
    QPointer<TfVis> guardia(vis);

    auto* progresso = finestra.findChild<TfProgresso*>("fProgresso");
    bool chiusa = false;
    bool finita = false;
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        // The close happens only once the last request is book 2's count, that is, while
        // SpostaTesto is waiting on it.
        if (!chiusa && !server.requests().empty() && server.requests().back() == libro2) {
            chiusa = true;
            cliente.Chiudi(1);
            if (GetParam() == testsupport::HttpPage::Kind::Late)
                server.release();
        }
        // In the Hang case the move ends only through Close on the progress window, clicked once.
        if (chiusa && !finita && GetParam() == testsupport::HttpPage::Kind::Hang && progresso->isVisible()) {
            finita = true;
            progresso->findChild<QPushButton*>("bChiudi")->click();
        }
    });
    orologio.start(20);
    cliente.SpostaTesto(1, 2, 1, 1);
    orologio.stop();
    ASSERT_TRUE(chiusa);
    ASSERT_FALSE(guardia.isNull()) << "closed, but kept while the move ran";
    EXPECT_FALSE(guardia->isVisible());
    EXPECT_FALSE(contesto.Finestre(TipoFinestra::Sfogliare).contains(vis));

    // Posted deletions are run now, and only then must the window be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());
}

// Both ways a wait can end: a late answer and a cancelled hang.
INSTANTIATE_TEST_SUITE_P(Risposta, ChiusaInAttesa,
                         ::testing::Values(testsupport::HttpPage::Kind::Late, testsupport::HttpPage::Kind::Hang));

}  // namespace
