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

// The text after a UTF-16 byte-order mark; an odd last byte is dropped.
QString DaUtf16(const std::string& byte, bool bigEndian)
{
    QString testo;
    testo.reserve(static_cast<qsizetype>(byte.size() / 2));
    for (std::size_t i = 2; i + 1 < byte.size(); i += 2) {
        const auto a = static_cast<unsigned char>(byte[i]), b = static_cast<unsigned char>(byte[i + 1]);
        testo.append(QChar(static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a)));
    }
    return testo;
}

std::string AUtf16(const QString& testo, bool bigEndian)
{
    std::string byte = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    for (const QChar c : testo) {
        const char alto = static_cast<char>(c.unicode() >> 8), basso = static_cast<char>(c.unicode() & 0xFF);
        byte += bigEndian ? alto : basso;
        byte += bigEndian ? basso : alto;
    }
    return byte;
}

// Line ends "\r\n" made "\n", and back, in one pass each: Qt's replace moves all the text after
// each thousand lines, which grows with the square of a long file.
void SenzaCr(QString& testo)
{
    QChar* dati = testo.data();
    qsizetype scritti = 0;
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (dati[i] != u'\r' || i + 1 == testo.size() || dati[i + 1] != u'\n')
            dati[scritti++] = dati[i];
    testo.truncate(scritti);
}

QString ConCr(const QString& testo)
{
    QString righe;
    righe.reserve(testo.size() + testo.count(u'\n'));
    for (const QChar c : testo) {
        if (c == u'\n')
            righe += u'\r';
        righe += c;
    }
    return righe;
}

}  // namespace

TestoPiano TestoPiano::Leggi(const std::string& byte)
{
    TestoPiano letto;
    const bool le = byte.size() >= 2 && byte[0] == '\xFF' && byte[1] == '\xFE';
    const bool be = byte.size() >= 2 && byte[0] == '\xFE' && byte[1] == '\xFF';
    if (le || be) {
        letto.codifica = le ? Codifica::Utf16LE : Codifica::Utf16BE;
        letto.testo = DaUtf16(byte, be);
        letto.intero = byte.size() % 2 == 0;
    } else {
        const bool utf8 = Utf8Valido(byte);
        letto.codifica = utf8 ? Codifica::Utf8 : Codifica::Windows1252;
        letto.testo = QString::fromStdString(utf8 ? byte : platform::cp1252ToUtf8(byte));
    }
    const qsizetype fine = letto.testo.indexOf('\n');
    letto.crlf = fine > 0 && letto.testo.at(fine - 1) == '\r';
    if (letto.crlf)
        SenzaCr(letto.testo);
    return letto;
}

std::string TestoPiano::Scrivi() const
{
    const QString righe = crlf ? ConCr(testo) : testo;
    if (codifica == Codifica::Utf16LE || codifica == Codifica::Utf16BE)
        return AUtf16(righe, codifica == Codifica::Utf16BE);
    const std::string utf8 = righe.toStdString();
    // A character Windows-1252 has no byte for would be lost: such a text goes out as UTF-8.
    return codifica == Codifica::Windows1252 && In1252(righe) ? platform::utf8ToCp1252(utf8) : utf8;
}
