#pragma once

#include <functional>
#include <string>
#include <string_view>

// The operator characters the search dialog reads in an expression, by the translation's script.
// Hebrew uses bytes of its font since the ASCII operators are letters there; 0 is a role the script
// does not have.
struct SimboliRicerca {
    unsigned char apriGruppo, chiudiGruppo, apriFrase, chiudiFrase, comincia, contiene, salta, radice, stessaRadice, o,
        non;

    static const SimboliRicerca& Di(int lingua);
};

// Takes a search expression apart as the engine's search language reads it and tells it in words.
// Every operation works on a view of the rest of the expression and moves it forward past what it
// read, so a caller walks a long expression without copying it.
class LinguaggioRicerca {
public:
    explicit LinguaggioRicerca(int lingua);

    // 1 root, 2 same root, 3 begins with, 4 contains, 0 no prefix.
    int EstraiPrefisso(std::string_view& s) const;
    // 1..8; two terms side by side are joined by 1 and nothing is read.
    int EstraiOperatore(std::string_view& s) const;
    // A bracketed group or phrase up to its first closing character, else the run of word
    // characters at the front; empty when the front is neither.
    std::string EstraiTermine(std::string_view& s) const;

    // The expression told in words as an RTF fragment; `testo` gives the interface texts in the
    // engine's coding. Always ends, whatever the expression holds.
    std::string DescriviEspressione(std::string_view e, const std::function<std::string(int)>& testo) const;

private:
    bool Parola(unsigned char c) const;

    int lingua_;
    const SimboliRicerca& simboli_;
};
