/*
 * Checks that each of the four programs' --help and its installed manual page name the same set of
 * options. Manuale turns the roff source into text that Opzioni can scan, and Opzioni gathers the
 * option words from either text into a set. The two sets are compared with each other for each
 * program, after the help's exit code and first line are checked.
 */
#include "tests/support/fixturetraduzione.h"
#include "tests/tools/eseguistrumento.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace {

// The options a text names: "-x" and "--xxx" words.
std::set<std::string> Opzioni(const std::string& testo)
{
    // isalpha needs an unsigned char value, because a negative char is outside its range.
    const auto lettera = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::set<std::string> trovate;
    for (size_t i = 0; i < testo.size(); ++i) {
        // A hyphen starts an option only at the very start or after a space, a bracket, a comma,
        // '(' or '|', so "word-word" gives nothing.
        if (testo[i] != '-' || (i > 0 && std::string_view(" \t\r\n[,(|").find(testo[i - 1]) == std::string_view::npos))
            continue;
        size_t fine = i + 1;
        // At most two hyphens lead an option: in "---x" the third character is not a letter, so
        // nothing is taken.
        if (fine < testo.size() && testo[fine] == '-')
            ++fine;
        if (fine >= testo.size() || !lettera(testo[fine]))
            continue;
        // Letters and inner hyphens continue the word, so "--no-color" is one option, while "-x="
        // stops at '=' and gives "-x".
        while (fine < testo.size() && (lettera(testo[fine]) || testo[fine] == '-'))
            ++fine;
        trovate.insert(testo.substr(i, fine - i));
        // The scan goes on after the word, so hyphens inside it are not read again.
        i = fine - 1;
    }
    return trovate;
}

// The manual page as text: roff's escaped hyphens and font changes taken out.
std::string Manuale(const std::string& nome)
{
    // The page of a program named p is man/p.1 under the install folder.
    std::string roff = testsupport::readFile(std::filesystem::path(QUOREL_INSTALL_DIR) / "man" / (nome + ".1"));
    std::string testo;
    for (size_t i = 0; i < roff.size(); ++i) {
        // "\-" becomes a plain hyphen, so "\-\-help" reads as "--help".
        if (roff[i] == '\\' && i + 1 < roff.size() && roff[i + 1] == '-') {
            testo += '-';
            ++i;
        } else if (roff[i] == '\\' && i + 2 < roff.size() && roff[i + 1] == 'f' &&
                   std::string_view("BIRP").find(roff[i + 2]) != std::string_view::npos) {
            i += 2;
        } else {
            testo += roff[i];
        }
    }
    return testo;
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
        // The help must begin with its usage line, spelled either "usage:" or "Usage:".
        EXPECT_EQ(aiuto.testo.rfind("usage: " + std::string(p.nome), 0) == 0 ||
                      aiuto.testo.rfind("Usage: " + std::string(p.nome), 0) == 0,
                  true)
            << p.nome << ": " << aiuto.testo;
        // At least two options must be found, so an empty help cannot pass by matching a page that
        // names no options.
        EXPECT_GE(Opzioni(aiuto.testo).size(), 2u) << p.nome;
        EXPECT_EQ(Opzioni(aiuto.testo), Opzioni(Manuale(p.nome))) << p.nome;
    }
}

}  // namespace
