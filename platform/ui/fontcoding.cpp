#include "platform/ui/fontcoding.h"

#include "platform/text/cp1252.h"

namespace platform {

FontCoding fontCoding(const QString& family, int charset)
{
    if (charset == 2 || family.compare(QLatin1String("Vodevedu"), Qt::CaseInsensitive) == 0 ||
        family.compare(QLatin1String("Dezedo"), Qt::CaseInsensitive) == 0)
        return FontCoding::Symbol;
    return FontCoding::Windows1252;
}

QString decodeFontText(std::string_view bytes, FontCoding coding)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Blanks and control bytes stay themselves, so that lines still break between words.
        if (coding == FontCoding::Symbol && b > 0x20)
            out += QChar(static_cast<char16_t>(0xF000 + b));
        else
            out += QChar(static_cast<char16_t>(cp1252ToUnicode(b)));
    }
    return out;
}

int encodeFontChar(QChar c, FontCoding coding)
{
    const char16_t u = c.unicode();
    if (coding == FontCoding::Symbol) {
        if (u >= 0xF000 && u <= 0xF0FF)
            return u - 0xF000;
        return u < 0x100 ? u : -1;
    }
    return unicodeToCp1252(u);
}

}  // namespace platform
