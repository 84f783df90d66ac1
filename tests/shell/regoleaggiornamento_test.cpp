#include "shell/regoleaggiornamento.h"

#include <gtest/gtest.h>

namespace {

TEST(RegoleAggiornamento, VersionsCompareAsNumbers)
{
    const struct {
        const char* attuale;
        const char* pagina;
        bool nuova;
    } casi[] = {{"6.50", "6.50", false},    {"6.50", "6.51", true},  {"6.50", "10.0", true},
                {"6.50", "6.5", false},     {"6.50", "x", false},    {"6.50", "", false},
                {"6.50", "7.0beta", false}, {"6.50", " 7.0 ", true}, {"6.50", "6.50.1", true}};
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
    for (const auto& c : casi)
        EXPECT_EQ(NomeFileScaricato(c.indirizzo).toStdString(), c.nome) << c.indirizzo;
}

TEST(RegoleAggiornamento, ReadsTheMetaTagsOfTheVersionPage)
{
    const InfoVersione info =
        LeggiPaginaVersione("<html><head><META NAME=\"Versione\" CONTENT=\"6.51\">\n"
                            "<meta name=\"Indirizzo\" content=\"https://www.quorel.org/q.zip\">"
                            "<meta name=\"LeggiMi\" content=\"https://www.quorel.org/leggimi.txt\"></head></html>");
    EXPECT_EQ(info.versione, "6.51");
    EXPECT_EQ(info.indirizzo, "https://www.quorel.org/q.zip");
    EXPECT_EQ(info.leggimi, "https://www.quorel.org/leggimi.txt");
    EXPECT_TRUE(LeggiPaginaVersione("no tags").versione.isEmpty());
}

}  // namespace
