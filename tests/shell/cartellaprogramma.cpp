#include "tests/shell/cartellaprogramma.h"

#include <filesystem>
#include <fstream>

void CartellaProgramma::ScriviLingua(const std::string& nome, const std::map<int, std::string>& testi)
{
    std::filesystem::create_directories(cartella_ / "lang");
    std::ofstream file(cartella_ / "lang" / nome, std::ios::binary);
    for (const auto& [numero, testo] : testi)
        file << numero << '\t' << testo << '\n';
}

void CartellaProgramma::ScriviLinguaDiProva(const std::string& nome)
{
    std::map<int, std::string> testi;
    for (int n = 1; n <= 9999; ++n) {
        const bool breve = (n >= 910 && n <= 969) || n == 9231;
        testi[n] = (breve ? "S" : "T") + std::to_string(n) + (breve ? "|" : "");
    }
    ScriviLingua(nome, testi);
}

QString CartellaProgramma::Percorso() const
{
    return QString::fromStdString(cartella_.path().string()) + "/";
}
