#include "engine/intestazionericerca.h"

#include "engine/espressione.h"
#include "engine/utilita.h"

namespace {

constexpr auto npos = std::string::npos;

// The code of the text font: the "\f<digit>" that stands before the font's name in the table.
std::string CodiceFont(const std::string& d, const std::string& nome)
{
    std::string f = "\\f2";
    const std::size_t nomePos = nome.empty() ? npos : d.find(nome);
    if (nomePos == npos || nomePos < 1)
        return f;
    std::size_t p = nomePos - 1;
    while (p > 1 && d.compare(p, 2, "\\f") != 0)
        --p;
    if (p > 1 && d.compare(p, 2, "\\f") == 0 && p + 2 < d.size() && ECifra(d[p + 2]))
        f = d.substr(p, 3);
    return f;
}

bool Lettera(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The font switch in force where the text after `f`, a "\f" code, begins: the last font code of
// the control words that stand together from `f` on. A passage in a script's font may switch to it
// and straight back to the text font for its reference.
std::size_t FontInVigore(const std::string& d, std::size_t f)
{
    std::size_t font = f;
    for (std::size_t p = f; p + 1 < d.size() && d[p] == '\\' && Lettera(d[p + 1]);) {
        if (d[p + 1] == 'f' && p + 2 < d.size() && ECifra(d[p + 2]))
            font = p;
        ++p;
        while (p < d.size() && Lettera(d[p]))
            ++p;
        while (p < d.size() && (ECifra(d[p]) || d[p] == '-'))
            ++p;
        if (p < d.size() && d[p] == ' ')
            ++p;
    }
    return font;
}

}  // namespace

std::string RiscriviIntestazione(std::string d, const DatiIntestazione& dati)
{
    if (!dati.riscrivere)
        return d;
    std::string f = CodiceFont(d, dati.fontNome);

    if (const std::size_t c = d.find(':'); c != npos)
        if (std::size_t p = d.find("\\f", c); p != npos && p + 2 < d.size() && ECifra(d[p + 2]))
            f = d.substr(FontInVigore(d, p), 3);

    std::string x = dati.lingua == LinguaMongolo ? std::string() : dati.descrizione;
    if (dati.lingua == LinguaEbraico) {
        const std::string fs = "\\fs" + std::to_string(2 * dati.fontDimensione + 12);
        const std::size_t j = d.find(fs);
        const std::string h = j != npos && j > 2 ? d.substr(j - 3, 3) + fs + " " : std::string();
        for (std::size_t p = x.find("\\febraico"); p != npos; p = x.find("\\febraico", p + h.size()))
            x.replace(p, 9, h);
    }
    const std::string virgolette = "{" + f + "\"}";
    if (!x.empty()) {
        const std::size_t q1 = d.find('"');
        const std::size_t q2 = q1 == npos ? npos : d.find("\";", q1 + 1);
        if (q2 != npos) {
            if (dati.lingua == LinguaGreco)
                x = d.substr(q1 + 1, q2 - q1 - 1);
            d.replace(q1, q2 - q1 + 1, virgolette + x + virgolette);
        }
    }

    std::string t = f;
    if (dati.romeno)
        t += "\\f6 ";
    t += "  " + dati.in;
    if (dati.romeno)
        t += f + " ";
    const std::size_t k = d.find('"');
    if (k == npos)
        return d;
    const std::size_t semplice = d.find("\";", k + 1);
    const std::size_t gruppo = d.find("\"};", k + 1);
    std::size_t e = npos;
    if (gruppo != npos && (semplice == npos || gruppo < semplice))
        e = gruppo + 1;
    else if (semplice != npos)
        e = semplice;
    // Without the mark that closes the expression the group below could not be opened and closed
    // in its place: the heading stays as the engine wrote it.
    if (e == npos)
        return d;
    d.erase(e + 1, 1);
    d.insert(e + 1, "{" + t);

    const std::size_t fineIntestazione = std::min(d.find("\\par "), d.size());
    if (const std::size_t pv = d.rfind(';', fineIntestazione); pv != npos && pv < fineIntestazione) {
        d.replace(pv, 1, "\\b1 ");
    }
    const std::size_t fine = std::min(d.find("\\par "), d.size());
    std::size_t m = fine == 0 ? npos : d.find_last_of(":.", fine - 1);
    if (m != npos) {
        std::size_t cifre = m;
        while (cifre > 0 && ECifra(d[cifre - 1]))
            --cifre;
        // The engine counts hits, a verse once for each; the reader counts the verses listed.
        std::string numero = d.substr(cifre, m - cifre);
        std::string colpi;
        if (dati.elencati >= 0 && cifre < m) {
            if (numero != std::to_string(dati.elencati))
                colpi = " (" + numero + " " + dati.colpi + ")";
            numero = std::to_string(dati.elencati);
        }
        const bool uno = numero == "1";
        d.replace(cifre, m - cifre, numero);
        m = cifre + numero.size();
        d.insert(m + 1, "}");
        d.insert(m, "\\b0  " + (uno ? dati.versetto : dati.versetti) + colpi);
    }
    return d;
}
