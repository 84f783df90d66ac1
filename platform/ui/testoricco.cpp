/*
 * Loads RTF into a rich text view while holding its update lock, and finds the word at a document
 * position by reading only the bytes of that position's paragraph. The font at the position
 * decides which bytes count as word characters. The scan then runs right and left from the
 * position over those bytes. A possessive apostrophe stays inside the word, and one apostrophe
 * right after the word is taken into it.
 */
#include "platform/ui/testoricco.h"

#include "platform/text/case1252.h"
#include "platform/text/hebrewfont.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

enum class Scrittura { Latina, Greca, Ebraica };

bool CarattereDiParola(unsigned char byte, Scrittura scrittura)
{
    const unsigned char c = platform::lower1252(byte);
    if (platform::isLetter1252(c) || c == '-')
        return true;
    if (scrittura == Scrittura::Greca)
        return c >= 0x80 || c == '"' || c == '\'';
    if (scrittura == Scrittura::Ebraica)
        return platform::isHebrewLetter(c);
    return false;
}

}  // namespace

void CaricaRTF(platform::RichTextView& controllo, const std::string& testo)
{
    // The lock is released as it leaves scope, after loadRtf returns.
    const platform::RichTextView::UpdateLock blocco(controllo);
    controllo.loadRtf(testo);
}

std::string VocaroAlCursore(const platform::RichTextView& controllo)
{
    return VocaroAlCursore(controllo, controllo.caretPosition());
}

std::string VocaroAlCursore(const platform::RichTextView& controllo, int posizione)
{
    const std::string font = controllo.formatAt(posizione).fontName;
    const Scrittura scrittura = font == "Greek" ? Scrittura::Greca
        : font == "Vodevedu"                    ? Scrittura::Ebraica
                                                : Scrittura::Latina;
    // No word crosses a paragraph end: the paragraph is all there is to read, however long the
    // document.
    const QTextBlock blocco = controllo.document()->findBlock(posizione);
    if (!blocco.isValid())
        return {};
    const std::string testo = platform::blockBytes(blocco);
    const int lunghezza = static_cast<int>(testo.size());
    // Clamped so that a position before or past the paragraph's bytes still reads within them.
    const int cursore = std::clamp(posizione - blocco.position(), 0, lunghezza);
    // 1-based positions: j the first character after the word, i the last before it.
    int j = cursore < lunghezza ? cursore + 1 : lunghezza;
    // j is 0 only for an empty paragraph, which holds no word.
    if (j == 0)
        return {};
    auto carattere = [&testo](int posizione) { return static_cast<unsigned char>(testo[posizione - 1]); };
    // The apostrophe of a possessive "'s" stands inside the word, as the import keeps it ("lord's").
    auto possessivo = [&](int k) {
        return k > 1 && k + 1 <= lunghezza && (carattere(k) == '\'' || carattere(k) == 0x92) &&
            CarattereDiParola(carattere(k - 1), scrittura) && platform::lower1252(carattere(k + 1)) == 's' &&
            (k + 2 > lunghezza || !platform::isLetter1252(carattere(k + 2)));
    };
    while (j <= lunghezza && (CarattereDiParola(carattere(j), scrittura) || possessivo(j)))
        ++j;
    if (j <= lunghezza && (carattere(j) == '\'' || carattere(j) == 0x92))
        ++j;
    int i = cursore;
    while (i > 0 && (CarattereDiParola(carattere(i), scrittura) || possessivo(i)))
        --i;
    return testo.substr(static_cast<size_t>(i), static_cast<size_t>(j - i - 1));
}
