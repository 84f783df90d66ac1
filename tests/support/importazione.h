#pragma once

#include "engine/importaquorel.h"

#include <filesystem>
#include <ostream>

// A part of a report line as a failed expectation shows it: "#2897" or the literal text.
inline void PrintTo(const ParteRapporto& parte, std::ostream* os)
{
    if (parte.testo != 0)
        *os << '#' << parte.testo;
    else
        *os << '"' << parte.parola << '"';
}

namespace testsupport {

// Import options for a test translation "Prova" in Italian whose books are named "Libro<n>".
OpzioniImportazione opzioniProva(const std::filesystem::path& ingresso, const std::filesystem::path& uscita);

// Imports the OSIS file `osis` into `uscita`, books named by their OSIS ids.
EsitoImportazione importaOsis(const std::filesystem::path& osis, const std::filesystem::path& uscita);

// Imports the OSIS file `osis` (the KJV exported by mod2osis) into `uscita` as importaOsis() does;
// true when the folder was written.
bool importaOsisKjv(const std::filesystem::path& osis, const std::filesystem::path& uscita);

// The folder holding the KJV's import "Datikjv": under CTest the one import of the run, in
// $QUOREL_KJV_DATI; run alone, a test imports `osis` into `riserva` itself. Empty when the import
// failed.
std::filesystem::path cartellaKjv(const std::filesystem::path& osis, const std::filesystem::path& riserva);

// Whether the import's report holds a line of interface text `testo`.
bool haRigaRapporto(const EsitoImportazione& esito, int testo);

// Checks an XML file with xmllint; each complaint is a test failure. The result is its exit code.
int xmllint(const std::filesystem::path& file);

}  // namespace testsupport
