/*
 * Drives TOnline through a real curl client against a local HTTP server, checking how passages,
 * searches and counts are requested and turned into RTF. The fixture builds the server, then a
 * client with a 500 ms timeout, then the TOnline. It attaches the client with ImpostaHttp and then
 * calls ImpostaServer with the list address, whose folder becomes the base of every request, plus
 * the three words used in error lines. The tests register pages by path, call TOnline, and compare
 * either the RTF or the request log the server keeps.
 */
#include "engine/online.h"
#include "engine/onlineurl.h"
#include "platform/http/curlhttpclient.h"
#include "tests/support/httpserver.h"

#include <gtest/gtest.h>

#include <chrono>

using testsupport::HttpPage;
using testsupport::HttpServer;

namespace {

// The name as listed, with the online suffix. Requests carry it without the suffix, as
// Nuova%20Riveduta.
const std::string nr = "Nuova Riveduta (I)";

// Builds the count query the engine sends for chapters. It counts verses numbered 1, so each
// chapter adds one row. `confronto` is "=" for a single book and "<" for all books before it.
std::string ComandoCapitoli(const std::string& confronto, int libro)
{
    return "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = Versioni.id_t WHERE "
           "Versioni.Nome = \"Nuova Riveduta\" AND Versetti.Libro " +
        confronto + " " + std::to_string(libro) + " AND Versetti.Versetto = 1";
}

// Text that must appear in `testo` in this order.
void InOrdine(const std::string& testo, std::initializer_list<std::string> parti)
{
    std::size_t dove = 0;
    for (const auto& parte : parti) {
        const auto trovata = testo.find(parte, dove);
        ASSERT_NE(trovata, std::string::npos) << "missing \"" << parte << "\" in " << testo;
        // Searching resumes after the end of the previous match, so the parts must appear without
        // overlapping.
        dove = trovata + parte.size();
    }
}

class Online : public ::testing::Test {
protected:
    // ImpostaHttp must succeed here because no client has been set yet.
    Online() : client_(Impostazioni())
    {
        EXPECT_TRUE(online_.ImpostaHttp(&client_));
        online_.ImpostaServer(server_.url("/quorel/versioni.txt"), {"Richiesta fallita", "Motivo", "Stato"});
    }

    static platform::HttpSettings Impostazioni()
    {
        platform::HttpSettings s;
        s.timeoutMs = 500;
        return s;
    }

    std::string Testo(const std::string& riferimento, const std::string& nome = nr)
    {
        return online_.RichiestaOnline(nome, riferimento, "", "Times New Roman", 10);
    }

