/*
 * Checks the pure rules behind the update check: comparing versions, accepting a download address,
 * deriving the name of the downloaded file and reading the version page. Each test runs a table of
 * cases through one function and prints the failing input beside the mismatch.
 */
#include "shell/regoleaggiornamento.h"

#include <gtest/gtest.h>

namespace {

// Versions compare as texts, byte by byte: "10.0" is not later than "6.50".
TEST(RegoleAggiornamento, VersionsCompareAsTexts)
{
    // Each row holds the running version, the one read from the page and whether the page's one
    // counts as newer.
    const struct {
        const char* attuale;
        const char* pagina;
        bool nuova;
    } casi[] = {{"6.50", "6.50", false}, {"6.50", "6.51", true},   {"6.50", "7.0", true}, {"6.50", "10.0", false},
                {"6.50", "6.5", false},  {"6.50", "6.50.1", true}, {"6.50", "", false},   {"6.50", "x", true},
                {"6.50", "6.50 ", true}, {"6.50", "6.5a", true},   {"6.50", "è", true},   {"6.50", "6.49", false}};
    // Traced: against "6.50", "6.5" is not newer, being shorter with the same start, while
    // "6.50.1" is; "x" and "è" are newer because their first byte is above '6', and "10.0" is not
    // because '1' is below it.
    for (const auto& c : casi)
        EXPECT_EQ(VersionePiuNuova(c.attuale, c.pagina), c.nuova) << c.attuale << " / " << c.pagina;
}

TEST(RegoleAggiornamento, OnlyFromTheProgramsOwnSite)
{
    const struct {
        const char* indirizzo;
        bool ammesso;
    } casi[] = {{"https://www.quorel.org/scarica/quorel.zip", true},
                {"https://WWW.QUOREL.ORG/a.zip", true},
                {"http://www.quorel.org/a.zip", false},
                {"https://evil.example/a.zip", false},
                {"https://www.quorel.org.evil.example/a.zip", false},
                {"https://user@www.quorel.org/a.zip", false},
                {"https://www.quorel.org:8443/a.zip", false},
                {"https://www.quorel.org:443/a.zip", true},
                {"file:///etc/passwd", false},
                {"", false}};
    // Only https on the site's host passes, the host matched regardless of case; a longer host
    // that merely begins with the site's name, a user part, another scheme or any port but 443 is
    // refused.
    for (const auto& c : casi)
        EXPECT_EQ(IndirizzoAggiornamentoAmmesso(c.indirizzo, "https://www.quorel.org/"), c.ammesso) << c.indirizzo;
}

TEST(RegoleAggiornamento, TheProposedNameHasNoFolder)
{
    const struct {
        const char* indirizzo;
        const char* nome;
    } casi[] = {{"https://h/scarica/quorel651.zip", "quorel651.zip"},
                {"https://h/a/..%2F..%2F.bashrc", ".bashrc"},
                {"https://h/a/..%5Cwin.ini", "win.ini"},
                {"https://h/x.zip?f=../../y", "x.zip"},
                {"https://h/dir/", ""},
                {"https://h/..", ""}};
    // The name is taken after percent-decoding, from the last segment whether it ends at '/' or
    // '\', with the query dropped; a trailing slash or ".." yields an empty name.
    for (const auto& c : casi)
        EXPECT_EQ(NomeFileScaricato(c.indirizzo).toStdString(), c.nome) << c.indirizzo;
}

// The page in the site's encoding: a version that is too long or holds a control character is
// none, the addresses and a version of Windows-1252 letters come as they are.
TEST(RegoleAggiornamento, ReadsTheVersionPage)
{
    const InfoVersione info =
        LeggiPaginaVersione("<HTML><HEAD>\r\n"
                            "<META HTTP-EQUIV=\"Versione\" CONTENT=\"6.51\">\r\n"
                            "<META HTTP-EQUIV=\"Indirizzo\" CONTENT=\"http://h/q.zip\">\r\n"
                            "<META HTTP-EQUIV=\"LeggiMi\" CONTENT=\"http://h/leggim\xEC.txt\">\r\n"
                            "</HEAD></HTML>\r\n");
    EXPECT_EQ(info.versione, "6.51");
    EXPECT_EQ(info.indirizzo, "http://h/q.zip");
    EXPECT_EQ(info.leggimi, "http://h/leggimì.txt");

    const struct {
        std::string versione;
        const char* letta;
    } casi[] = {
        {"7.0 beta", "7.0 beta"},   {"Novit\xE0", "Novità"}, {std::string(32, '9'), "99999999999999999999999999999999"},
        {std::string(33, '9'), ""}, {"7.0\t", ""},           {std::string("7\0", 2), ""}};
    // A version of 32 characters is read and one of 33 is not; a tab or a NUL byte in it also
    // gives no version.
    for (const auto& c : casi)
        EXPECT_EQ(LeggiPaginaVersione("<META HTTP-EQUIV=\"Versione\" CONTENT=\"" + c.versione + "\">").versione,
                  QString(c.letta))
            << c.versione;
    EXPECT_TRUE(LeggiPaginaVersione("<meta name=\"Versione\" content=\"9.99\">").versione.isEmpty());
}

}  // namespace
