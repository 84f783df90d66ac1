/*
 * Tests the HTTP client against a local test server that serves pages, hangs, cuts a reply short
 * or acts as a proxy. Each test builds a client from HttpSettings, calls get or getInto, and
 * checks the reply's ok flag, status, reason and body. ok tells that a reply arrived, while
 * succeeded() also asks for a successful status. Failures of the client's own come back with
 * status 404 and a reason ending in a bracketed error number.
 */
#include "platform/http/curlhttpclient.h"
#include "tests/support/httpserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

using platform::CurlHttpClient;
using platform::HttpSettings;
using testsupport::HttpPage;
using testsupport::HttpServer;

namespace {

// A 400 ms timeout makes the hanging and truncated cases end well inside the 5-second bound
// checked below.
HttpSettings quick()
{
    HttpSettings s;
    s.timeoutMs = 400;
    return s;
}

TEST(CurlHttpClient, ReadsStatusReasonAndBodyAsSent)
{
    HttpServer server;
    // The length 23 is given because the bytes hold a NUL: without it the string would stop after
    // 15 bytes, and the byte-for-byte check of the body would test less.
    const std::string body("riga 1\r\nperch\xE8 \0 {\\par}", 23);
    server.page("/versioni.txt", body);
    server.page("/rotto.php", HttpPage{500, "Errore interno", "guasto"});

    CurlHttpClient client(quick());
    const auto ok = client.get(server.url("/versioni.txt"));
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.reason, "OK");
    EXPECT_EQ(ok.body, body);

    // A reply came, but not a page: the caller sees the server's status and phrase.
    for (const auto& [path, status, reason] :
         {std::tuple{"/manca.txt", 404, "Not Found"}, std::tuple{"/rotto.php", 500, "Errore interno"}}) {
        const auto reply = client.get(server.url(path));
        EXPECT_TRUE(reply.ok) << path;
        EXPECT_FALSE(reply.succeeded()) << path;
        EXPECT_EQ(reply.status, status) << path;
        EXPECT_EQ(reply.reason, reason) << path;
    }
}

TEST(CurlHttpClient, FailuresEndPromptlyWithTheirReason)
{
    HttpServer server;
    server.page("/sospeso.php", HttpPage{200, "OK", "mai", HttpPage::Kind::Hang});
    server.page("/tronco.php", HttpPage{200, "OK", std::string(1000, 'x'), HttpPage::Kind::Truncated});
    server.page("/lungo.php", std::string(5000, 'x'));
    std::string closedPort;
    {
        // The server is destroyed at the end of this block, so its port is left with nothing
        // listening and a request to it is refused.
        HttpServer gone;
        closedPort = gone.url("/versioni.txt");
    }

    HttpSettings capped = quick();
    // With a bound of 1000 bytes, the 5000 bytes of /lungo.php exceed what a body kept in memory
    // may hold.
    capped.maxBodyBytes = 1000;
    CurlHttpClient client(capped);
    const struct {
        std::string url, reason;
    } cases[] = {
        {server.url("/sospeso.php"), "(Errore #28)"},
        {server.url("/tronco.php"), "(Errore #18)"},
        {server.url("/lungo.php"), "risposta oltre 1000 byte (Errore #23)"},
        {closedPort, "non \xE8 possibile collegarsi: Connection refused (Errore #111)"},
        {"file:///etc/passwd", "(Errore #1)"},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto reply = client.get(c.url);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.url;
        EXPECT_FALSE(reply.ok) << c.url;
        // A failure of the client's own, also after the server's status line, has the client's status.
        EXPECT_EQ(reply.status, 404) << c.url;
        EXPECT_TRUE(reply.body.empty()) << c.url;
        // Matched with find, so the reason may carry other text before or after the expected part.
        EXPECT_NE(reply.reason.find(c.reason), std::string::npos) << c.url << ": " << reply.reason;
    }
}

