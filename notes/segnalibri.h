#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Bookmark files (".qsl", Windows-1252): one line per bookmark in depth-first order, a TAB per
// level of depth, the caption, and, for a bookmark with a passage, the byte 0xB6 and the passage
// (the byte alone for one with neither caption nor passage). A caption without a passage is a
// folder. Ordered-index trees use the same tree text.
namespace notes {

// What the reader takes from a file that may come from anywhere: the file itself, the depth of a
// bookmark, and its caption and its passage (a passage is a reference, which holds 32,767
// characters at most). A deeper line is read at the deepest level, a longer caption or passage is
// cut there; either marks the file damaged, so that its original is kept.
inline constexpr std::size_t kMassimoFileSegnalibri = std::size_t{16} << 20;
inline constexpr std::size_t kMassimaProfondita = 100;
inline constexpr std::size_t kMassimoTestoSegnalibro = 32767;

struct Segnalibro {
    std::string didascalia;
    std::string brano;
    std::vector<Segnalibro> figli;
};

struct AlberoSegnalibri {
    std::vector<Segnalibro> radici;
    // Lines that did not follow the rules (a line more than one level deeper than the one before,
    // an empty line, a line past the bounds): they were read as well as they could be.
    bool danneggiato = false;
};

// `spaziComeLivelli`: a leading blank counts as a level too (the manager's reader; the menu
// counts TABs only).
AlberoSegnalibri LeggiAlbero(std::string_view testo, bool spaziComeLivelli);
std::string ScriviAlbero(const std::vector<Segnalibro>& radici);
// How many bookmarks the tree holds, folders included.
size_t ContaSegnalibri(const std::vector<Segnalibro>& radici);

// A bookmark file read for the user: a damaged one keeps what can be read, and its original
// bytes are kept beside it as "<file>.bak" before anything can replace it.
struct FileSegnalibri {
    AlberoSegnalibri albero;
    bool trovato = false;
    bool troppoGrande = false;  // larger than kMassimoFileSegnalibri: not read, no copy made
    bool copiaFatta = false;    // the damaged original was kept
    std::filesystem::path copia;
};
FileSegnalibri LeggiFileSegnalibri(const std::filesystem::path& file, bool spaziComeLivelli);
// Whether the file is there and larger than a bookmark file is read.
bool FileSegnalibriTroppoGrande(const std::filesystem::path& file);
// Writes the whole tree as a new file put in place of the old one; false when the disk refuses
// (the old file is then as it was).
bool ScriviFileSegnalibri(const std::filesystem::path& file, const std::vector<Segnalibro>& radici);

}  // namespace notes
