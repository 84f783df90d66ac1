#include "engine/datitraduzione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct Esito {
    int codice = -1;
    std::string testo;
};

// Runs quorel-import with its output and errors captured; the arguments are quoted for the shell.
Esito Importa(const std::vector<std::string>& argomenti)
{
    std::string comando = "'" QUOREL_IMPORT "'";
    for (const auto& a : argomenti)
        comando += " '" + a + "'";
    comando += " 2>&1";
    Esito e;
    FILE* tubo = popen(comando.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, tubo)) > 0;)
        e.testo.append(buffer, n);
    e.codice = WEXITSTATUS(pclose(tubo));
    return e;
}

}  // namespace

TEST(QuorelImport, ImportsAPlainTextFolderNamedInTheBookLanguage)
{
    testsupport::TempDir tmp;
    // English book names: "Genesis.txt"; the display name is given in UTF-8.
    std::filesystem::create_directories(tmp / "testo");
    testsupport::writeFile(tmp / "testo" / "Genesis.txt", "In the beginning God created.\r\n");
    const Esito e = Importa({"--text", (tmp / "testo").string(), "--name", "Prova \xC3\xA8", "--language", "1",
                             "--books", "1", "--out", (tmp / "datiProva").string()});
    EXPECT_EQ(e.codice, 0) << e.testo;
    EXPECT_NE(e.testo.find("Exodus.txt #2875"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("#2886"), std::string::npos) << e.testo;
    const auto intestazione = Dati::AnalizzaIntestazione(testsupport::readFile(tmp / "datiProva" / "nocc.ind"));
    ASSERT_TRUE(intestazione);
    EXPECT_EQ(intestazione->nome, "Prova \xE8");
    EXPECT_EQ(intestazione->lingua, "inglese");
}

TEST(QuorelImport, FailuresGiveAnExitCode)
{
    testsupport::TempDir tmp;
    EXPECT_EQ(Importa({}).codice, 2);
    EXPECT_EQ(Importa({"--osis", "a.xml"}).codice, 2);
    EXPECT_EQ(Importa({"--osis", "a.xml", "--text", "b", "--out", "c"}).codice, 2);
    EXPECT_EQ(Importa({"--text", "b", "--language", "x", "--out", "c"}).codice, 2);
    const Esito mancante = Importa({"--osis", (tmp / "missing.xml").string(), "--out", (tmp / "dati").string()});
    EXPECT_EQ(mancante.codice, 1);
    EXPECT_NE(mancante.testo.find("#2879"), std::string::npos) << mancante.testo;
}
