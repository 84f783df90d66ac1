#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Esempi = std::vector<std::pair<std::string, int>>;

// The examples of the help's page on the search language in `lingua`: each row of class
// "esempio" ends with the expression and the number of verses it finds in the King James Version.
Esempi EsempiDellaPagina(const std::string& lingua)
{
    const std::string html =
        testsupport::readFile(std::filesystem::path(QUOREL_INSTALL_DIR) / "help" / lingua / "linguaggio.html");
    const std::string inizio = "<tr class=\"esempio\">", codice = "<td><code>", numero = "</code></td><td>";
    Esempi esempi;
    for (size_t p = html.find(inizio); p != std::string::npos; p = html.find(inizio, p + 1)) {
        const std::string riga = html.substr(p, html.find("</tr>", p) - p);
        const size_t c = riga.rfind(codice);
        const size_t n = riga.find(numero, c);
        if (c == std::string::npos || n == std::string::npos)
            continue;
        esempi.emplace_back(riga.substr(c + codice.size(), n - c - codice.size()),
                            std::stoi(riga.substr(n + numero.size())));
    }
    return esempi;
}

// The help's search examples give, in each of its languages, the number of verses the engine
// finds for them in the King James Version (imported once for the run by
// ImportaOSIS.KingJamesVersion), so that the page cannot drift from what the search does.
TEST(EsempiGuida, KingJamesVersion)
{
    const Esempi esempi = EsempiDellaPagina("en");
    ASSERT_GE(esempi.size(), 10u);
    for (const char* lingua : {"it", "es", "fr", "ro"})
        EXPECT_EQ(EsempiDellaPagina(lingua), esempi) << lingua << ": the same examples as in English";

    // CTest names the folder always; the import fills it only when QUOREL_KJV_OSIS is set.
    const char* importata = std::getenv("QUOREL_KJV_DATI");
    if (importata == nullptr || *importata == '\0' || !std::filesystem::is_directory(importata))
        GTEST_SKIP() << "the KJV is not imported: set QUOREL_KJV_OSIS and run under CTest";
    TTesto testo(QUOREL_INSTALL_DIR, {importata}, nullptr, 1);
    ASSERT_TRUE(testo.CambiaVersione("King James Version"));
    for (const auto& [espressione, attesi] : esempi) {
        EsitoRicerca stato = RicercaErrore::Sintassi;
        const ElencoVersetti trovati = testo.RicercaElenco(espressione, "", {}, stato);
        EXPECT_EQ(NumeroErrore(stato), 0) << espressione;
        int versetti = 0;
        for (std::size_t i = 0; i + 3 <= trovati.size(); i += 3)
            versetti += i == 0 || trovati.compare(i, 3, trovati, i - 3, 3) != 0;
        EXPECT_EQ(versetti, attesi) << espressione << " finds " << versetti << " verses";
        EXPECT_GT(versetti, 0) << espressione;
    }
}

}  // namespace
