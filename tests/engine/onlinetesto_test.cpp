/*
 * Runs TTesto against a local HTTP server to check that an online translation behaves like an
 * installed one. Passages, searches and counts come from the server, while the translation on disk
 * is read from its files. The fixture writes a one-verse translation named Prova and builds the
 * engine on it. It then fetches the server's list with the client and adds only the listed
 * translations that are not installed. Only after that does it connect the client and the server
 * address to the engine.
 */
#include "engine/onlinelista.h"
#include "engine/onlineurl.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "platform/http/curlhttpclient.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/httpserver.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An engine with one translation on disk and the online ones of the server's list, connected as
// the main window connects it.
class OnlineTesto : public ::testing::Test {
protected:
    OnlineTesto()
    {
        testsupport::writeTranslation(dir_ / "datiProva",
                                      {.books = {{testsupport::chapter({"In principio."})}}, .name = "Prova"});
        // The engine is built after the translation is written, so Prova is already installed as
        // version 1 when the list is filtered.
        testo_ =
            std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector<std::filesystem::path>{dir_.path()}, nullptr, 0);
        // Prova is listed but already installed, and Studi biblici is a collection, so only Nuova
        // Riveduta gets added.
        server_.page("/quorel/versioni.txt", "Nuova Riveduta,v,66,\r\nProva,v,66,\r\nStudi biblici,c,0,\r\n");
        platform::HttpSettings impostazioni;
        impostazioni.timeoutMs = 500;
        client_.setSettings(impostazioni);
        const auto elenco = client_.get(server_.url("/quorel/versioni.txt"));
        EXPECT_TRUE(elenco.succeeded());
        for (const auto& voce : VersioniOnlineDaAggiungere(LeggiElencoOnline(elenco.body), {testo_->VersioneNome(1)}))
            testo_->AggiungiVersioneOnline(voce.NomeLista(), voce.nLibri);
        EXPECT_TRUE(testo_->ImpostaHttp(&client_));
        testo_->ImpostaServerOnline(server_.url("/quorel/versioni.txt"), {"Richiesta fallita", "Motivo", "Stato"});
    }

    // Members are destroyed in reverse order, so testo_, which holds a pointer to client_, goes
    // before the client, and the folder is removed last.
    testsupport::TempDir dir_;
    testsupport::HttpServer server_;
    platform::CurlHttpClient client_;
    std::unique_ptr<TTesto> testo_;
};

TEST_F(OnlineTesto, TheListAddsWhatIsNotInstalled)
{
    ASSERT_EQ(testo_->nVersioni(), 2);
    EXPECT_EQ(testo_->VersioneNome(2), "Nuova Riveduta (I)");
    ASSERT_TRUE(testo_->CambiaVersione("Nuova Riveduta (I)"));
    EXPECT_TRUE(testo_->VersioneOnline());
    // The book count is taken from the third field of the list line.
    EXPECT_EQ(testo_->nLibri(), 66);
}

