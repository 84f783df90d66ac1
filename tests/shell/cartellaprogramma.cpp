/*
 * Builds a temporary program folder for the shell tests: language files under lang, a one-verse
 * translation in a dati folder and empty collection files. It also gives the folder's path and the
 * settings file's path.
 */
#include "tests/shell/cartellaprogramma.h"

#include "platform/ui/settings.h"
#include "tests/support/fixturetraduzione.h"

#include <filesystem>
#include <fstream>

void CartellaProgramma::ScriviLingua(const std::string& nome, const std::map<int, std::string>& testi)
{
    std::filesystem::create_directories(cartella_ / "lang");
    // Lines come out in ascending number order, since std::map iterates sorted by key.
    std::ofstream file(cartella_ / "lang" / nome, std::ios::binary);
    for (const auto& [numero, testo] : testi)
        file << numero << '\t' << testo << '\n';
}

void CartellaProgramma::ScriviLinguaDiProva(const std::string& nome)
{
    std::map<int, std::string> testi;
    for (int n = 1; n <= 9999; ++n) {
        // Every text carries its number: T plus n, except 910–969 and 9231, which read S, the
        // number and a trailing bar; 920 gives S920|.
        const bool breve = (n >= 910 && n <= 969) || n == 9231;
        testi[n] = std::string(breve ? "S" : "T").append(std::to_string(n)).append(breve ? "|" : "");
    }
    ScriviLingua(nome, testi);
}

void CartellaProgramma::ScriviTraduzione(const std::string& nome, const std::string& cartella,
                                         const std::filesystem::path& radice)
{
    testsupport::FixtureTranslation traduzione;
    traduzione.name = nome;
    traduzione.books = {{testsupport::chapter({"In principio Dio creò il cielo e la terra."})}};
    // An empty root writes into the temporary folder, into a folder named dati plus `cartella`, or
    // dati plus `nome` when `cartella` is empty.
    const std::filesystem::path dove = radice.empty() ? cartella_.path() : radice;
    testsupport::writeTranslation(dove / ("dati" + (cartella.empty() ? nome : cartella)), traduzione);
}

void CartellaProgramma::ScriviCollezione(const std::filesystem::path& cartella, const std::string& nome)
{
    std::filesystem::create_directories(cartella);
    // One empty file per extension; an existing file of that name is truncated.
    for (const char* estensione : {".qni", ".qnc", ".qnm", ".qnr", ".qno"})
        std::ofstream(cartella / (nome + estensione), std::ios::binary);
}

QString CartellaProgramma::Percorso() const
{
    // Ends with a slash so a file name can be appended directly.
    return QString::fromStdString(cartella_.path().string()) + "/";
}

QString FileImpostazioni()
{
    return platform::Settings::standardFile();
}
