#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/espressione.h"

// A run of verses by absolute verse number, both ends included.
struct TIntervallo {
    int primo;
    int ultimo;
};

// What evaluating an expression reads of a translation's word index.
class TIndiceRicerca {
public:
    virtual ~TIndiceRicerca() = default;
    // The word's number, or a value <= 0 when the lexicon does not hold it.
    virtual int TrovaVocaro(const std::string& termine) = 0;
    // Appends every occurrence of word `parola` to `posti` as an absolute verse number, ascending, a
    // verse once per occurrence.
    virtual void Posti(int parola, std::vector<int>& posti) = 0;
    // The word numbers of the tokens of verse `versetto`, in text order, into `parole` (emptied first):
    // a phrase reads thousands of verses, each into the same list.
    virtual void ParoleDelVersetto(int versetto, std::vector<int>& parole) = 0;
    // The tokens of verse `versetto` as stored, when each is three bytes with the word's number in
    // the first two, high byte first: a phrase reads them in place. Empty when the tokens are stored
    // otherwise (and for a verse without tokens): ParoleDelVersetto then reads them.
    virtual std::string_view TokenTreByte(int versetto) = 0;
};

// The lists an evaluation works in, kept from one search to the next: a common word's hits run to
// megabytes, and memory handed back after each search would have to be faulted in again by the next.
struct TScortaRicerca {
    // The lists of one level of brackets.
    struct Livello {
        std::vector<int> risultato;
        std::vector<int> operando;
        // The result so far and a run of alternatives, before they are put in verse order.
        std::vector<int> alternative;
        std::vector<int> uscita;
    };
    // A deque, so that a level's lists stay where they are while deeper levels are added.
    std::deque<Livello> livelli;
    // Each bracket of the expression where it opens and where it closes, in the order they open.
    std::vector<std::pair<std::size_t, std::size_t>> parentesi;
    std::vector<std::uint32_t> volte;
    // A byte a verse: whether it is a hit, when each is written once.
    std::vector<unsigned char> presenti;
    std::vector<int> posti;
    std::vector<int> colpi;
    // Set before an evaluation: the hits are then each verse once, and `contati` still counts every
    // occurrence that produced one (a common word's repeats need not be written out to be counted).
    bool unaVolta = false;
    std::size_t contati = 0;
};

// Evaluates a normalised expression (as ControllaEspressione leaves it) over the index: the hits as
// absolute verse numbers, ascending, a verse once per occurrence that produced it. `ambito` limits
// the search (empty: the whole translation); `cercate` receives the text of every term the lexicon
// holds. A text the check did not fully vouch for (the keyboards checked only for their characters)
// may hold an unpaired bracket or a character no term starts with: `stato` then says which, and
// there are no hits. The hits are `scorta.colpi`, good until the next evaluation;
// `scorta.contati` is their number with repeats, also when `scorta.unaVolta` left each verse once.
std::vector<int>& ValutaEspressione(const std::string& espressione, int lingua, const std::vector<TIntervallo>& ambito,
                                    TIndiceRicerca& indice, TScortaRicerca& scorta, std::vector<std::string>& cercate,
                                    EsitoRicerca& stato);
