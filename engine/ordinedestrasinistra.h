#pragma once

// Lines of a Hebrew or transliterated Hebrew translation put into display order for the
// right-to-left pane. Pure byte work on the engine's text; the pane shows the result as it stands.

#include <string>
#include <string_view>
#include <vector>

class TTesto;

// A line in display order. Hebrew ("Vodevedu" bytes): letter clusters (a letter with its points
// and accents) in reverse order. Transliterated: characters in reverse order but digit runs kept,
// the reference prefix ("Gn 1:1 " or a verse number) moved to the end.
std::string OrdineDestraSinistra(std::string_view riga, bool ebraico);

// How the render writes a verse's reference in front of its text: the book part of each book
// (TcTraduzione::ParteLibro, none in a form without the book), what stands between chapter and
// verse, and whether the reference ends with ":" (the quotation form, "Gn, 1, 1:").
struct FormaRiferimenti {
    std::vector<std::string> libri{};
    std::string capitoloVersetto = ":";
    bool duePuntiInFondo = false;
};

// The references of the current translation in form `modo`; without a translation on disk, the
// chapter and verse alone.
FormaRiferimenti FormaRiferimentiDi(const TTesto& testo, int modo);

// A rendered line with its reference cut to the verse number, as every verse but the first of a
// chapter is written: at the line's start, a book part followed by a number goes, then a chapter
// and its separator followed by a number, and the quotation form's ":" after the verse number. A
// book of one chapter has no chapter in its references. A line that starts with no reference
// stays as it is.
std::string TogliLibroECapitolo(std::string_view riga, const FormaRiferimenti& forma);
