#pragma once

#include "platform/disk/fileio.h"

#include <filesystem>

// Putting a new translation in the place of a translation folder, all or nothing: the new one is
// written whole into a hidden folder beside it, and the two folders exchange their names in one
// step, so that the folder holds the old translation whole or the new one whole at every instant.
// What the old folder held besides the translation's files (the texts an import was read from, a
// word-to-root list) comes back into the folder afterwards. A replacement cut off by a crash is
// finished, or undone, by CompletaSostituzioni.
namespace Sostituzione {

// The hidden folder beside `uscita` that an import writes the new translation into.
std::filesystem::path CartellaNuova(const std::filesystem::path& uscita);

// Makes the hidden folder, empty, and holds it (a start or another import leaves it alone) until the
// answer goes; invalid when it cannot be made, or another import is writing into it.
platform::UniqueFd CreaNuova(const std::filesystem::path& uscita);

// Puts the translation of `nuova` (held by CreaNuova) in place of `uscita` (created when missing).
// False when it could not: the folder then still holds the old translation, and `nuova` is gone.
bool Sostituisci(const std::filesystem::path& nuova, const std::filesystem::path& uscita);

// Finishes or undoes, in the folder `cartella`, every replacement of a folder that was cut off:
// a new translation already in place stays and gets back the old folder's other files; one not yet
// in place is dropped. A replacement that is running (another program's import) is left alone.
void CompletaSostituzioni(const std::filesystem::path& cartella);

}  // namespace Sostituzione
