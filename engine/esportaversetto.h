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

// The exported text of the last verse of a chapter: a reader drops one line end at the end of a
// chapter, so a verse that ends on one ends on two.
void FineDelCapitolo(std::string& testo, int& contatore);

// The exported text of an empty verse that the verse before it does not mark as empty: a line end
// alone, which the import reads as a verse without words that is not an empty line.
std::string VuotoSenzaSegno(int& contatore);
