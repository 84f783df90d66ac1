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
    return codifica == Codifica::Utf8 ? utf8 : platform::utf8ToCp1252(utf8);
}
