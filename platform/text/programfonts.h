#pragma once

#include <array>
#include <string_view>

// The program's own fonts and the Unicode character each of their bytes stands for. The fonts
// themselves do not exist here: a view shows these characters in a font that has them, and reads
// them back to the same bytes.
//
// - "Greek": plain letters on the ASCII letters (q theta, c chi, y psi, x xi, j final sigma), v, V
//   and J alpha, eta and omega with iota subscript; a vowel carrying a mark is one byte, its
//   base code plus the mark number, marks 1 to 14 being rough, smooth, acute, rough acute, smooth
//   acute, grave, rough grave, smooth grave, circumflex, rough circumflex, smooth circumflex,
//   diaeresis, diaeresis acute, diaeresis grave; the stand-alone marks written before capitals are
//   the spacing Greek marks.
// - "Vodevedu": Hebrew letters (upper case: the letter with dagesh, or the final form for the five
//   letters that have one), points, maqaf, paseq and sof pasuq; the punctuation the search moves
//   out of the letters' way (0x84 "(", 0x96 ")", 0xD5 "[", 0xC0 "]", 0xA8 "*", 0xD4 ":",
//   0xD6 "/", 0xF4 "~").
// - "Saihan95": Mongolian Cyrillic on the keys of the Mongolian keyboard (g a, d b, "." v, ...),
//   capitals on the shifted keys.
// - "Dezedo": Windows-1252 with the Romanian letters "+" i circumflex, 0xE8 a breve and 0xF9 a
//   circumflex (and their capitals 0xC8 and 0xD9).
// Bytes of these fonts whose letter is not known keep their Windows-1252 character when no other
// byte shows it, else go to the private use area at U+F000 + byte, as a symbol font has them.
namespace platform {

enum class ProgramFont { None, Greek, Vodevedu, Saihan95, Dezedo };

// The program font of a family name (letter case ignored); None for any other family.
ProgramFont programFont(std::string_view family);

// The character of every byte; each character stands for one byte only.
const std::array<char16_t, 256>& programFontCharacters(ProgramFont font);

// Interface text 10 names the interface language. The Romanian texts are written for "Dezedo" and
// name their language so ("Romùnè" in Windows-1252): the windows that show them take that font.
inline constexpr std::string_view romanianLanguageName = "Rom\xF9n\xE8";

}  // namespace platform
