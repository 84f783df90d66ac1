#pragma once

#include <string>

// What the engine asks of the open note collections while it renders and searches. The set of
// open collections implements it; the engine keeps a pointer it does not own (none at all for an
// engine that shows no notes).
class TFonteNote {
public:
    virtual ~TFonteNote() = default;

    // The RTF text of the note `chiave` of collection `collezione`; "" when the collection cannot be
    // opened or holds no text for that key.
    virtual std::string Nota(const std::string& collezione, const std::string& chiave) = 0;

    // The RTF text of the notes of verses `primo` to `ultimo` of a chapter, each headed by its
    // chapter and verse; "" when the collection cannot be opened or has no such note.
    virtual std::string NoteDiVersetti(const std::string& collezione, int libro, int capitolo, int primo,
                                       int ultimo) = 0;

    // The keys of the notes that hold any of `parole` (one word a line), one a line, sorted, no repeats.
    virtual std::string NoteConParole(const std::string& collezione, const std::string& parole) = 0;
};