    // Members are built in this order and destroyed in reverse, so online_, which holds a pointer
    // to client_, goes away before the client does.
    HttpServer server_;
    platform::CurlHttpClient client_;
    TOnline online_;
};

TEST_F(Online, APassageComesAsADocumentOfTheServersPage)
{
    // The page is registered under its full query string, so this test also fixes how the
    // reference and the name are encoded.
    server_.page("/quorel/testoprg.php?riferimento=gv3:16&versioni[]=Nuova%20Riveduta",
                 "<html><head><title>x</title></head><body><h3>Giovanni 3:16</h3>\n"
                 "<p>Perch\xE9 Dio ha tanto amato il mondo<br>\n che ha dato</p>\n</body></html>\n");
    const std::string rtf = Testo("gv3:16");
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    // The h3 heading becomes italic and a br becomes \par. Line breaks are written as CR LF, and
    // the blank at the start of the next source line is dropped.
    EXPECT_NE(rtf.find("\\i Giovanni 3:16\\i0 \r\n\r\n\\par\\par Perch\xE9 Dio ha tanto amato il mondo\r\n"
                       "\\par \r\nche ha dato}"),
              std::string::npos)
        << rtf;
    EXPECT_EQ(rtf.find("title"), std::string::npos);
}

TEST_F(Online, EveryValueIsEscapedInTheAddress)
{
    // No pages are registered, so these calls only fill the server's request log.
    Testo("gv3:16");
    Testo("1 cor 13:1-3", "A&B=C (I)");
    online_.Ricerca(nr, "[dio & amore]:0", "gv 3", "", 10);
    online_.Ricerca(nr, "perch\xE9", "", "", 10);
    // The " (I)" suffix is cut, and & and = are percent-encoded. Square brackets turn into
    // parentheses and the trailing ":0" into two blanks. An empty passage limit adds no brano
    // field, and é goes out as the single byte %E9.
    EXPECT_EQ(server_.requests(),
              (std::vector<std::string>{
                  "/quorel/testoprg.php?riferimento=gv3:16&versioni[]=Nuova%20Riveduta",
                  "/quorel/testoprg.php?riferimento=1%20cor%2013:1-3&versioni[]=A%26B%3DC",
                  "/quorel/ricercaprg.php?frase=(dio%20%26%20amore)%20%20&versione=Nuova%20Riveduta&brano=gv%203",
                  "/quorel/ricercaprg.php?frase=perch%E9&versione=Nuova%20Riveduta",
              }));
}

TEST_F(Online, ASearchLosesThePagesOwnHeading)
{
    server_.page("/quorel/ricercaprg.php",
                 "<html><body><h3>Ricerca di dio</h3><p><b>Gv 3:16</b> Perch\xE9 Dio</p></body></html>");
    // In a search the server's own h3 heading is dropped, while bold text stays bold.
    const std::string rtf = online_.Ricerca(nr, "dio", "", "Times New Roman", 10);
    EXPECT_EQ(rtf.find("Ricerca di dio"), std::string::npos) << rtf;
    InOrdine(rtf, {"{\\rtf1", "\\b Gv 3:16\\b0  Perch\xE9 Dio}"});
}

TEST_F(Online, AFailedRequestGivesTheErrorLinesInPlaceOfThePage)
{
    server_.page("/quorel/sospeso.php", HttpPage{200, "OK", "", HttpPage::Kind::Hang});
    // gv1 answers with a truncated body and gv2 never answers, so the client's timeout ends that
    // request.
    server_.page("/quorel/testoprg.php?riferimento=gv1&versioni[]=Nuova%20Riveduta",
                 HttpPage{200, "OK", std::string(400, 'x'), HttpPage::Kind::Truncated});
    server_.page("/quorel/testoprg.php?riferimento=gv2&versioni[]=Nuova%20Riveduta",
                 HttpPage{200, "OK", "", HttpPage::Kind::Hang});
    const struct {
        std::string riferimento, stato, motivo;
    } casi[] = {
        {"gv3:16", "Stato: 404", "Motivo: Not Found"},
        // The client's own failures, also one after the server's status line, have its status.
        {"gv1", "Stato: 404", "Motivo: transfer closed"},
        {"gv2", "Stato: 404", "Motivo: Operation timed out"},
    };
    // Each failure must come back within 5 s, well above the 500 ms timeout, with the three error
    // words in order as paragraphs. No part of the truncated body may reach the text.
    for (const auto& c : casi) {
        const auto inizio = std::chrono::steady_clock::now();
        const std::string rtf = Testo(c.riferimento);
        EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
        InOrdine(rtf, {"{\\rtf1", "\\par\\par Richiesta fallita:", "\\par\\par " + c.stato, "\\par\\par " + c.motivo});
        EXPECT_EQ(rtf.find("xxxx"), std::string::npos);
    }
    // A search's error lines keep no empty heading in front.
    InOrdine(online_.Ricerca(nr, "dio", "", "", 10), {"Richiesta fallita:", "Stato: 404"});
}

TEST_F(Online, BracesAndBackslashesFromTheServerStayText)
{
    // The page carries RTF control words. Each brace and backslash must be escaped, so none of
    // them becomes a field or a paragraph.
    server_.page("/quorel/testoprg.php", "<p>{\\field{\\*\\fldinst HYPERLINK \"x\"}} \\par a\\b}</p>");
    const std::string rtf = Testo("gv3:16");
    EXPECT_EQ(rtf.find("{\\field"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\{\\\\field\\{\\\\*\\\\fldinst HYPERLINK \"x\"\\}\\} \\\\par a\\\\b\\}"), std::string::npos)
        << rtf;
}

TEST_F(Online, CountsAskTheServerAndFallBackToZero)
{
    const std::string base = "/quorel/";
    // The page bodies show how a count is read: surrounding tags and a trailing line break are
    // tolerated, while a non-number gives 0, as does a page that does not exist.
    server_.page(UrlConteggioOnline(base, ComandoCapitoli("=", 1)), "2");
    server_.page(UrlConteggioOnline(base, ComandoCapitoli("=", 2)), "<p>3</p>\r\n");
    server_.page(UrlConteggioOnline(base, ComandoCapitoli("=", 3)), "1\n");
    server_.page(UrlConteggioOnline(base, ComandoCapitoli("<", 3)), "5");
    server_.page(UrlConteggioOnline(base, ComandoCapitoli("=", 4)), "molti");
    server_.page(UrlConteggioOnline(base,
                                    "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = "
                                    "Versioni.id_t WHERE Versioni.Nome = \"Nuova Riveduta\" AND "
                                    "Versetti.Libro = 43 AND Versetti.Capitolo = 3"),
                 "36");

    EXPECT_EQ(online_.nCapitoli(nr, 1), 2);
    EXPECT_EQ(online_.nCapitoli(nr, 2), 3);
    EXPECT_EQ(online_.nCapitoli(nr, 4), 0);  // not a number
    EXPECT_EQ(online_.nCapitoli(nr, 5), 0);  // not found
    EXPECT_EQ(online_.nVersetti(nr, 43, 3), 36);
    // The "<" query gives 5 chapters before book 3, plus chapter 1, so 5 + 1 = 6.
    EXPECT_EQ(online_.CapitoloAssoluto(nr, 3, 1), 6);

    // A name holding a double quote or a backslash is refused before any request is made: the
    // count is 0 and the log does not grow.
    const auto richieste = server_.requests().size();
    EXPECT_EQ(online_.nCapitoli("Nome \"strano\" (I)", 1), 0);
    EXPECT_EQ(online_.nCapitoli("Nome\\strano (I)", 1), 0);
    EXPECT_EQ(server_.requests().size(), richieste);
}

TEST_F(Online, FindingAChapterAsksBookAfterBook)
{
    const std::string base = "/quorel/";
    // Books 1 to 3 hold 2, 3 and 1 chapters, so chapters 1–2 fall in book 1, 3–5 in book 2 and 6
    // in book 3. For example, n = 4 passes book 1's 2 chapters and lands on chapter 4 − 2 = 2 of
    // book 2 after two requests. n = 0 gives book 1, chapter 1.
    for (const auto& [libro, capitoli] : {std::pair{1, "2"}, {2, "3"}, {3, "1"}})
        server_.page(UrlConteggioOnline(base, ComandoCapitoli("=", libro)), capitoli);
    const struct {
        int n, libro, capitolo;
        std::size_t richieste;
    } casi[] = {
        {0, 1, 1, 1}, {2, 1, 2, 1},  {4, 2, 2, 2},
        {6, 3, 1, 3}, {99, 3, 1, 4},  // past the end: the last chapter of the last book, asked once more
    };
    // One request is made per book walked, and the walk stops at the first book that reaches n.
    for (const auto& c : casi) {
        const auto prima = server_.requests().size();
        const auto trovato = online_.TrovaCapitolo(nr, 3, c.n);
        EXPECT_EQ(trovato.Libro, c.libro) << c.n;
        EXPECT_EQ(trovato.Capitolo, c.capitolo) << c.n;
        EXPECT_EQ(server_.requests().size() - prima, c.richieste) << c.n;
    }

    // A book count from the list beyond any translation's asks no more than every book once.
    const auto prima = server_.requests().size();
    // The book count is capped at 73, and books without a page count 0, so the walk asks for all
    // 73 books and then once more for the last one.
    const auto trovato = online_.TrovaCapitolo(nr, 1000000, 99);
    EXPECT_EQ(trovato.Libro, 73);
    EXPECT_EQ(server_.requests().size() - prima, 74u);
}

// Only the first client is accepted; a later one is refused and the first stays set.
TEST(OnlineSenzaServer, TheFirstClientStays)
{
    platform::CurlHttpClient primo, secondo;
    TOnline online;
    EXPECT_FALSE(online.HttpImpostato());
    EXPECT_TRUE(online.ImpostaHttp(&primo));
    EXPECT_FALSE(online.ImpostaHttp(&secondo));
    EXPECT_TRUE(online.HttpImpostato());
}

}  // namespace
