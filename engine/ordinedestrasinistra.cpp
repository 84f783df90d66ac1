/*
 * Reverses right-to-left lines for left-to-right output. Hebrew is reversed in clusters, each
 * starting at a byte in kInizioGruppo. Transliterated text is reversed byte by byte, except runs
 * of digits and a leading reference, which is moved to the end. FormaRiferimentiDi collects the
 * translation's book parts and chapter-verse separator, and TogliLibroECapitolo uses them to strip
 * a leading book and chapter.
 */
#include "engine/ordinedestrasinistra.h"

#include "engine/testo.h"
#include "engine/traduzione.h"
#include "engine/utilita.h"

#include <algorithm>
#include <array>

namespace {

// The bytes of "Vodevedu" that start a cluster: blank, sof pasuq, paseq, brackets and the letters.
constexpr std::string_view kInizioGruppo =
    "\x20\x2E\x7B\xC0\xD5\x41\x61\x81\x62\x42\x67\x47\x64\x44\x68\x48\x77\x57\x7A\x5A\x6A\x66\x46\x79\x59\x5E"
    "\x2B\x6B\x4B\x26\x2A\x2F\x6C\x4C\x21\x6D\x4D\x40\x6E\x4E\x73\x53\x5B\x23\x70\x50\x24\x78\x58\x71\x51\x72"
    "\x52\x60\x63\x43\x76\x56\x74\x54";
static_assert(kInizioGruppo.size() == 60);

bool IniziaGruppo(char c)
{
    // The lookup table is built once, on the first call.
    static const std::array<bool, 256> tabella = [] {
        std::array<bool, 256> t{};
        for (char b : kInizioGruppo)
            t[static_cast<unsigned char>(b)] = true;
        return t;
    }();
    return tabella[static_cast<unsigned char>(c)];
}

std::string Ebraico(std::string_view riga)
{
    std::string rovescio;
    rovescio.reserve(riga.size() + 1);
    size_t fine = riga.size();
    // Walking back from the end, each cluster start closes a cluster that runs up to the previous
    // start. Bytes that start nothing stay after the byte before them, and byte 0 always closes
    // the last cluster. If "a", "b" and the blank are starts, "ab " gives " ba".
    for (size_t i = riga.size(); i-- > 0;) {
        if (i == 0 || IniziaGruppo(riga[i])) {
            rovescio.append(riga.substr(i, fine - i));
            fine = i;
        }
    }
    std::string risultato = RifilaSpazi(rovescio);
    risultato += ' ';
    return risultato;
}

std::string Traslitterato(std::string_view riga)
{
    std::string_view prefisso;
    std::string_view resto = riga;
    const size_t p = riga.find(' ');
    // "Gen 12 xyz" has a digit after its first blank, so the prefix is "Gen 12 ". "12 xyz" has a
    // digit before its blank, so the prefix is "12 ". Without a second blank the first case splits
    // nothing.
    if (p != std::string_view::npos && p > 0 && p + 1 < riga.size()) {
        if (ECifra(riga[p + 1])) {
            const size_t q = riga.find(' ', p + 1);
            if (q != std::string_view::npos) {
                prefisso = riga.substr(0, q + 1);
                resto = riga.substr(q + 1);
            }
        } else if (ECifra(riga[p - 1])) {
            prefisso = riga.substr(0, p + 1);
            resto = riga.substr(p + 1);
        }
    }
    std::string rovescio;
    rovescio.reserve(riga.size() + 1);
    // Digit runs keep their order: "ab 12" gives "12" first, then " ", "b" and "a", so the result
    // is "12 ba".
    for (size_t fine = resto.size(); fine > 0;) {
        size_t inizio = fine - 1;
        while (ECifra(resto[inizio]) && inizio > 0 && ECifra(resto[inizio - 1]))
            --inizio;
        rovescio.append(resto.substr(inizio, fine - inizio));
        fine = inizio;
    }
    std::string risultato = RifilaSpazi(rovescio);
    risultato += ' ';
    risultato.append(prefisso);
    return risultato;
}

}  // namespace

std::string OrdineDestraSinistra(std::string_view riga, bool ebraico)
{
    return ebraico ? Ebraico(riga) : Traslitterato(riga);
}

FormaRiferimenti FormaRiferimentiDi(const TTesto& testo, int modo)
{
    FormaRiferimenti forma;
    forma.capitoloVersetto = TcTraduzione::SeparatoreCapitoloVersetto(testo.TipoRiferimento());
    forma.duePuntiInFondo = testo.TipoRiferimento() == 3;
    const TcTraduzione* traduzione = testo.Traduzione();
    if (!traduzione)
        return forma;
    // Only non-empty book parts are kept, so an empty one can never match every line.
    for (int p = 1; p <= traduzione->nLibri; ++p)
        if (std::string parte = traduzione->ParteLibro(p, modo); !parte.empty())
            forma.libri.push_back(std::move(parte));
    return forma;
}

std::string TogliLibroECapitolo(std::string_view riga, const FormaRiferimenti& forma)
{
    const auto cifre = [](std::string_view t) {
        size_t n = 0;
        while (n < t.size() && ECifra(t[n]))
            ++n;
        return n;
    };
    // Leading blanks are skipped; the min turns npos for an all-blank line into an empty view.
    std::string_view resto = riga.substr(std::min(riga.find_first_not_of(' '), riga.size()));
    // The longest book part that a number follows: one may begin another ("Gv " and "Gv, ").
    size_t libro = 0;
    // "Gv 3:16 x" with the part "Gv " and separator ":" gives libro 3, chapter "3" and then "16
    // x". A line without a book part still counts as a reference when chapter, separator and verse
    // are present.
    for (const std::string& parte : forma.libri)
        if (parte.size() > libro && resto.starts_with(parte) && cifre(resto.substr(parte.size())) > 0)
            libro = parte.size();
    resto.remove_prefix(libro);
    bool riferimento = libro > 0;
    const size_t capitolo = cifre(resto);
    const std::string_view separatore = forma.capitoloVersetto;
    if (capitolo > 0 && !separatore.empty() && resto.substr(capitolo).starts_with(separatore) &&
        cifre(resto.substr(capitolo + separatore.size())) > 0) {
        resto.remove_prefix(capitolo + separatore.size());
        riferimento = true;
    }
    // A line that is not a reference comes back whole, with its leading blanks.
    if (!riferimento)
        return std::string(riga);
    std::string senza(resto);
    // With duePuntiInFondo, "16: x" loses the colon after the verse number and becomes "16 x".
    if (const size_t versetto = cifre(senza);
        forma.duePuntiInFondo && versetto > 0 && versetto < senza.size() && senza[versetto] == ':')
        senza.erase(versetto, 1);
    return senza;
}
