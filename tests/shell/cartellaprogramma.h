#pragma once

#include "tests/support/tempdir.h"

#include <QString>

#include <map>
#include <ostream>
#include <string>

// Readable texts in the tests' failure messages.
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}

// The settings file of the tests' user (under their temporary XDG_CONFIG_HOME).
QString FileImpostazioni();

// A program folder for the main window's tests: a lang/ folder with the language files asked for.
class CartellaProgramma {
public:
    // Writes lang/`nome` with the texts given; numbers not given are absent.
    void ScriviLingua(const std::string& nome, const std::map<int, std::string>& testi);
    // Writes lang/`nome` where every number from 1 to 9999 is "T<n>", the short hints of the
    // toolbar buttons (910-969, 9231) "S<n>|".
    void ScriviLinguaDiProva(const std::string& nome);

    // Writes a one-verse translation of that name in the folder "dati" + `cartella` (default: the
    // name itself) of the program folder, or of `radice` when given.
    void ScriviTraduzione(const std::string& nome, const std::string& cartella = {},
                          const std::filesystem::path& radice = {});
    // Writes the empty files of a note collection in the folder.
    static void ScriviCollezione(const std::filesystem::path& cartella, const std::string& nome);

    QString Percorso() const;  // ends with "/"
    const std::filesystem::path& path() const { return cartella_.path(); }

private:
    testsupport::TempDir cartella_;
};
