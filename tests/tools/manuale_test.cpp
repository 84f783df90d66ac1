#include "tests/support/fixturetraduzione.h"
#include "tests/tools/eseguistrumento.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

// The options a text names: "-x" and "--xxx" words.
std::set<std::string> Opzioni(const std::string& testo)
{
    static const std::regex opzione(R"((?:^|[\s\[,(|])(--?[A-Za-z][A-Za-z-]*))");
    std::set<std::string> trovate;
    for (auto it = std::sregex_iterator(testo.begin(), testo.end(), opzione); it != std::sregex_iterator(); ++it)
        trovate.insert((*it)[1].str());
    return trovate;
}

// The manual page as text: roff's escaped hyphens and font changes taken out.
std::string Manuale(const std::string& nome)
{
    std::string roff = testsupport::readFile(std::filesystem::path(QUOREL_INSTALL_DIR) / "man" / (nome + ".1"));
    roff = std::regex_replace(roff, std::regex(R"(\\-)"), "-");
    return std::regex_replace(roff, std::regex(R"(\\f[BIRP])"), "");
}

// Each program's --help answers on its output with success and names the options its manual page
// names, no more and no fewer.
TEST(Manuale, TheHelpOfEachProgramAndItsManualPageNameTheSameOptions)
{
    const struct {
        const char* nome;
        const char* programma;
    } programmi[] = {{"quorel", QUOREL_PROGRAMMA},
                     {"quorel-import", QUOREL_IMPORT},
                     {"quorel-export", QUOREL_EXPORT},
                     {"quorel-dump", QUOREL_DUMP}};
    for (const auto& p : programmi) {
        const testtools::Uscita aiuto = testtools::EseguiStrumento(p.programma, {"--help"});
        EXPECT_EQ(aiuto.codice, 0) << p.nome;
        EXPECT_EQ(aiuto.testo.rfind("usage: " + std::string(p.nome), 0) == 0 ||
                      aiuto.testo.rfind("Usage: " + std::string(p.nome), 0) == 0,
                  true)
            << p.nome << ": " << aiuto.testo;
        EXPECT_GE(Opzioni(aiuto.testo).size(), 2u) << p.nome;
        EXPECT_EQ(Opzioni(aiuto.testo), Opzioni(Manuale(p.nome))) << p.nome;
    }
}

}  // namespace
