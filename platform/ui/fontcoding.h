#pragma once

#include <QString>

#include <string>
#include <string_view>

// How the 8-bit text of a font is shown. Windows-1252 fonts go through the fixed 1252 table
// (the fonts "Greek" and "Saihan95" keep their glyphs at the 1252 positions). Symbol-charset
// fonts ("Vodevedu", "Dezedo", and any font of charset 2) put byte b at U+F000 + b, where a
// symbol font's own character map has it; the blank and control bytes stay as they are.
// Both ways are exact: every byte comes back.
namespace platform {

enum class FontCoding { Windows1252, Symbol };

FontCoding fontCoding(const QString& family, int charset);

QString decodeFontText(std::string_view bytes, FontCoding coding);

// The byte of a character in that coding, or -1 when it has none.
int encodeFontChar(QChar c, FontCoding coding);

}  // namespace platform
