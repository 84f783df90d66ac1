#pragma once

#include "platform/esito.h"

// What became of an operation on a note collection.
enum class CodiceNota {
    Fatto,
    NonAperta,        // no collection of that name opens (TNota::MotivoNonAperta says why)
    SenzaTesto,       // the key exists but has no text: nothing was read or written
    SolaLettura,      // the collection is open read-only
    NonValida,        // a key or text that the files cannot hold
    ErroreScrittura,  // the disk refused: nothing changed
    Annullata,        // the work was stopped before its end: nothing changed
};

using EsitoNota = platform::Esito<CodiceNota>;
