#pragma once

#include "platform/ui/fontcoding.h"

#include <QString>

#include <string>
#include <string_view>

class QFont;
class QLineEdit;
class QWidget;

// A translation's script as the search windows show and read it. Greek, Hebrew, Mongolian and
// Romanian translations keep their words in the bytes of the program's fonts: the boxes show the
// letters those bytes draw, and read them back to the same bytes. Any other language is
// Windows-1252.
class CodificaLingua {
public:
    // `lingua`: the translation's language code (TTesto::VersioneLingua).
    explicit CodificaLingua(int lingua);

    QString DaMotore(std::string_view testo) const;
    // A letter of the script gives its byte; a character the script does not show keeps its
    // Windows-1252 byte.
    std::string AlMotore(const QString& testo) const;
    // The script's font on `finestra`, at the size the text windows give it.
    void ImpostaFont(QWidget& finestra, const QFont& base) const;
    // What is typed in `casella` shows at once as the letters the search will look for: the key
    // before the caret, just typed, gives the byte it types in the font.
    void RiscriviDigitato(QLineEdit& casella) const;

private:
    int lingua_;
    platform::FontCoding coding_;
};
