#pragma once

// The state of a collection's word index, which the note picker's word tab searches.
enum class Indicizzazione {
    Assente,              // the collection has no word index file
    Aggiornata,           // the index lists the words of every note
    Superata,             // a note was written after the index was built: it may miss words
    CollezioneNonAperta,  // no collection of that name opens
};
