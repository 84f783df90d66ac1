#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>
#include <unordered_map>

// How the 8-bit text of a font is shown, one character for every byte and back, exactly:
// - the program's fonts "Greek", "Vodevedu", "Saihan95" and "Dezedo" as the letters they draw
//   (platform/text/programfonts.h), whatever charset the document gives them;
// - Windows-1252 through the fixed 1252 table;
// - the Symbol font (charset 2) as the Greek letters and signs it draws (platform/text/symbolfont.h);
// - other symbol-charset fonts (charset 2) put byte b at U+F000 + b, where a symbol font's own
//   character map has it; blanks and control bytes stay as they are;
// - fonts of a single-byte Windows code page by their charset (Greek, Cyrillic, Hebrew, ...)
//   through that code page, as word processors write them; a byte the code page leaves
//   undefined goes to U+F000 + b.
namespace platform {

class FontCoding {
public:
    FontCoding(const QString& family, int charset);

    QString decode(std::string_view bytes) const;
    // The byte of a character, or -1 when the coding has none.
    int encode(QChar c) const;
    bool symbol() const { return symbol_; }
    // The families to draw text of `family` in: the family itself first, so that the text reads
    // back in it, and for the Symbol font, whose bytes show as Unicode letters and signs, fonts that
    // have them. Qt draws text in a font it takes for a symbol font from that font alone; the one that
    // stands for Symbol here (URW's Standard Symbols PS) has its glyphs at Latin letters, so that
    // Greek letters were blank in it.
    QStringList families(const QString& family) const;

    // A code page both ways.
    struct Table {
        std::array<char16_t, 256> characters{};
        std::unordered_map<char16_t, unsigned char> bytes;
    };

private:
    enum class Kind { Windows1252, Symbol, CodePage, ProgramFont };

    Kind kind_ = Kind::Windows1252;
    const Table* table_ = nullptr;
    bool symbol_ = false;
};

// Lets Qt draw the program's fonts with installed fonts that have their letters (Debian's
// fonts-sil-ezra for Hebrew, fonts-sil-gentiumplus for polytonic Greek, Cyrillic and Romanian).
void substituteProgramFonts();

}  // namespace platform
