#include "notes/segnalibri.h"

#include "notes/righe.h"
#include "platform/disk/durablewrite.h"
#include "platform/disk/fileio.h"

#include <filesystem>
#include <optional>
#include <string>

namespace notes {

namespace {

constexpr char kPilcrow = '\xB6';

void Scrivi(const Segnalibro& segnalibro, size_t profondita, std::string& testo)
{
    testo.append(profondita, '\t');
    testo += segnalibro.didascalia;
    // Without a caption the pilcrow stays, or the line would be empty and read as damage.
    if (!segnalibro.brano.empty() || segnalibro.didascalia.empty()) {
        testo += kPilcrow;
        testo += segnalibro.brano;
    }
    testo += "\r\n";
    for (const Segnalibro& figlio : segnalibro.figli)
        Scrivi(figlio, profondita + 1, testo);
}

size_t Conta(const std::vector<Segnalibro>& segnalibri)
{
    size_t n = segnalibri.size();
    for (const Segnalibro& s : segnalibri)
        n += Conta(s.figli);
    return n;
}

}  // namespace

AlberoSegnalibri LeggiAlbero(std::string_view testo, bool spaziComeLivelli)
{
    AlberoSegnalibri albero;
    // The path from the top to the last bookmark read: the place of every new line.
    std::vector<std::vector<Segnalibro>*> livelli{&albero.radici};
    for (const std::string& riga : splitLines(testo)) {
        size_t profondita = 0;
        while (profondita < riga.size() && (riga[profondita] == '\t' || (spaziComeLivelli && riga[profondita] == ' ')))
            ++profondita;
        if (profondita == riga.size()) {
            albero.danneggiato = true;
            continue;
        }
        if (profondita >= livelli.size()) {
            albero.danneggiato = true;
            profondita = livelli.size() - 1;
        }
        livelli.resize(profondita + 1);
        const std::string_view resto =
            std::string_view(riga).substr(riga.find_first_not_of(spaziComeLivelli ? "\t " : "\t"));
        const size_t pilcrow = resto.find(kPilcrow);
        Segnalibro segnalibro;
        segnalibro.didascalia = std::string(resto.substr(0, pilcrow));
        if (pilcrow != std::string_view::npos)
            segnalibro.brano = std::string(resto.substr(pilcrow + 1));
        livelli.back()->push_back(std::move(segnalibro));
        livelli.push_back(&livelli.back()->back().figli);
    }
    return albero;
}

std::string ScriviAlbero(const std::vector<Segnalibro>& radici)
{
    std::string testo;
    for (const Segnalibro& segnalibro : radici)
        Scrivi(segnalibro, 0, testo);
    return testo;
}

size_t ContaSegnalibri(const std::vector<Segnalibro>& radici)
{
    return Conta(radici);
}

FileSegnalibri LeggiFileSegnalibri(const std::filesystem::path& file, bool spaziComeLivelli)
{
    FileSegnalibri letto;
    platform::ReadFailure motivo = platform::ReadFailure::None;
    const std::optional<std::string> testo = platform::readFile(file, kMassimoFileSegnalibri, &motivo);
    letto.troppoGrande = motivo == platform::ReadFailure::TooLarge;
    if (!testo)
        return letto;
    letto.trovato = true;
    letto.albero = LeggiAlbero(*testo, spaziComeLivelli);
    if (!letto.albero.danneggiato)
        return letto;
    // A copy kept before, of other bytes, stays: the new one takes the next free name. The same
    // damaged file read again reuses its copy.
    for (int n = 1; n < 100; ++n) {
        letto.copia = platform::withSuffix(file, n > 1 ? ".bak" + std::to_string(n) : std::string(".bak"));
        const std::optional<std::string> copiato = platform::readFile(letto.copia, kMassimoFileSegnalibri);
        if (copiato && *copiato == *testo) {
            letto.copiaFatta = true;
            break;
        }
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(letto.copia, ec))) {
            letto.copiaFatta = platform::writeFileDurably(letto.copia, *testo);
            break;
        }
    }
    return letto;
}

bool ScriviFileSegnalibri(const std::filesystem::path& file, const std::vector<Segnalibro>& radici)
{
    return platform::writeFileDurably(file, ScriviAlbero(radici));
}

}  // namespace notes
