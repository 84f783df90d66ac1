// A search expression as the user types it: the check must end with a status it knows, in any
// language, and the search language's reader must walk and tell in words whatever it is given.
//
// Input: a byte that picks the language, then the expression.
#include "engine/espressione.h"
#include "engine/linguaggioricerca.h"
#include "fuzz/controlla.h"
#include "tests/support/lessicodiprova.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A small lexicon in byte order, with roots, words that hold an apostrophe, a digit or a hyphen,
// and a few Hebrew and Greek font bytes.
LessicoDiProva LessicoFuzz()
{
    return LessicoDiProva(
        {"amare", "amato", "amico", "amore", "anima", "casa", "dio", "don'", "t", "padre", "6", "6-winged", "\xE0\xE1",
         "\xD5\xC0", "luce", "lucerna"},
        {{"amare", "am"}, {"amato", "am"}, {"amore", "am"}, {"casa", "cas"}, {"luce", "luc"}, {"lucerna", "luc"}});
}

constexpr int kLingue[] = {
    LinguaItaliano, 1,           2, 3, LinguaEbraicoTraslitterato, LinguaGrecoTraslitterato, LinguaEbraico, LinguaGreco,
    LinguaMongolo,  LinguaRomeno};

std::string TestoFuzz(int n)
{
    std::string testo = "<";
    testo += std::to_string(n);
    testo += '>';
    return testo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int lingua = kLingue[data[0] % std::size(kLingue)];
    const std::string scritta(reinterpret_cast<const char*>(data) + 1, size - 1);

    LessicoDiProva lessico = LessicoFuzz();
    lessico.lingua = lingua;
    std::string normale = scritta;
    const int stato = NumeroErrore(ControllaEspressione(normale, lingua, lessico));
    constexpr int kNessuno = static_cast<int>(RicercaErrore::Nessuno);
    constexpr int kSintassi = static_cast<int>(RicercaErrore::Sintassi);
    Controlla((stato >= kNessuno && stato <= static_cast<int>(RicercaErrore::TroppeAlternative)) ||
              (stato > kSintassi && stato <= kSintassi + static_cast<int>(std::max(scritta.size(), normale.size()))));
    if (stato == kNessuno)
        Controlla(!normale.empty());

    // The reader moves on at every step until nothing is left or nothing more reads.
    const LinguaggioRicerca linguaggio(lingua);
    std::string_view resto = scritta;
    for (std::size_t passi = 0; !resto.empty(); ++passi) {
        Controlla(passi <= scritta.size());
        const std::size_t prima = resto.size();
        linguaggio.EstraiPrefisso(resto);
        const int operatore = linguaggio.EstraiOperatore(resto);
        Controlla(operatore >= 1 && operatore <= 8);
        linguaggio.EstraiTermine(resto);
        if (resto.size() == prima)
            break;
    }
    (void)linguaggio.DescriviEspressione(scritta, TestoFuzz);
    return 0;
}
