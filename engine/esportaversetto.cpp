#include "engine/esportaversetto.h"

#include <string_view>

namespace {

constexpr std::string_view AggiunteInizio = "<transChange type=\"added\">";
constexpr std::string_view AggiunteFine = "</transChange>";

bool LetteraAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void SostituisciTutto(std::string& t, std::string_view da, std::string_view a)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t pos = t.find(da); pos != std::string::npos; pos = t.find(da, from)) {
        out.append(t, from, pos - from);
        out.append(a);
        from = pos + da.size();
    }
    out.append(t, from);
    t = std::move(out);
}

// Removes every group "{...}" with what it holds; an escaped "\{" stays as text.
void TogliGruppi(std::string& t)
{
    std::size_t i = t.find('{');
    while (i != std::string::npos) {
        if (i > 0 && t[i - 1] == '\\') {
            i = t.find('{', i + 1);
            continue;
        }
        int livello = 0;
        std::size_t j = i;
        for (; j < t.size(); ++j) {
            if (j > i && t[j - 1] == '\\')
                continue;
            if (t[j] == '{')
                ++livello;
            else if (t[j] == '}' && --livello == 0)
                break;
        }
        t.erase(i, j < t.size() ? j - i + 1 : std::string::npos);
        i = t.find('{', i);
    }
}

// Removes each `codice` and puts "%" in front of the word before it: the word is the run of
// characters `nellaParola` accepts that ends where the code stood.
void ChiudiSpeciali(std::string& t, std::string_view codice, const std::function<bool(char)>& nellaParola)
{
    for (std::size_t pos = t.find(codice); pos != std::string::npos; pos = t.find(codice, pos)) {
        t.erase(pos, codice.size());
        std::size_t j = pos;
        while (j > 0 && nellaParola(t[j - 1]))
            --j;
        if (j > 0) {
            t.insert(j, 1, '%');
            ++pos;
        }
    }
}

// A title of two heading lines (two titles of one verse in the file it came from) goes out as two
// titles, a head element a line; added words that run over the line end close before it and open
// again after it, so that the elements nest.
void DividiTitoli(std::string& t)
{
    constexpr std::string_view ACapo = "\\par ";
    std::string out;
    bool titolo = false;
    int aperte = 0;
    for (std::size_t i = 0; i < t.size();) {
        const std::string_view resto = std::string_view(t).substr(i);
        if (resto.starts_with("\\\\")) {
            out += resto.substr(0, 2);
            i += 2;
            continue;
        }
        if (titolo && resto.starts_with(ACapo)) {
            for (int k = 0; k < aperte; ++k)
                out += AggiunteFine;
            out += "</head><head>";
            for (int k = 0; k < aperte; ++k)
                out += AggiunteInizio;
            i += ACapo.size();
            continue;
        }
        if (resto.starts_with("<head>")) {
            titolo = true;
            aperte = 0;
        } else if (resto.starts_with("</head>")) {
            titolo = false;
        } else if (titolo && resto.starts_with(AggiunteInizio)) {
            ++aperte;
        } else if (titolo && resto.starts_with(AggiunteFine) && aperte > 0) {
            --aperte;
        }
        out += t[i++];
    }
    t = std::move(out);
}

std::string Milestone(const char* attributo, int numero)
{
    return std::string("<p ") + attributo + "=\"" + std::to_string(numero) + "\" />";
}

// Removes the control words that are left, turning paragraph breaks into the form's own mark.
void TogliParoleDiControllo(std::string& t, int& contatore)
{
    const bool osis = contatore >= 1;
    for (std::size_t p = t.find('\\'); p != std::string::npos; p = t.find('\\', p)) {
        // An escaped backslash or brace is text: it keeps its character and ends nothing.
        if (p + 1 < t.size() && (t[p + 1] == '\\' || t[p + 1] == '{' || t[p + 1] == '}')) {
            t.erase(p, 1);
            ++p;
            continue;
        }
        std::size_t d = p;
        if (p + 1 < t.size() && LetteraAscii(t[p + 1])) {
            d = t.find(' ', p);
            if (d == std::string::npos)
                d = t.size() - 1;
            for (char c : {'\\', '|', '<'}) {
                const std::size_t altro = t.find(c, p + 1);
                if (altro != std::string::npos && altro <= d)
                    d = altro - 1;
            }
        }
        const std::string_view parola(t.data() + p, d - p + 1);
        const bool seguito = d + 1 < t.size();
        std::string inserito;
        // A line end that leads into a title after the verse's text is the title's own: the title
        // stands apart anyway.
        const bool titolo =
            seguito && (t[d + 1] == '|' || (p > 0 && std::string_view(t).substr(d + 1).starts_with("<head>")));
        if (parola.starts_with("\\par") && !parola.starts_with("\\pard") && seguito && !titolo) {
            if (!osis && p > 0 && t[p - 1] != '|')
                inserito = "/";
            else if (osis)
                inserito = Milestone("eID", contatore) + Milestone("sID", contatore + 1);
        } else if (osis && parola.starts_with("\\nuovopar")) {
            inserito = Milestone("eID", contatore) + Milestone("sID", contatore + 1);
            // A reader takes a paragraph as the verse's own only after some text of it: a blank.
            if (p == 0)
                inserito.insert(0, 1, ' ');
        }
        if (osis && !inserito.empty())
            ++contatore;
        t.replace(p, d - p + 1, inserito);
        p += inserito.size();
    }
}