TEST_F(OnlineTesto, APassageIsAskedOfTheServer)
{
    server_.page(
        "/quorel/testoprg.php?riferimento=gv3:16&versioni[]=Nuova%20Riveduta",
        "<html><body><h3>Giovanni 3:16</h3>\r\n<p>Perch\xE9 Dio {ha} tanto amato \\ il mondo</p></body></html>");
    ASSERT_TRUE(testo_->CambiaVersione("Nuova Riveduta (I)"));
    testo_->Formato.SetFontDimensione(12);
    // The reference "Gv. 3: 16" reaches the server as gv3:16, in lower case and without the dot or
    // the blanks.
    const std::string rtf = testo_->Brano("Gv. 3: 16");
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    // RTF sizes are in half points, so size 12 is written as \fs24.
    EXPECT_NE(rtf.find("\\f2\\fs24"), std::string::npos) << rtf;
    EXPECT_EQ(testsupport::testoSemplice(rtf), "Giovanni 3:16\n\nPerch\xE9 Dio {ha} tanto amato \\ il mondo");

    // Back on the translation on disk nothing is asked of the server.
    ASSERT_TRUE(testo_->CambiaVersione("Prova"));
    EXPECT_NE(testsupport::testoSemplice(testo_->Brano("Gn 1:1")).find("In principio."), std::string::npos);
    // Only two requests are made in all: the list fetched by the constructor and the one passage.
    EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(OnlineTesto, ASearchIsAskedOfTheServer)
{
    server_.page("/quorel/ricercaprg.php", "<h3>Ricerca</h3><p><b>Gv 3:16</b> Dio</p>");
    ASSERT_TRUE(testo_->CambiaVersione("Nuova Riveduta (I)"));
    // stato starts as an error, so the check below shows that the search set it back to 0.
    EsitoRicerca stato = RicercaErrore::Sintassi;
    // The limit "Gv. 3" goes out as brano=gv3, and the brackets as parentheses.
    EXPECT_EQ(testsupport::testoSemplice(testo_->Ricerca("dio & [amato mondo]", "Gv. 3", {}, stato)), "Gv 3:16 Dio");
    EXPECT_EQ(NumeroErrore(stato), 0);
    // The list of verses is not something the server gives.
    EXPECT_EQ(testo_->RicercaElenco("dio", "", {}, stato), "");
    EXPECT_EQ(NumeroErrore(stato), 0);
    // The last request is still the search, which shows that RicercaElenco sent nothing.
    EXPECT_EQ(server_.requests().back(),
              "/quorel/ricercaprg.php?frase=dio%20%26%20(amato%20mondo)&versione=Nuova%20Riveduta&brano=gv3");
}

TEST_F(OnlineTesto, CountsAreAskedOfTheServer)
{
    const auto comando = [](const std::string& condizione) {
        return UrlConteggioOnline("/quorel/",
                                  "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                  "Versioni.id_t WHERE Versioni.Nome = \"Nuova Riveduta\" AND " +
                                      condizione);
    };
    // Book 1 has 50 chapters, and chapter 3 of book 43 has 36 verses. The books before 43 hold 918
    // chapters in all.
    server_.page(comando("Versetti.Libro = 1 AND Versetti.Versetto = 1"), "50");
    server_.page(comando("Versetti.Libro = 2 AND Versetti.Versetto = 1"), "40");
    server_.page(comando("Versetti.Libro < 43 AND Versetti.Versetto = 1"), "918");
    server_.page(comando("Versetti.Libro = 43 AND Versetti.Capitolo = 3"), "36");
    ASSERT_TRUE(testo_->CambiaVersione("Nuova Riveduta (I)"));
    EXPECT_EQ(testo_->nCapitoli(1), 50);
    EXPECT_EQ(testo_->nVersetti(43, 3), 36);
    // 918 chapters before book 43, plus chapter 3, gives 921.
    EXPECT_EQ(testo_->CapitoloAssoluto(CreaRif(43, 3, 16)), 921);
    // Chapter 52 falls past book 1's 50 chapters, so it is chapter 52 − 50 = 2 of book 2.
    EXPECT_EQ(testo_->TrovaCapitolo(52), CreaRif(2, 2, 1));
}

TEST_F(OnlineTesto, ACountBeyondWhatATranslationHoldsIsNoCount)
{
    const auto comando = [](const std::string& condizione) {
        return UrlConteggioOnline("/quorel/",
                                  "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                  "Versioni.id_t WHERE Versioni.Nome = \"Nuova Riveduta\" AND " +
                                      condizione);
    };
    ASSERT_TRUE(testo_->CambiaVersione("Nuova Riveduta (I)"));
    // A count up to 255 is taken as given. A count of 256 or more reads as 0, and so does one at
    // the int limit.
    for (const auto& [risposta, attesa] : {std::pair{"255", 255}, std::pair{"256", 0}, std::pair{"2147483647", 0}}) {
        server_.page(comando("Versetti.Libro = 1 AND Versetti.Versetto = 1"), risposta);
        server_.page(comando("Versetti.Libro = 43 AND Versetti.Capitolo = 3"), risposta);
        EXPECT_EQ(testo_->nCapitoli(1), attesa) << risposta;
        EXPECT_EQ(testo_->nVersetti(43, 3), attesa) << risposta;
    }
    // The out-of-range total counts as 0 chapters before book 43, so chapter 3 stays 3.
    server_.page(comando("Versetti.Libro < 43 AND Versetti.Versetto = 1"), "2147483647");
    EXPECT_EQ(testo_->CapitoloAssoluto(CreaRif(43, 3, 16)), 3);
    // With every book's count refused, each book counts 0 chapters. The walk ends on book 66, the
    // translation's last book, at chapter 0.
    for (int libro = 1; libro <= 66; ++libro)
        server_.page(comando("Versetti.Libro = " + std::to_string(libro) + " AND Versetti.Versetto = 1"), "2147483647");
    EXPECT_EQ(testo_->TrovaCapitolo(5), CreaRif(66, 0, 1));
}

}  // namespace
