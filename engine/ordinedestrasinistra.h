#pragma once

// Lines of a Hebrew or transliterated Hebrew translation put into display order for the
// right-to-left pane. Pure byte work on the engine's text; the pane shows the result as it stands.

#include <string>
#include <string_view>

// A line in display order. Hebrew ("Vodevedu" bytes): letter clusters (a letter with its points
// and accents) in reverse order. Transliterated: characters in reverse order but digit runs kept,
// the reference prefix ("Gn 1:1 " or a verse number) moved to the end.
std::string OrdineDestraSinistra(std::string_view riga, bool ebraico);

// A rendered line less its reference's book and chapter: up to the first `separatore` when a digit
// follows it; then, for Obadiah (one chapter, no chapter number), up to the blank after its
// abbreviation `abdia` when a digit follows that blank.
std::string TogliLibroECapitolo(std::string_view riga, char separatore, std::string_view abdia);
