/*
 * Turns plain text into a complete RTF document and an HTML page into an RTF fragment.
 * DocumentoRtf puts a fixed font and colour header in front and closes the group, sending header
 * and body through one Dimensioni so that font switches gain size words. HtmlInRtf escapes the
 * page first and then rewrites its tags in a fixed order of passes. Each pass builds a new string
 * and moves it back, so every pass sees the output of the one before.
 */
#include "engine/documentortf.h"

#include "engine/coppia.h"
#include "engine/utilita.h"
#include "platform/text/cp1252.h"

#include <string_view>

namespace {

// Appends text with the display size behind every "\f2" and the Greek size behind every "\f3",
// but for the first of each (the font table's): one pass, whatever the text's length.
class Dimensioni {
public:
    // RTF sizes are in half-points: a size of 12 gives "\fs24" after "\f2" and "\fs30" after
    // "\f3".
    explicit Dimensioni(int dimensione)
        : f2_("\\fs" + std::to_string(2 * dimensione)), f3_("\\fs" + std::to_string(2 * dimensione + 6))
    {
    }

    // The seen flags live in the object, so every call shares them. The header must go through
    // first, or the skipped switches would be the text's and not the font table's.
    void Aggiungi(std::string& out, std::string_view testo)
    {
        size_t da = 0;
        // The bound p + 2 < size keeps a "\f" with no byte after it out of the loop. Words such as
        // "\fs" or "\fnil" are passed over because their third byte is a letter.
        for (size_t p = TrovaCoppia(testo, '\\', 'f'); p != std::string_view::npos && p + 2 < testo.size();
             p = TrovaCoppia(testo, '\\', 'f', p + 2)) {
            const char cifra = testo[p + 2];
            if (cifra != '2' && cifra != '3')
                continue;
            // Copies up to and including the digit, so the size word lands right after "\f2" or
            // "\f3".
            out.append(testo, da, p + 3 - da);
            da = p + 3;
            bool& visto = cifra == '2' ? visto2_ : visto3_;
            if (visto)
                out += cifra == '2' ? f2_ : f3_;
            visto = true;
        }
        out.append(testo, da);
    }

private:
    std::string f2_, f3_;
    bool visto2_ = false, visto3_ = false;
};

// Only backslash and braces get a backslash in front, so "a{b\c" becomes "a\{b\\c".
std::string Escape(const std::string& testo)
{
    std::string out;
    out.reserve(testo.size());
    for (char c : testo) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    return out;
}

// Headings: "<h3>" text "</h3>" becomes the text in italics; a "</h3>" before a heading goes, and so
// does a "<h3>" that is never closed. One pass: the text is copied once, each tag looked for once.
void Titoli(std::string& t)
{
    std::string out;
    out.reserve(t.size());
    size_t da = 0;
    // chiusa always holds the first "</h3>" that no heading has used yet, so no close is searched
    // for twice.
    size_t chiusa = t.find("</h3>");
    for (size_t h = t.find("<h3>"); h != std::string::npos; h = t.find("<h3>", da)) {
        // Closes that come before this heading are dropped, and the text around them is kept.
        for (; chiusa != std::string::npos && chiusa < h; chiusa = t.find("</h3>", chiusa + 5)) {
            out.append(t, da, chiusa - da);
            da = chiusa + 5;
        }
        out.append(t, da, h - da);
        // With no close left, only the "<h3>" is skipped, and its text stays plain.
        if (chiusa == std::string::npos) {
            da = h + 4;
            continue;
        }
        // For example, "x</h3>y<h3>T</h3>z" gives "xy\i T\i0 z".
        out += "\\i ";
        out.append(t, h + 4, chiusa - (h + 4));
        out += "\\i0 ";
        da = chiusa + 5;
        chiusa = t.find("</h3>", da);
    }
    out.append(t, da);
    t = std::move(out);
}

// Each tag becomes a line end and "\par ". A "\r\n " right after it keeps its line end but loses
// the blank, so "a<br>\r\n b" gives "a\r\n\par \r\nb".
void ACapo(std::string& t, std::string_view tag)
{
    std::string out;
    out.reserve(t.size() + t.size() / 8);
    size_t da = 0;
    for (size_t p = t.find(tag); p != std::string::npos; p = t.find(tag, da)) {
        out.append(t, da, p - da);
        out += "\r\n\\par ";
        da = p + tag.size();
        if (t.compare(da, 3, "\r\n ") == 0) {
            out += "\r\n";
            da += 3;
        }
    }
    out.append(t, da);
    t = std::move(out);
}

// Every tag from `inizio` up to the next ">" replaced by `con`; one without a ">" after it ends the work.
void SostituisciTag(std::string& t, std::string_view inizio, std::string_view con)
{
    std::string out;
    out.reserve(t.size());
    size_t da = 0;
    for (size_t p = t.find(inizio); p != std::string::npos; p = t.find(inizio, da)) {
        const size_t fine = t.find('>', p);
        // From an unclosed start onward, the text is copied as it is.
        if (fine == std::string::npos)
            break;
        out.append(t, da, p - da);
        out += con;
        da = fine + 1;
    }
    out.append(t, da);
    t = std::move(out);
}

// A character reference "&#" n ";" (n decimal, or hexadecimal after an "x") as its byte in
// Windows-1252; "?" for a character without one. An "&#" whose ";" is not close by is text.
void Riferimenti(std::string& t)
{
    // At most eight characters may sit between "&#" and ";", so "&#x10FFFF;" still fits.
    constexpr size_t kMassimo = 8;
    std::string out;
    size_t da = 0;
    for (size_t p = t.find("&#"); p != std::string::npos; p = t.find("&#", da)) {
        const size_t fine = t.find(';', p + 2);
        out.append(t, da, p - da);
        // If the ";" is not close by, only the "&#" is copied and the search starts again after
        // it, so a later reference in the same run is still found.
        if (fine == std::string::npos || fine - (p + 2) > kMassimo) {
            out += "&#";
            da = p + 2;
            continue;
        }
        std::string_view numero(t.data() + p + 2, fine - (p + 2));
        int base = 10;
        if (!numero.empty() && (numero[0] == 'x' || numero[0] == 'X')) {
            base = 16;
            numero.remove_prefix(1);
        }
        // An empty number or any stray character gives -1, which is written as a blank. For
        // example, "&#x41;" reads the hexadecimal digits "41", value 65.
        long valore = numero.empty() ? -1 : 0;
        for (char c : numero) {
            const int cifra = c >= '0' && c <= '9'   ? c - '0'
                : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (cifra < 0) {
                valore = -1;
                break;
            }
            valore = valore * base + cifra;
        }
        if (valore < 0) {
            out += ' ';
        } else {
            // Values under 32, values past the Unicode range and characters that Windows-1252
            // lacks all become "?".
            const int byte =
                valore < 32 || valore > 0x10FFFF ? -1 : platform::unicodeToCp1252(static_cast<char32_t>(valore));
            const char c = byte < 0 ? '?' : static_cast<char>(byte);
            // Escape has already run, so a brace or backslash made here needs its own escape:
            // "&#123;" becomes "\{".
            if (c == '\\' || c == '{' || c == '}')
                out += '\\';
            out += c;
        }
        da = fine + 1;
    }
    out.append(t, da);
    t = std::move(out);
}

}  // namespace

