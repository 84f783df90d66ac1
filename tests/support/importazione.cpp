/*
 * Helpers that set imports up for the tests: option sets for a test translation or an OSIS file, a
 * KJV folder that reuses a shared import when the environment names one, a report scan, and an
 * xmllint check that turns each output line into a test failure.
 */
#include "tests/support/importazione.h"

#include "engine/libriosis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

namespace testsupport {

OpzioniImportazione opzioniProva(const std::filesystem::path& ingresso, const std::filesystem::path& uscita)
{
    OpzioniImportazione o;
    o.ingresso = ingresso;
    o.uscita = uscita;
    o.nome = "Prova";
    o.codiceLingua = 0;
    o.nomeLibro = [](int libro) { return "Libro" + std::to_string(libro); };
    return o;
}

EsitoImportazione importaOsis(const std::filesystem::path& osis, const std::filesystem::path& uscita)
{
    OpzioniImportazione o;
    o.ingresso = osis;
    o.uscita = uscita;
    o.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
    return ImportaOSIS(o);
}

bool importaOsisKjv(const std::filesystem::path& osis, const std::filesystem::path& uscita)
{
    return importaOsis(osis, uscita).Scritta();
}

std::filesystem::path cartellaKjv(const std::filesystem::path& osis, const std::filesystem::path& riserva)
{
    // The shared folder is used only when the variable is set, is non-empty and holds Datikjv;
    // otherwise the import goes into riserva/Datikjv.
    const char* condivisa = std::getenv("QUOREL_KJV_DATI");
    if (condivisa != nullptr && *condivisa != '\0' &&
        std::filesystem::is_directory(std::filesystem::path(condivisa) / "Datikjv"))
        return condivisa;
    return importaOsisKjv(osis, riserva / "Datikjv") ? riserva : std::filesystem::path();
}

bool haRigaRapporto(const EsitoImportazione& esito, int testo)
{
    for (const RigaRapporto& riga : esito.rapporto) {
        // Only the first part of each line is compared, and empty lines are skipped.
        if (!riga.empty() && riga.front().testo == testo)
            return true;
    }
    return false;
}

int xmllint(const std::filesystem::path& file)
{
    // stderr is merged into the pipe so that xmllint's complaints reach the loop below.
    const std::string comando = "xmllint --noout '" + file.string() + "' 2>&1";
    FILE* tubo = popen(comando.c_str(), "r");
    if (!tubo)
        return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, tubo) != nullptr)
        ADD_FAILURE() << buffer;
    return WEXITSTATUS(pclose(tubo));
}

}  // namespace testsupport
