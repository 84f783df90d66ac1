#include "tests/support/notalunga.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace testsupport {

namespace {

// Each line counts its text and its paragraph end.
constexpr std::string_view kRiga = "alfa beta gamma delta epsilon zeta eta theta iota kappa lambda";
constexpr std::string_view kUltima = "omega";
constexpr std::size_t kPrima = kCaratteriNotaLunga - (kUltima.size() + 1);
// Full lines, and the characters of the shorter line before the last that bring the note to its
// length.
constexpr std::size_t kRighe = kPrima / (kRiga.size() + 1);
constexpr std::size_t kResto = kPrima % (kRiga.size() + 1);

void Scrivi(const std::filesystem::path& file, const std::string& byte)
{
    std::ofstream uscita(file, std::ios::binary | std::ios::trunc);
    uscita << byte;
}

std::string Crea()
{
    // The document's last paragraph, after the last line's end, is empty and counts nothing.
    std::string nota = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs20 ";
    nota.reserve(kCaratteriNotaLunga + kRighe * 5 + 100);
    for (std::size_t i = 0; i < kRighe; ++i)
        nota.append(kRiga).append("\\par\n");
    if (kResto > 0)
        nota.append(kRiga.substr(0, kResto - 1)).append("\\par\n");
    return nota.append(kUltima).append("\\par\n}");
}

}  // namespace

const std::string& notaLunga()
{
    static const std::string nota = Crea();
    return nota;
}

bool haNotaLunga(const std::string& testo)
{
    std::size_t righe = 0;
    std::size_t ultima = 0;
    for (std::size_t da = testo.find(kRiga); da != std::string::npos; da = testo.find(kRiga, da + kRiga.size())) {
        ++righe;
        ultima = da;
    }
    return righe == kRighe && testo.find(kUltima, ultima) != std::string::npos;
}

void scriviCollezione(const std::filesystem::path& cartella, const std::string& nome,
                      const std::vector<std::pair<std::string, std::string>>& note)
{
    std::string chiavi;
    std::string posizioni;
    std::string contenuto;
    for (const auto& [chiave, testo] : note) {
        chiavi += chiave + "\r\n";
        const auto posizione = static_cast<std::uint32_t>(contenuto.size());
        for (int spostamento : {24, 16, 8, 0})
            posizioni += static_cast<char>((posizione >> spostamento) & 0xFF);
        contenuto += testo;
        contenuto += '\0';
    }
    Scrivi(cartella / (nome + ".qni"), chiavi);
    Scrivi(cartella / (nome + ".qnm"), posizioni);
    Scrivi(cartella / (nome + ".qnc"), contenuto);
}

}  // namespace testsupport
