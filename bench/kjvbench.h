#pragma once

// The translation the rendering and search benchmarks run on: the King James Version as
// quorel-import leaves it ($QUOREL_KJV, or Datikjv in the user's data folder), or imported here from
// the OSIS file $QUOREL_KJV_OSIS, else a large translation written by the fixture builder.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/importaquorel.h"
#include "engine/libriosis.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

namespace bench {

inline std::filesystem::path CartellaKjv()
{
    if (const char* kjv = std::getenv("QUOREL_KJV"); kjv && *kjv)
        return kjv;
    const char* dati = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dati && *dati)
        return std::filesystem::path(dati) / "Quorel" / "Datikjv";
    return home ? std::filesystem::path(home) / ".local/share/Quorel/Datikjv" : std::filesystem::path();
}

// 66 books of 20 chapters of 25 verses; the words with a small number occur far more often than the
// others, as in running text, and word k has the root "r" followed by the letter of k % 10.
inline testsupport::FixtureTranslation Grande()
{
    testsupport::FixtureTranslation t{.language = "inglese", .name = "King James Version"};
    unsigned seme = 1;
    auto parola = [&seme] {
        seme = seme * 1103515245u + 12345u;
        const unsigned r = (seme >> 8) % 1000;
        return testsupport::ParolaInLettere(r < 300 ? 0 : 1000 / (1000 - r + 4) + (r % 7) * 20);
    };
    for (int b = 0; b < 66; ++b) {
        testsupport::FixtureBook libro;
        for (int c = 0; c < 20; ++c) {
            testsupport::FixtureChapter capitolo;
            for (int v = 0; v < 25; ++v) {
                testsupport::FixtureVerse versetto;
                for (int w = 0; w < 25; ++w)
                    versetto.tokens.push_back({parola(), w == 24 ? "." : " "});
                capitolo.push_back(versetto);
            }
            libro.push_back(capitolo);
        }
        t.books.push_back(libro);
    }
    for (int k = 0; k < 400; ++k)
        t.roots[testsupport::ParolaInLettere(k)] = std::string("r") + static_cast<char>('a' + k % 10);
    return t;
}

// The engine with the benchmark translation current; `kjv` tells which one it is.
struct Motore {
    Motore()
    {
        std::filesystem::path kjv = CartellaKjv();
        const char* osis = std::getenv("QUOREL_KJV_OSIS");
        if (!std::filesystem::exists(kjv / "nocc.ind") && osis && *osis) {
            OpzioniImportazione opzioni;
            opzioni.ingresso = osis;
            opzioni.uscita = kjv = cartella / "Datikjv";
            opzioni.nomeLibro = [](int libro) { return std::string(IdOsis(libro)); };
            ImportaOSIS(opzioni);
        }
        if (std::filesystem::exists(kjv / "nocc.ind")) {
            testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{kjv.parent_path()}, nullptr, 1);
            this->kjv = testo->CambiaVersione("King James Version");
            if (this->kjv)
                percorso = kjv;
        }
        if (!this->kjv) {
            percorso = fixture / "datiGrande";
            testsupport::writeTranslation(percorso, Grande());
            testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{fixture.path()}, nullptr, 1);
            testo->CambiaVersione("King James Version");
        }
    }
    testsupport::TempDir cartella;
    testsupport::TempDir fixture;
    std::unique_ptr<TTesto> testo;
    std::filesystem::path percorso;  // the translation's folder
    bool kjv = false;
};

inline Motore& MotoreCondiviso()
{
    static Motore motore;
    return motore;
}

}  // namespace bench
