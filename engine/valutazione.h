#pragma once

#include <string>
#include <vector>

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
    // Every occurrence of word `parola` as an absolute verse number, ascending, a verse once per occurrence.
    virtual std::vector<int> Posti(int parola) = 0;
    // The word numbers of the tokens of verse `versetto`, in text order.
    virtual std::vector<int> ParoleDelVersetto(int versetto) = 0;
};

// Evaluates a normalised expression (as ControllaEspressione leaves it) over the index: the hits as
// absolute verse numbers, ascending, a verse once per occurrence that produced it. `ambito` limits
// the search (empty: the whole translation); `cercate` receives the text of every term the lexicon
// holds. A text the check did not fully vouch for (the keyboards checked only for their characters)
// may hold an unpaired bracket or a character no term starts with: `stato` is then a RicercaErrore
// value other than 0 and there are no hits.
std::vector<int> ValutaEspressione(const std::string& espressione, int lingua, const std::vector<TIntervallo>& ambito,
                                   TIndiceRicerca& indice, std::vector<std::string>& cercate, int& stato);
