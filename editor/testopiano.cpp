#include "editor/testopiano.h"

#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

namespace {

bool Utf8Valido(const std::string& byte)
{
    std::size_t pos = 0;
    while (pos < byte.size())
        if (platform::decodeUtf8(byte, pos) < 0)
            return false;
    return true;
}

// Whether every character has a Windows-1252 byte.
bool In1252(const QString& testo)
{
    for (const QChar c : testo)
        if (platform::unicodeToCp1252(c.unicode()) < 0)
            return false;
    return true;
}

}  // namespace

TestoPiano TestoPiano::Leggi(const std::string& byte)
{
    TestoPiano letto;
    const bool utf8 = Utf8Valido(byte);
    letto.codifica = utf8 ? Codifica::Utf8 : Codifica::Windows1252;
    letto.testo = QString::fromStdString(utf8 ? byte : platform::cp1252ToUtf8(byte));
    const qsizetype fine = letto.testo.indexOf('\n');
    letto.crlf = fine > 0 && letto.testo.at(fine - 1) == '\r';
    if (letto.crlf)
        letto.testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return letto;
}

std::string TestoPiano::Scrivi() const
{
    const QString righe = crlf ? QString(testo).replace('\n', QStringLiteral("\r\n")) : testo;
    const std::string utf8 = righe.toStdString();
    // A character Windows-1252 has no byte for would be lost: such a text goes out as UTF-8.
    return codifica == Codifica::Windows1252 && In1252(righe) ? platform::utf8ToCp1252(utf8) : utf8;
}