std::string DocumentoRtf(const std::string& testo, const std::string& font, int dimensione)
{
    // A text that already starts as "\rtf" or "{\rtf" gets no header and no sizes.
    if (testo.starts_with("\\rtf") || testo.starts_with("{\\rtf"))
        return testo;
    std::string intestazione = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Times New Roman;}"
                               "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fnil";
    // Only a display font named "Vodevedu" gets "\fcharset2" in its font-table entry.
    if (font == "Vodevedu")
        intestazione += " \\fcharset2";
    intestazione += ' ';
    intestazione += font.empty() ? "Times New Roman" : font;
    intestazione +=
        ";}{\\f3\\fnil Greek;}{\\f4\\fnil Saihan95;}{\\f5\\fnil\\fcharset2 Vodevedu;}"
        "{\\f6\\fnil\\fcharset2 Dezedo;}}"
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue;}"
        "\\deflang1040\\pard\\plain\\f2\\cf0 ";
    // The header ends in a blank and the text is followed by "}": no control word straddles them.
    std::string d;
    // Leaves room for the header, the text, one sixteenth more for the added size words, and the
    // closing brace.
    d.reserve(intestazione.size() + testo.size() + testo.size() / 16 + 1);
    Dimensioni dimensioni(dimensione);
    dimensioni.Aggiungi(d, intestazione);
    dimensioni.Aggiungi(d, testo);
    d += '}';
    return d;
}

std::string HtmlInRtf(const std::string& html)
{
    // Escaping comes before every tag pass, so the control words those passes add are the only
    // unescaped ones.
    std::string t = Escape(html);
    // Everything up to and including "<body>" goes, then anything before the first "<h3>", then
    // "</body>" and all that follows it.
    if (const size_t p = t.find("<body>"); p != std::string::npos)
        t.erase(0, p + 6);
    if (const size_t p = t.find("<h3>"); p != std::string::npos)
        t.erase(0, p);
    if (const size_t p = t.find("</body>"); p != std::string::npos)
        t.erase(p);
    // Offset 7 is just past ":</p>\r\n". Two paragraph breaks go in before the first heading that
    // follows a paragraph ending in a colon.
    if (const size_t p = t.find(":</p>\r\n<h3>"); p != std::string::npos)
        t.insert(p + 7, "\\par\\par ");
    Titoli(t);
    SostituisciTutti(t, "<b>", "\\b ");
    SostituisciTutti(t, "</b>", "\\b0 ");
    SostituisciTutti(t, "<i>", "\\i ");
    SostituisciTutti(t, "</i>", "\\i0 ");
    ACapo(t, "<br>");
    ACapo(t, "<br />");
    SostituisciTutti(t, "</p>", "");
    // Leading paragraph tags are stripped, so the fragment does not open with empty paragraphs:
    // "<p><p>x" loses both.
    size_t iniziali = 0;
    while (t.compare(iniziali, 3, "<p>") == 0)
        iniziali += 3;
    t.erase(0, iniziali);
    SostituisciTutti(t, "<p>", "\r\n\\par\\par ");
    // Paragraph tags with attributes are matched up to their ">".
    SostituisciTag(t, "<p ", "\r\n\\par\\par ");
    Riferimenti(t);
    SostituisciTag(t, "<a", "");
    // This pass must come before the general "</a>" one, because the text "Mostra capitolo" goes
    // only together with its close.
    SostituisciTutti(t, "Mostra capitolo</a>", "");
    SostituisciTutti(t, "</a>", "");
    SostituisciTutti(t, "<center>", "");
    SostituisciTutti(t, "</center>", "");
    // Only one trailing line end is dropped.
    if (t.ends_with("\r\n"))
        t.erase(t.size() - 2);
    return t;
}
