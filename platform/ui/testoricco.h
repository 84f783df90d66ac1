#pragma once

#include <string>

namespace platform {
class RichTextView;
}

// Loads RTF, or plain text when the text is not RTF, into the view with its repainting held
// meanwhile; a lock the caller holds stays held.
void CaricaRTF(platform::RichTextView& controllo, const std::string& testo);

// The word at the caret, as the view's bytes (Windows-1252, or the coding of the font at the
// caret): letters and "-"; in the font "Greek" also every byte from 0x80, the double quote and the
// apostrophe; in the font "Vodevedu" the bytes of its Hebrew letters and signs. An apostrophe right
// after the word belongs to it (an elided article). "" for an empty text.
std::string VocaroAlCursore(const platform::RichTextView& controllo);
// The same at a position of the view's document in place of the caret.
std::string VocaroAlCursore(const platform::RichTextView& controllo, int posizione);
