#pragma once

#include <functional>
#include <string>

// Turns the RTF of one rendered verse (a whole document, as the renderer and DocumentoRtf give it)
// into the text of an exported verse. A negative `contatore` selects the plain-text form ("$" and
// "%" around special words, "|" around a title, "/" for a new line); 1 or more the OSIS form (XML
// text with "head" and "transChange" elements and paragraph milestones), where `contatore` is the
// number of the open paragraph and grows by one for each paragraph break written. `letteraLingua`
// tells the letters of the translation's language.
std::string ConverteVersettoRTF(const std::string& rtf, int& contatore, const std::function<bool(char)>& letteraLingua);

// Whether the text of a rendered verse holds a character that the plain-text form reads as a mark
// and has no way to write as text: "/" (a line end), "|" (a title; an ordinary character when
// `barraComune`, as in transliterated Hebrew) or "£" (the end of special words). Such a verse does
// not read back as it is.
bool SegniNelTesto(const std::string& rtf, bool barraComune);

// The exported text of the last verse of a chapter: a reader drops one line end at the end of a
// chapter, so a verse that ends on one ends on two.
void FineDelCapitolo(std::string& testo, int& contatore);

// The exported text of an empty verse that the verse before it does not mark as empty: a line end
// alone, which the import reads as a verse without words that is not an empty line.
std::string VuotoSenzaSegno(int& contatore);
