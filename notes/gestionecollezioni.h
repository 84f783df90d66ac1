#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/esito.h"

class TNota;

// Whole-collection work: copy, rename, combine. The user's notes are never at stake: the new
// collection's files are written all together next to nothing of the sources, read back and
// compared before anything else happens, and a source goes (rename) only once its copy stands.
namespace notes {

// What became of a copy, rename or combine.
enum class CodiceGestione {
    Fatto,
    SorgenteMancante,  // a source cannot be opened
    StessaCollezione,  // the destination is a source
    InUso,             // the destination is busy here or held by another program
    NonScritta,        // writing the destination failed: it is as it was
    SorgenteRimasta,   // rename: the copy stands, but the source could not be removed
};

using EsitoGestione = platform::Esito<CodiceGestione>;

// `destinazione`: the new collection's base path (its folder and its name, without extension);
// a collection already there is replaced whole, and only when the new one is complete.
EsitoGestione CopiaCollezione(TNota& nota, const std::string& sorgente, const std::filesystem::path& destinazione);
EsitoGestione RinominaCollezione(TNota& nota, const std::string& sorgente, const std::filesystem::path& destinazione);
// The notes of `a`, then those of `b`; a key in both gets a's note, an empty line and b's. Links
// from one source to the other become links inside the new collection.
EsitoGestione CombinaCollezioni(TNota& nota, const std::string& a, const std::string& b,
                                const std::filesystem::path& destinazione);

// The keys of a collection without dropped entries, as listed.
std::vector<std::string> ChiaviVive(TNota& nota, const std::string& nome);

// The entries of the one-document view of a collection: the ordered index's lines (its title
// first when it has one, depth flattened), then the keys the index does not list, sorted; the
// sorted keys when it has no entries.
std::vector<std::string> VociDocumento(std::vector<std::string> chiavi, const std::string& indiceOrdinato);

// The name of the file a note is written to (without extension): a verse key as "#", the book's
// place in the canon and chapter and verse, so that files sort in Bible order; any other key
// without the characters file names cannot hold.
std::string NomeFileNota(const std::string& chiave);

}  // namespace notes
