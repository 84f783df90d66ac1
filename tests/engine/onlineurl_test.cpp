/*
 * Checks the helpers that build request addresses. CodificaValoreUrl percent-encodes a query
 * value, IndirizzoBase and NomeSulServer derive the server folder and the server-side name, and
 * the Url functions join these into passage, search and count addresses.
 */
#include "engine/onlineurl.h"

#include <gtest/gtest.h>

namespace {

TEST(OnlineUrl, EscapesEveryValueThatCouldChangeTheQuery)
{
    const struct {
        std::string valore, atteso;
    } casi[] = {
        {"gv3:16", "gv3:16"},
        {"Nuova Riveduta", "Nuova%20Riveduta"},
        {"a&versione=X", "a%26versione%3DX"},
        {"100% + #1", "100%25%20%2B%20%231"},
        {"perch\xE8", "perch%E8"},
        {std::string("a\0b\r\n\x7F", 6), "a%00b%0D%0A%7F"},
        {"(dio) [e] \"x\" 'y'/?", "(dio)%20[e]%20\"x\"%20'y'/?"},
        {"", ""},
    };
    // Blanks, &, =, %, +, #, control bytes and bytes above 127 are encoded as % followed by two
    // upper-case hex digits. Quotes, brackets, parentheses, slash and ? pass through unchanged.
    for (const auto& c : casi)
        EXPECT_EQ(CodificaValoreUrl(c.valore), c.atteso) << c.valore;
}

TEST(OnlineUrl, PagesOfTheServer)
{
    const std::string base = IndirizzoBase("http://www.example.org/quorel/versioni.txt");
    EXPECT_EQ(base, "http://www.example.org/quorel/");
    // An address with no slash gives an empty base, and a name without the " (I)" suffix gives an
    // empty server name.
    EXPECT_EQ(IndirizzoBase("versioni.txt"), "");
    EXPECT_EQ(NomeSulServer("Nuova Riveduta (I)"), "Nuova Riveduta");
    EXPECT_EQ(NomeSulServer("abc"), "");

    EXPECT_EQ(UrlTestoOnline(base, "gv3:16", "Nuova Riveduta"),
              "http://www.example.org/quorel/testoprg.php?riferimento=gv3:16&versioni[]=Nuova%20Riveduta");
    EXPECT_EQ(UrlRicercaOnline(base, "dio amore", "A&B", ""),
              "http://www.example.org/quorel/ricercaprg.php?frase=dio%20amore&versione=A%26B");
    // An empty base yields a relative address, and a non-empty limit adds the brano field.
    EXPECT_EQ(UrlRicercaOnline("", "dio", "NR", "gv 3"), "ricercaprg.php?frase=dio&versione=NR&brano=gv%203");
    EXPECT_EQ(UrlConteggioOnline("", "a = 1"), "sqlprg.php?comando=a%20%3D%201");
}

}  // namespace
