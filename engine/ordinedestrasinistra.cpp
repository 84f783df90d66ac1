#include "engine/ordinedestrasinistra.h"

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

std::string TogliLibroECapitolo(std::string_view riga, char separatore, std::string_view abdia)
{
    const size_t s = riga.find(separatore);
    if (s != std::string_view::npos && s + 1 < riga.size() && ECifra(riga[s + 1]))
        riga.remove_prefix(s + 1);
    if (!abdia.empty()) {
        for (size_t a = riga.find(abdia); a != std::string_view::npos; a = riga.find(abdia, a + 1)) {
            const size_t dopo = a + abdia.size();
            if (dopo + 1 < riga.size() && riga[dopo] == ' ' && ECifra(riga[dopo + 1])) {
                riga.remove_prefix(dopo + 1);
                break;
            }
        }
    }
    return std::string(riga);
}
