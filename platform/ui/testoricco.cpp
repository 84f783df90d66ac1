#include "platform/ui/testoricco.h"

#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"
#include "platform/ui/richtextview.h"

#include <QTextDocument>

#include <array>

namespace {

// The codes of the font "Vodevedu" that belong to a Hebrew word.
constexpr unsigned char codiciEbraici[] = {
    0x41, 0x61, 0x81, 0x62, 0x42, 0x67, 0x47, 0x64, 0x44, 0x68, 0x48, 0x77, 0x57, 0x7A, 0x5A, 0x6A, 0x66, 0x46,
    0x79, 0x59, 0x5E, 0x2B, 0x6B, 0x4B, 0x26, 0x2A, 0x2F, 0x6C, 0x4C, 0x21, 0x6D, 0x4D, 0x40, 0x6E, 0x4E, 0x73,
    0x53, 0x5B, 0x23, 0x70, 0x50, 0x24, 0x78, 0x58, 0x71, 0x51, 0x72, 0x52, 0x63, 0x60, 0x43, 0x76, 0x56, 0x74,
    0x54, 0x22, 0x27, 0xBE, 0x2C, 0x3A, 0x3B, 0x3C, 0x3E, 0x3F, 0x45, 0x49, 0x4F, 0x55, 0x5D, 0x65, 0x69, 0x6F,
    0x75, 0x7D, 0x80, 0x85, 0x86, 0x9E, 0xAB, 0xAC, 0xB2, 0xBF, 0xC9, 0xD2, 0x25, 0x3D, 0x4A, 0x5C, 0x7C, 0x7E,
    0x83, 0x8D, 0x8E, 0x8F, 0x90, 0x99, 0x9F, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xAA, 0xAE, 0xAF, 0xB0, 0xB1,
    0xB5, 0xB8, 0xB9, 0xBB, 0xBC, 0xC1, 0xC5, 0xC7, 0xC8, 0xD0, 0xD3, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE,
    0xDF, 0xE0, 0xE1, 0xE8, 0xE9, 0xEB, 0xEF, 0xF0, 0xF2, 0xF6, 0xFB, 0x87, 0x88, 0x89, 0x8A, 0x9A, 0xCA, 0xFD,
};
static_assert(sizeof(codiciEbraici) == 144);

const std::array<bool, 256>& TabellaEbraica()
{
    static const std::array<bool, 256> tabella = [] {
        std::array<bool, 256> t{};
        for (unsigned char c : codiciEbraici)
            t[c] = true;
        return t;
    }();
    return tabella;
}

enum class Scrittura { Latina, Greca, Ebraica };

bool CarattereDiParola(unsigned char byte, Scrittura scrittura)
{
    const unsigned char c = platform::lower1252(byte);
    if (platform::isLetter1252(c) || c == '-')
        return true;
    if (scrittura == Scrittura::Greca)
        return c >= 0x80 || c == '"' || c == '\'';
    if (scrittura == Scrittura::Ebraica)
        return TabellaEbraica()[c];
    return false;
}

// The view's text as bytes, one per document position: a paragraph end is one byte too.
std::string Byte(const platform::RichTextView& controllo)
{
    const QString testo = controllo.document()->toPlainText();
    std::string byte;
    byte.reserve(static_cast<size_t>(testo.size()));
    for (QChar c : testo) {
        const char16_t u = c.unicode();
        if (u >= 0xF000 && u <= 0xF0FF) {
            byte += static_cast<char>(u - 0xF000);
            continue;
        }
        const int b = platform::unicodeToCp1252(u);
        byte += b < 0 ? '?' : static_cast<char>(b);
    }
    return byte;
}

}  // namespace

void CaricaRTF(platform::RichTextView& controllo, const std::string& testo)
{
    const platform::RichTextView::UpdateLock blocco(controllo);
    controllo.loadRtf(testo);
}

std::string VocaroAlCursore(const platform::RichTextView& controllo)
{
    const std::string font = controllo.caretFormat().fontName;
    const Scrittura scrittura = font == "Greek"      ? Scrittura::Greca
                                : font == "Vodevedu" ? Scrittura::Ebraica
                                                     : Scrittura::Latina;
    const std::string testo = Byte(controllo);
    const int lunghezza = static_cast<int>(testo.size());
    const int cursore = controllo.caretPosition();
    // 1-based positions: j the first character after the word, i the last before it.
    int j = cursore < lunghezza ? cursore + 1 : lunghezza;
    if (j == 0)
        return {};
    auto carattere = [&testo](int posizione) { return static_cast<unsigned char>(testo[posizione - 1]); };
    while (j <= lunghezza && CarattereDiParola(carattere(j), scrittura))
        ++j;
    if (j <= lunghezza && carattere(j) == '\'')
        ++j;
    int i = cursore;
    while (i > 0 && CarattereDiParola(carattere(i), scrittura))
        --i;
    return testo.substr(static_cast<size_t>(i), static_cast<size_t>(j - i - 1));
}
