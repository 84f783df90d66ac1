/*
 * Tests online collections, whose names end in " (I)". SetHttpCli gives TNota an HTTP client and a
 * base URL. TNota then turns each note request into a GET on a page chosen by the collection name
 * and turns the HTML answer into RTF. The fixture starts a local server and points TNota at its
 * /quorel/ path. Each test registers the pages it expects, reads notes, and checks both the
 * requests the server received and the plain text of the RTF.
 */
#include <gtest/gtest.h>

#include "notes/nota.h"
#include "platform/http/curlhttpclient.h"
#include "tests/support/httpserver.h"
#include "tests/support/tempdir.h"
#include "tests/support/testosemplice.h"

namespace {

class Online : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    testsupport::HttpServer server;
    platform::CurlHttpClient client{platform::HttpSettings{"", 80, 5000}};
    TNota nota{dir.path()};

    void SetUp() override { ASSERT_TRUE(nota.SetHttpCli(&client, server.url("/quorel/"))); }
};

}  // namespace

TEST_F(Online, EachCollectionAsksItsOwnPage)
{
    struct Caso {
        std::string collezione, chiave, richiesta;
    };
    // Nomi della Quorel and Studi biblici have pages of their own, and any other collection goes
    // to testoprg.php with its name in versioni[]. Keys are percent-encoded: a space becomes %20,
    // & becomes %26 and = becomes %3D. A byte above 0x7F becomes one %XX of its value, while -, .,
    // _ and ~ stay as they are.
    const Caso casi[] = {
        {"Commento (I)", "01005003", "/quorel/testoprg.php?riferimento=01005003&versioni[]=Commento"},
        {"Commento (I)", "Un titolo", "/quorel/testoprg.php?riferimento=Un%20titolo&versioni[]=Commento"},
        {"Nomi della Quorel (I)", "Ges\xF9", "/quorel/nomiprg.php?nome=Ges%F9"},
        {"Studi biblici (I)", "a-b.c_d~e&f=g", "/quorel/studiprg.php?brano=a-b.c_d~e%26f%3Dg"},
        {"Mio commento (I)", "x", "/quorel/testoprg.php?riferimento=x&versioni[]=Mio%20commento"},
    };
    for (const Caso& caso : casi) {
        server.page(caso.richiesta, "<html><body><h3>Titolo</h3><p>Testo della nota</p></body></html>");
        EsitoNota stato = TNota::NonAperta;
        const std::string nota = this->nota.LeggiNota(caso.collezione, caso.chiave, stato);
        EXPECT_EQ(stato, TNota::Fatto);
        EXPECT_EQ(server.requests().back(), caso.richiesta);
        // Whatever the page holds, the note comes back as RTF.
        EXPECT_TRUE(nota.starts_with("{\\rtf"));
        EXPECT_NE(testsupport::senzaFormato(nota).find("Testo della nota"), std::string::npos) << caso.richiesta;
    }
}

// No page is registered, so the server answers 404. The read still counts as done, and the note is
// the error text.
TEST_F(Online, FailureGivesTheErrorText)
{
    EsitoNota stato = TNota::NonAperta;
    const std::string nota = this->nota.LeggiNota("Commento (I)", "01001001", stato);
    EXPECT_EQ(stato, TNota::Fatto);
    const std::string piano = testsupport::senzaFormato(nota);
    EXPECT_NE(piano.find("Errore nel collegamento:"), std::string::npos) << piano;
    EXPECT_NE(piano.find("Codice di stato: 404"), std::string::npos) << piano;
    EXPECT_NE(piano.find("Motivo: Not Found"), std::string::npos) << piano;
}

TEST(OnlineSenzaServer, UnreachableServerGivesTheErrorText)
{
    testsupport::TempDir dir;
    platform::CurlHttpClient client{platform::HttpSettings{"", 80, 2000}};
    TNota nota(dir.path());
    // The port of a server that has just been closed is used, so nothing answers there.
    int porta = 0;
    {
        testsupport::HttpServer chiuso;
        porta = chiuso.port();
    }
    nota.SetHttpCli(&client, "http://127.0.0.1:" + std::to_string(porta) + "/");
    EsitoNota stato = TNota::NonAperta;
    // Even an unreachable server yields the error text, with status 404.
    EXPECT_NE(testsupport::senzaFormato(nota.LeggiNota("Commento (I)", "01001001", stato)).find("Codice di stato: 404"),
              std::string::npos);
    // The first client stays.
    platform::CurlHttpClient altro;
    // A second SetHttpCli call returns false and keeps the first client.
    EXPECT_FALSE(nota.SetHttpCli(&altro, "http://altrove/"));
    EXPECT_EQ(nota.HttpCli(), &client);
}

TEST_F(Online, PageTextNeverBecomesControlWords)
{
    // The page text holds braces and control words that must come through as literal characters.
    server.page("/quorel/testoprg.php?riferimento=x&versioni[]=C", "<h3>T</h3>{\\b grassetto}\\par fine");
    const std::string nota = this->nota.Nota("C (I)", "x");
    EXPECT_NE(testsupport::senzaFormato(nota).find("{\\b grassetto}\\par fine"), std::string::npos) << nota;
}

TEST_F(Online, VerseNotesAskOnePagePerVerse)
{
    // Verses 1 to 3 of chapter 3 of book 43 have keys 4300300 followed by the verse number.
    for (int v = 1; v <= 3; ++v)
        server.page("/quorel/testoprg.php?riferimento=4300300" + std::to_string(v) + "&versioni[]=C",
                    "<h3></h3>nota " + std::to_string(v));
    // NoteDiVersetti sends one request per verse and labels each note with chapter and verse, as
    // in "3:1: ", in verse order.
    const std::string piano = testsupport::senzaFormato(nota.NoteDiVersetti("C (I)", 43, 3, 1, 3));
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_NE(piano.find("3:1: "), std::string::npos) << piano;
    EXPECT_LT(piano.find("nota 1"), piano.find("nota 3"));
}