// A span of special words may run over the end of a verse; each verse is one element of the
// document, so the part inside it is closed there, and a close without its start is dropped.
void BilanciaAggiunte(std::string& t)
{
    std::string out;
    int aperte = 0;
    std::size_t da = 0;
    for (std::size_t pos = t.find('<'); pos != std::string::npos; pos = t.find('<', pos + 1)) {
        const std::string_view resto = std::string_view(t).substr(pos);
        if (resto.starts_with(AggiunteInizio)) {
            ++aperte;
        } else if (resto.starts_with(AggiunteFine)) {
            out.append(t, da, pos - da);
            da = pos + AggiunteFine.size();
            if (aperte == 0)
                continue;
            --aperte;
            out.append(AggiunteFine);
        }
    }
    out.append(t, da);
    for (; aperte > 0; --aperte)
        out.append(AggiunteFine);
    t = std::move(out);
}

}  // namespace

std::string ConverteVersettoRTF(const std::string& rtf, int& contatore, const std::function<bool(char)>& letteraLingua)
{
    if (rtf.size() < 2)
        return {};
    std::string t = rtf.substr(1, rtf.size() - 2);
    TogliGruppi(t);
    if (contatore < 0) {
        SostituisciTutto(t, "\\i1 ", "$");
        // The right single quotation mark (byte 146) is an apostrophe inside words too.
        ChiudiSpeciali(t, "\\i0 ", [&](char c) {
            return letteraLingua(c) || (c >= '0' && c <= '9') || c == '-' || c == '\'' || c == '\x92';
        });
        SostituisciTutto(t, "\\i1", "$");
        ChiudiSpeciali(t, "\\i0", [&](char c) { return letteraLingua(c) || c == '\\'; });
        SostituisciTutto(t, "\\titolo1", "|");
        SostituisciTutto(t, "\\titolo0", "|");
        SostituisciTutto(t, "\\nuovopar", "/");
    } else {
        SostituisciTutto(t, "&", "&amp;");
        SostituisciTutto(t, "<", "&lt;");
        SostituisciTutto(t, ">", "&gt;");
        SostituisciTutto(t, "\\titolo1", "<head>");
        SostituisciTutto(t, "\\titolo0", "</head>");
        // Special words are the words a translation supplies: in OSIS, added words, which is also
        // what the import reads back as special words (a bare quotation it reads as text).
        SostituisciTutto(t, "\\i1 ", AggiunteInizio);
        SostituisciTutto(t, "\\i1", AggiunteInizio);
        SostituisciTutto(t, "\\i0 ", AggiunteFine);
        SostituisciTutto(t, "\\i0", AggiunteFine);
        SostituisciTutto(t, "\\par \\par", "\\par ");
        DividiTitoli(t);
    }
    const bool osis = contatore >= 1;
    TogliParoleDiControllo(t, contatore);
    if (osis)
        BilanciaAggiunte(t);
    if (t.ends_with("%/"))
        t.erase(t.size() - 2, 1);
    else if (t.ends_with('%'))
        t.pop_back();
    return t;
}

bool SegniNelTesto(const std::string& rtf, bool barraComune)
{
    if (rtf.size() < 2)
        return false;
    std::string t = rtf.substr(1, rtf.size() - 2);
    TogliGruppi(t);
    return t.find_first_of(barraComune ? std::string_view("/\xA3") : std::string_view("/|\xA3")) != std::string::npos;
}

void FineDelCapitolo(std::string& testo, int& contatore)
{
    if (contatore < 0) {
        if (testo.ends_with('/'))
            testo += '/';
    } else if (testo.ends_with(Milestone("sID", contatore))) {
        testo += Milestone("eID", contatore) + Milestone("sID", contatore + 1);
        ++contatore;
    }
}

std::string VuotoSenzaSegno(int& contatore)
{
    if (contatore < 0)
        return "/";
    // A reader takes a paragraph as the verse's own only after some text of it: a blank.
    std::string testo = " ";
    testo += Milestone("eID", contatore);
    testo += Milestone("sID", contatore + 1);
    ++contatore;
    return testo;
}
