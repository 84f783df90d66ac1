#include "engine/documentortf.h"

#include "engine/utilita.h"
#include "platform/text/cp1252.h"

#include <string_view>

namespace {

// Puts `dimensione` behind every occurrence of `parola` after the first one.
std::string DopoOgni(const std::string& testo, std::string_view parola, const std::string& dimensione)
{
    std::string out;
    out.reserve(testo.size() + testo.size() / 8);
    size_t da = 0;
    bool prima = true;
    for (size_t p = testo.find(parola); p != std::string::npos; p = testo.find(parola, p + parola.size())) {
        out.append(testo, da, p + parola.size() - da);
        da = p + parola.size();
        if (!prima)
            out += dimensione;
        prima = false;
    }
    out.append(testo, da);
    return out;
}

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

// Headings: "<h3>" text "</h3>" becomes the text in italics.
void Titoli(std::string& t)
{
    size_t da = 0;
    for (size_t h = t.find("<h3>", da); h != std::string::npos; h = t.find("<h3>", da)) {
        for (size_t c = t.find("</h3>", da); c != std::string::npos && c < h; c = t.find("</h3>", da)) {
            t.erase(c, 5);
            h -= 5;
        }
        const size_t fine = t.find("</h3>", h + 4);
        if (fine == std::string::npos) {
            t.erase(h, 4);
            da = h;
            continue;
        }
        t.replace(fine, 5, "\\i0 ");
        t.replace(h, 4, "\\i ");
        da = fine - 1 + 4;
    }
}

void ACapo(std::string& t, std::string_view tag)
{
    size_t da = 0;
    for (size_t p = t.find(tag, da); p != std::string::npos; p = t.find(tag, da)) {
        t.insert(p, "\r\n\\par ");
        p += 7;
        t.erase(p, tag.size());
        if (t.compare(p, 3, "\r\n ") == 0)
            t.erase(p + 2, 1);
        da = p;
    }
}

// A character reference "&#" n ";" (n decimal, or hexadecimal after an "x") as its byte in
// Windows-1252; "?" for a character without one. An "&#" whose ";" is not close by is text.
void Riferimenti(std::string& t)
{
    constexpr size_t kMassimo = 8;
    std::string out;
    size_t da = 0;
    for (size_t p = t.find("&#"); p != std::string::npos; p = t.find("&#", da)) {
        const size_t fine = t.find(';', p + 2);
        out.append(t, da, p - da);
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
        long valore = numero.empty() ? -1 : 0;
        for (char c : numero) {
            const int cifra = c >= '0' && c <= '9' ? c - '0'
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
            const int byte = valore < 32 || valore > 0x10FFFF ? -1 : platform::unicodeToCp1252(static_cast<char32_t>(valore));
            const char c = byte < 0 ? '?' : static_cast<char>(byte);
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
    if (testo.starts_with("\\rtf") || testo.starts_with("{\\rtf"))
        return testo;
    std::string d = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Times New Roman;}"
                    "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fnil";
    if (font == "Vodevedu")
        d += " \\fcharset2";
    d += ' ';
    d += font.empty() ? "Times New Roman" : font;
    d += ";}{\\f3\\fnil Greek;}{\\f4\\fnil Saihan95;}{\\f5\\fnil\\fcharset2 Vodevedu;}"
         "{\\f6\\fnil\\fcharset2 Dezedo;}}"
         "{\\colortbl\\red0\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue;}"
         "\\deflang1040\\pard\\plain\\f2\\cf0 ";
    d += testo;
    d += '}';
    d = DopoOgni(d, "\\f2", "\\fs" + std::to_string(2 * dimensione));
    return DopoOgni(d, "\\f3", "\\fs" + std::to_string(2 * dimensione + 6));
}

std::string HtmlInRtf(const std::string& html)
{
    std::string t = Escape(html);
    if (const size_t p = t.find("<body>"); p != std::string::npos)
        t.erase(0, p + 6);
    if (const size_t p = t.find("<h3>"); p != std::string::npos)
        t.erase(0, p);
    if (const size_t p = t.find("</body>"); p != std::string::npos)
        t.erase(p);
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
    while (t.starts_with("<p>"))
        t.erase(0, 3);
    SostituisciTutti(t, "<p>", "\r\n\\par\\par ");
    for (size_t p = t.find("<p "); p != std::string::npos; p = t.find("<p ", p)) {
        const size_t fine = t.find('>', p);
        if (fine == std::string::npos)
            break;
        t.replace(p, fine + 1 - p, "\r\n\\par\\par ");
    }
    Riferimenti(t);
    for (size_t p = t.find("<a"); p != std::string::npos; p = t.find("<a", p)) {
        const size_t fine = t.find('>', p);
        if (fine == std::string::npos)
            break;
        t.erase(p, fine + 1 - p);
    }
    SostituisciTutti(t, "Mostra capitolo</a>", "");
    SostituisciTutti(t, "</a>", "");
    SostituisciTutti(t, "<center>", "");
    SostituisciTutti(t, "</center>", "");
    if (t.ends_with("\r\n"))
        t.erase(t.size() - 2);
    return t;
}
