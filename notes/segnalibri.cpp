/*
 * Reads and writes the bookmark tree text and bookmark files. LeggiAlbero rebuilds the tree from
 * the depth of each line and marks rule-breaking input as damaged. LeggiFileSegnalibri keeps a
 * ".bak" copy of a damaged file before returning. Writing turns the tree back into text through
 * Scrivi, one line per bookmark depth-first, and puts it on disk with a durable write.
 */
#include "notes/segnalibri.h"

#include "notes/righe.h"
#include "platform/disk/durablewrite.h"
#include "platform/disk/fileio.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace notes {

namespace {

constexpr char kPilcrow = '\xB6';

void Scrivi(const Segnalibro& segnalibro, size_t profondita, std::string& testo)
{
    // One TAB per level of depth, then the caption.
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

// A caption or a passage within its bound; a longer one is cut, and the file counts as damaged.
std::string Limitato(std::string_view testo, AlberoSegnalibri& albero)
{
    if (testo.size() <= kMassimoTestoSegnalibro)
        return std::string(testo);
    albero.danneggiato = true;
    return std::string(testo.substr(0, kMassimoTestoSegnalibro));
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
        // Spaces count as levels only when the caller asks; each one counts as a full level, like
        // a TAB.
        while (profondita < riga.size() && (riga[profondita] == '\t' || (spaziComeLivelli && riga[profondita] == ' ')))
            ++profondita;
        // A line made only of indentation carries no caption, so it is skipped as damage.
        if (profondita == riga.size()) {
            albero.danneggiato = true;
            continue;
        }
        const std::string_view resto = std::string_view(riga).substr(profondita);
        if (profondita >= livelli.size() || profondita > kMassimaProfondita) {
            albero.danneggiato = true;
            // After one top-level line, `livelli` holds 2 entries. A line with 3 TABs is then cut
            // to depth 1 and becomes a child of that top-level bookmark.
            profondita = std::min(livelli.size() - 1, kMassimaProfondita);
        }
        // Dropping the deeper entries removes every pointer into the vector about to grow, so a
        // reallocation caused by the push below leaves no dangling pointer.
        livelli.resize(profondita + 1);
        // Only the first 0xB6 separates; any later one stays in the passage.
        const size_t pilcrow = resto.find(kPilcrow);
        Segnalibro segnalibro;
        segnalibro.didascalia = Limitato(resto.substr(0, pilcrow), albero);
        if (pilcrow != std::string_view::npos)
            segnalibro.brano = Limitato(resto.substr(pilcrow + 1), albero);
        livelli.back()->push_back(std::move(segnalibro));
        // The new bookmark's children are where a line one level deeper goes.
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
    // A file that is too large reads as absent: `trovato` stays false and no copy is made.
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
        // `symlink_status` makes a link count as taken even when its target is missing, so nothing
        // is written through it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(letto.copia, ec))) {
            letto.copiaFatta = platform::writeFileDurably(letto.copia, *testo);
            break;
        }
    }
    return letto;
}

bool FileSegnalibriTroppoGrande(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto dimensione = std::filesystem::file_size(file, ec);
    // A missing or unreadable file gives an error and counts as not too large.
    return !ec && dimensione > kMassimoFileSegnalibri;
}

bool ScriviFileSegnalibri(const std::filesystem::path& file, const std::vector<Segnalibro>& radici)
{
    return platform::writeFileDurably(file, ScriviAlbero(radici));
}

}  // namespace notes
