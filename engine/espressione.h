#pragma once

// Search expressions: checking and the normal form.
//
// The user types words and operators that combine strictly from left to right, with parentheses
// to group. ControllaEspressione checks the typed text and rewrites it in place into the normal
// form that the evaluation (valutazione.h) reads; every caller sees only the RicercaErrore value.
// The normal form holds nothing but terms, single digits and the characters ( ) [ ] | ~ : (or
// their Hebrew font bytes, TOperatori):
//   - a digit N between two operands: the right one within N verses of the left; "0", which is
//     what a blank between two operands becomes, is the same verse;
//   - "|": either side; "N~" after an operand: the left side's hits with no hit of the right
//     within N verses ("a ~b" is "a0~b");
//   - "[...]": a phrase, its words in this order in one verse; inside it a digit is the most
//     words between two places, ":" anywhere later, and the alternatives or the negated word of
//     one place are wrapped in parentheses ("[a b|c]" is "[a0(b|c)]", "[a ~b]" is "[a0~(b)]");
//   - the prefix operators * # / \ and their term are replaced by the group of the words they
//     stand for, "(w1|w2|...)", or "()" for none ("#e" is the group of every word holding "e").
// Typed blanks around operators are layout and go; "!" and "^" are typed forms of "|" and "~".
// Mongolian and Romanian expressions are only mapped from their keyboards and checked for their
// characters. A syntax error is reported at its position in the normal form.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/esito.h"

// Outcome of checking a search expression. Scripts see the values: 0 to 5 in this order, and 100.
enum class RicercaErrore {
    Nessuno = 0,
    Parentesi = 1,
    ParentesiQuadrate = 2,
    EspressioneVuota = 3,
    Riferimento = 4,
    // The words the prefix operators stand for are more than LimiteAlternative.
    TroppeAlternative = 5,
    Sintassi = 100,  // scripts see it plus the 1-based position of the fault in the normalised text
};

// Outcome of checking or running a search: a syntax error holds the 1-based position of the fault
// in the normalised text.
using EsitoRicerca = platform::Esito<RicercaErrore>;

// The number scripts and the automation server give for an outcome: its code, and for a syntax
// error 100 plus the position.
int NumeroErrore(const EsitoRicerca& esito);

// What checking an expression needs of the current translation's lexicon: its normalisation and
// the word lists the prefix operators expand into.
class TLessicoEspressione {
public:
    virtual ~TLessicoEspressione() = default;
    virtual std::string NormalizzaVoce(const std::string& voce) = 0;
    virtual int nParole() = 0;
    // Word n as the lexicon holds it, good while the lexicon stays open: a prefix reads every word.
    virtual std::string_view Vocaro(int n) = 0;
    virtual int ConfrontaVoci(const std::string& a, const std::string& b) = 0;
    virtual std::string RadiceDiVocaro(const std::string& parola) = 0;
    // The words of a root separated by one blank.
    virtual std::string ParoleDiRadice(const std::string& radice) = 0;
};

// The characters that play each operator role. Hebrew translations use bytes of their font, since
// the ASCII operators are letters there; a role Hebrew lacks is -1.
struct TOperatori {
    int apri, chiudi, apriFrase, chiudiFrase, stella, cancelletto, duePunti, barra, barraInversa, o, non, apostrofo,
        virgolettaSinistra, virgolettaDestra, trattino;

    static const TOperatori& Di(int lingua);
};

// The most words the prefix operators of one expression may stand for together: about what the
// search joins in under a second (bench/costiricerca_bench, "EspansioniRipetute": about 5 us
// an alternative).
inline constexpr std::size_t LimiteAlternative = 150000;

inline constexpr int LinguaItaliano = 0;
inline constexpr int LinguaEbraicoTraslitterato = 10;
inline constexpr int LinguaGrecoTraslitterato = 11;
inline constexpr int LinguaEbraico = 100;
inline constexpr int LinguaGreco = 101;
inline constexpr int LinguaMongolo = 110;
inline constexpr int LinguaRomeno = 111;

// A letter of the language `lingua` (a translation's language code).
bool ELetteraLingua(int lingua, unsigned char c);

// The term that starts after the first `posizione` characters of `testo`.
std::string TermineDa(int lingua, std::string_view testo, std::size_t posizione);

// A prefix group writes a word that TermineDa would not read whole after this byte: "6-winged"
// read as a term is the distance 6 and "-winged". The word then runs to the group's next or or
// close. The check refuses the byte in a typed expression of every language whose prefixes it
// expands.
inline constexpr char SegnoParola = '\x7f';

// A term of a normalised expression and the characters it takes there.
struct TermineNormale {
    std::string testo;
    std::size_t lunghezza = 0;
};

// The term at `posizione` of a normalised expression: what TermineDa reads there, or the word
// written after SegnoParola, without the mark.
TermineNormale LeggiTermine(int lingua, std::string_view testo, std::size_t posizione);

// The words the import stores for a typed word: it ends a word at an apostrophe between two
// letters (keeping the apostrophe), so "don't" is stored as "don'" and "t". One piece when the
// word has no such apostrophe or the language keeps its apostrophes inside words.
std::vector<std::string> PezziElisi(int lingua, std::string_view termine);

// Normalises `espressione` in place (the form the evaluation reads); the normalised text is
// meaningful only when the outcome is ok.
EsitoRicerca ControllaEspressione(std::string& espressione, int lingua, TLessicoEspressione& lessico);
