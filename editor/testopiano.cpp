#include "editor/testopiano.h"

#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"

#include <algorithm>
#include <utility>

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

// Appends the UTF-16 text of the bytes from `inizio` to `fine` (an even count); an odd last byte
// of the file is dropped.
void DaUtf16(const std::string& byte, std::size_t inizio, std::size_t fine, bool bigEndian, QString& testo)
{
    for (std::size_t i = inizio; i + 1 < fine; i += 2) {
        const auto a = static_cast<unsigned char>(byte[i]), b = static_cast<unsigned char>(byte[i + 1]);
        testo.append(QChar(static_cast<char16_t>(bigEndian ? a << 8 | b : b << 8 | a)));
    }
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
    Lettura lettura(byte);
    while (lettura.Passo(byte.size()))
        ;
    return lettura.Fine();
}

TestoPiano::Lettura::Lettura(const std::string& byte) : byte_(byte)
{
    const bool le = byte.size() >= 2 && byte[0] == '\xFF' && byte[1] == '\xFE';
    const bool be = byte.size() >= 2 && byte[0] == '\xFE' && byte[1] == '\xFF';
    if (le || be) {
        letto_.codifica = le ? Codifica::Utf16LE : Codifica::Utf16BE;
        letto_.intero = byte.size() % 2 == 0;
        posizione_ = 2;
    } else {
        letto_.codifica = Utf8Valido(byte) ? Codifica::Utf8 : Codifica::Windows1252;
    }
    letto_.testo.reserve(static_cast<qsizetype>(posizione_ > 0 ? byte.size() / 2 : byte.size()));
}

bool TestoPiano::Lettura::Passo(std::size_t byte)
{
    std::size_t fine = posizione_ + std::min(byte, byte_.size() - posizione_);
    switch (letto_.codifica) {
    case Codifica::Utf16LE:
    case Codifica::Utf16BE:
        // A piece holds whole characters' bytes.
        if ((fine - posizione_) % 2 != 0 && fine < byte_.size())
            ++fine;
        DaUtf16(byte_, posizione_, fine, letto_.codifica == Codifica::Utf16BE, letto_.testo);
        break;
    case Codifica::Utf8:
        letto_.testo.append(
            utf8_.decode(QByteArrayView(byte_.data() + posizione_, static_cast<qsizetype>(fine - posizione_))));
        break;
    case Codifica::Windows1252:
        letto_.testo.append(
            QString::fromStdString(platform::cp1252ToUtf8(byte_.substr(posizione_, fine - posizione_))));
        break;
    }
    posizione_ = fine;
    return posizione_ < byte_.size();
}

int TestoPiano::Lettura::Percento() const
{
    return byte_.empty() ? 100
                         : static_cast<int>(static_cast<double>(posizione_) * 100 / static_cast<double>(byte_.size()));
}

TestoPiano TestoPiano::Lettura::Fine()
{
    const qsizetype fine = letto_.testo.indexOf('\n');
    letto_.crlf = fine > 0 && letto_.testo.at(fine - 1) == '\r';
    if (letto_.crlf)
        SenzaCr(letto_.testo);
    return std::move(letto_);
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
