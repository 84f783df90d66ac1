#include "platform/http/metalines.h"

#include <gtest/gtest.h>

namespace {

std::string Versione(const std::string& pagina)
{
    return platform::readMetaLines(pagina, {"Versione"})[0];
}

// One line, one value: each case is a page and the value its "Versione" tag gets.
TEST(MetaLines, ALineCarriesOneValueInTheTagsExactForm)
{
    const struct {
        std::string pagina;
        const char* valore;
    } casi[] = {
        {R"(<META HTTP-EQUIV="Versione" CONTENT="9.99">)", "9.99"},
        {R"(<meta http-equiv="Versione" content="9.99">)", "9.99"},
        {R"(<Meta Http-Equiv="Versione" Content="Nove">)", "Nove"},
        {R"(  <HEAD><META HTTP-EQUIV="Versione" NAME="x" CONTENT="6.60"></HEAD>)", "6.60"},
        // The name is exact: case and all.
        {R"(<META HTTP-EQUIV="versione" CONTENT="9.99">)", ""},
        {R"(<META HTTP-EQUIV="VERSIONE" CONTENT="9.99">)", ""},
        {R"(<META HTTP-EQUIV="Versione " CONTENT="9.99">)", ""},
        // Each keyword is followed directly by its quote.
        {R"(<META HTTP-EQUIV = "Versione" CONTENT="9.99">)", ""},
        {R"(<META  HTTP-EQUIV="Versione" CONTENT="9.99">)", ""},
        {R"(<META HTTP-EQUIV='Versione' CONTENT="9.99">)", ""},
        {R"(<META HTTP-EQUIV="Versione" CONTENT= "9.99">)", ""},
        {R"(<META HTTP-EQUIV="Versione" CONTENT=9.99>)", ""},
        // The page's other meta tags say nothing.
        {R"(<META NAME="Versione" CONTENT="9.99">)", ""},
        // A tagged line without a content, or with one not closed, gives an empty value.
        {R"(<META HTTP-EQUIV="Versione">)", ""},
        {R"(<META HTTP-EQUIV="Versione" CONTENT="9.99)", ""},
        {R"(<META HTTP-EQUIV="Versione)", ""},
        // Only the first tag of a line counts, and its content comes after it.
        {R"(<META HTTP-EQUIV="LeggiMi" CONTENT="l.txt"><META HTTP-EQUIV="Versione" CONTENT="9.99">)", ""},
        {R"(<META HTTP-EQUIV="Versione" CONTENT="9.99"><META HTTP-EQUIV="Versione" CONTENT="1">)", "9.99"},
        {R"(CONTENT="1" <META HTTP-EQUIV="Versione" CONTENT="9.99">)", "9.99"},
        // The value keeps its case and its spaces; the page's bytes pass as they are.
        {"<META HTTP-EQUIV=\"Versione\" CONTENT=\" 7.0 Beta \xE0\">", " 7.0 Beta \xE0"},
        {R"(<META HTTP-EQUIV="Versione" CONTENT="">)", ""},
        // A later line replaces an earlier one, whatever ends the lines.
        {"<META HTTP-EQUIV=\"Versione\" CONTENT=\"1\">\r\n<META HTTP-EQUIV=\"Versione\" CONTENT=\"2\">", "2"},
        {"<META HTTP-EQUIV=\"Versione\" CONTENT=\"1\">\r<META HTTP-EQUIV=\"Versione\" CONTENT=\"2\">\n", "2"},
        {"<META HTTP-EQUIV=\"Versione\" CONTENT=\"1\">\n<META HTTP-EQUIV=\"Versione\">", ""},
        // A tag and its content on two lines are two lines.
        {"<META HTTP-EQUIV=\"Versione\"\r\nCONTENT=\"9.99\">", ""},
        {"", ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Versione(c.pagina), c.valore) << c.pagina;
}

TEST(MetaLines, EachNameGetsItsOwnValueAndAnEmptyNameNone)
{
    const std::string pagina = "<META HTTP-EQUIV=\"Versione\" CONTENT=\"6.60\">\n"
                               "<META HTTP-EQUIV=\"Indirizzo\" CONTENT=\"http://h/q.zip\">\n"
                               "<META HTTP-EQUIV=\"\" CONTENT=\"vuoto\">\n";
    EXPECT_EQ(platform::readMetaLines(pagina, {"Indirizzo", "LeggiMi", "", "Versione"}),
              (std::vector<std::string>{"http://h/q.zip", "", "", "6.60"}));
    EXPECT_TRUE(platform::readMetaLines(pagina, {}).empty());
}

}  // namespace
