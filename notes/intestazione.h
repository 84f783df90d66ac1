#pragma once

#include <string>

class TTesto;

// A verse key as the program writes it for the user: the book's name (full, or its display
// abbreviation), the chapter and the verse, with the separators of the engine's reference style
// (", " and ", " for style 3; " " and "," for style 2; " " and ":" otherwise).
std::string RiferimentoChiave(const TTesto& testo, int chiave, bool abbreviato);

// The heading of an entry of a collection's one-document view: a verse key as its abbreviated
// reference, any other entry as itself.
std::string IntestazioneVoce(const TTesto& testo, const std::string& voce);
