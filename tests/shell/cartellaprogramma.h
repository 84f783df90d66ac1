#pragma once

#include "tests/support/tempdir.h"

#include <QString>

#include <map>
#include <string>

// A program folder for the main window's tests: a lang/ folder with the language files asked for.
class CartellaProgramma {
public:
    // Writes lang/`nome` with the texts given; numbers not given are absent.
    void ScriviLingua(const std::string& nome, const std::map<int, std::string>& testi);
    // Writes lang/`nome` where every number from 1 to 9999 is "T<n>", the short hints of the
    // toolbar buttons (910-969, 9231) "S<n>|".
    void ScriviLinguaDiProva(const std::string& nome);

    QString Percorso() const;  // ends with "/"
    const std::filesystem::path& path() const { return cartella_.path(); }

private:
    testsupport::TempDir cartella_;
};