TEST(CurlHttpClient, CancelStopsAHangingRequest)
{
    HttpServer server;
    server.page("/sospeso.php", HttpPage{200, "OK", "", HttpPage::Kind::Hang});
    HttpSettings slow;
    // With a 20-second timeout, only the cancel check can end the hanging request inside the
    // 10-second bound.
    slow.timeoutMs = 20000;
    CurlHttpClient client(slow);
    int asked = 0;
    // The check answers true on its third call; asked staying at 3 shows the client stops asking
    // once told to cancel.
    client.setCancelCheck([&] { return ++asked >= 3; });

    const auto start = std::chrono::steady_clock::now();
    const auto reply = client.get(server.url("/sospeso.php"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.reason, "Collegamento annullato");
    EXPECT_EQ(asked, 3);
}

TEST(CurlHttpClient, ProxyComesFromTheSettingsOnly)
{
    HttpServer proxy;
    proxy.page("/versioni.txt", "Nuova Riveduta,v,66,");
    // A proxy in the environment must not be used: only the settings name one.
    setenv("http_proxy", "http://127.0.0.1:1", 1);

    HttpSettings viaProxy = quick();
    viaProxy.proxyHost = "127.0.0.1";
    viaProxy.proxyPort = proxy.port();
    // The .invalid host cannot resolve, so success means the request went through the proxy named
    // in the settings.
    const auto reply = CurlHttpClient(viaProxy).get("http://quorel.invalid/versioni.txt");
    const auto direct = CurlHttpClient(quick()).get(proxy.url("/versioni.txt"));
    unsetenv("http_proxy");

    EXPECT_TRUE(reply.succeeded()) << reply.reason;
    EXPECT_EQ(reply.body, "Nuova Riveduta,v,66,");
    EXPECT_TRUE(direct.succeeded()) << direct.reason;
    // The proxy sees the proxied request as a full URL and the direct one as a bare path.
    EXPECT_EQ(proxy.requests(), (std::vector<std::string>{"http://quorel.invalid/versioni.txt", "/versioni.txt"}));
}

// A body handed on as it comes may pass the bound of a body kept in memory; the progress says how
// much came of how much was announced, and a sink that refuses a piece ends the request.
TEST(CurlHttpClient, ABodyHandedOnAsItComesHasNoBound)
{
    HttpServer server;
    std::string grande(3000, 'a');
    // The letters cycle a to z, so a piece lost, doubled or out of order changes the compared
    // string.
    for (std::size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<char>('a' + i % 26);
    server.page("/grande.zip", grande);
    HttpSettings capped = quick();
    capped.maxBodyBytes = 1000;
    CurlHttpClient client(capped);
    std::size_t ricevuti = 0, annunciati = 0;
    client.setProgressReport([&](std::size_t n, std::size_t di) {
        ricevuti = n;
        annunciati = di;
    });

    std::string arrivato;
    // Each piece goes to the sink as it arrives and none is kept in the reply, so the body stays
    // empty and the 1000-byte bound does not apply.
    const auto reply = client.getInto(server.url("/grande.zip"), [&](std::string_view pezzo) {
        arrivato.append(pezzo);
        return true;
    });
    EXPECT_TRUE(reply.succeeded()) << reply.reason;
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(arrivato, grande);
    EXPECT_EQ(ricevuti, grande.size());
    EXPECT_EQ(annunciati, grande.size());
    EXPECT_FALSE(client.get(server.url("/grande.zip")).ok) << "the bound stays for a body kept in memory";

    const auto rifiutata = client.getInto(server.url("/grande.zip"), [](std::string_view) { return false; });
    EXPECT_FALSE(rifiutata.ok);
    EXPECT_EQ(rifiutata.status, 404);
    // A refused piece ends the request with the same error number as a body past its bound.
    EXPECT_EQ(rifiutata.reason, "scrittura non riuscita (Errore #23)");
}

}  // namespace
