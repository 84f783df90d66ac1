#pragma once

// The interlinear display of one verse: the words of the first line and, under each, the words of
// the second line that the translation's interlinear codes give it. Pure byte work; the window
// measures the text in its fonts through the width function and shows the two lines it gets.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The interlinear text of a verse, taken apart. Every read is bounds-checked: a group or a code
// cut short by the end of the text is dropped.
struct DatiInterlineari {
    struct Gruppo {
        bool precedente = false;  // 0xFF: the word belongs to the previous verse; 0xFE: the next
        int n = 0;
        int w = 0;
    };
    struct Codice {
        int valore = 0;  // 1-123 a word, 124 none, 126 previous verse, 127 next verse
        int parola = 0;  // for 126 and 127: the word of that verse
    };
    std::vector<Gruppo> gruppi;
    std::vector<std::vector<Codice>> serie;  // one run of codes per word they are keyed on
};
DatiInterlineari LeggiDatiInterlineari(std::string_view dati);

// Direction 1: the Greek text on the first line, the translation under it; 2 the other way round.
std::vector<std::string> ParolePrimaRiga(std::string_view testo, int direzione);
std::vector<std::string> ParoleSecondaRiga(std::string_view testo, int direzione);

struct VersettoInterlineare {
    int direzione = 1;
    int capitolo = 0;
    int versetto = 0;
    char separatore = ':';
    std::string dati;         // the verse's interlinear text
    std::string primaRiga;    // plain text of the verse on the first line
    std::string secondaRiga;  // plain text of the verse on the second line
    double inizio = 0;        // where the first word starts, after the bold verse number and a blank
};

struct RigheInterlineari {
    std::string prima;    // the first line after the verse number and its blank
    std::string seconda;  // the whole second line
};

// The width of a text on line 1 or 2, in the line's font; widths of pieces add up.
using LarghezzaTesto = std::function<double(int riga, std::string_view testo)>;

RigheInterlineari ComponiInterlineare(const VersettoInterlineare& versetto, const LarghezzaTesto& larghezza);
