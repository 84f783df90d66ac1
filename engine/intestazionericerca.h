#pragma once

#include <string>

// What the heading of a search result needs besides the document.
struct DatiIntestazione {
    std::string fontNome;     // the display font of the output options
    bool riscrivere = false;  // the heading is written (output options) and the translation is local
    int lingua = 0;           // the translation's language code
    int fontDimensione = 0;   // for the Hebrew font code of the description
    std::string descrizione;  // the expression told in words (LinguaggioRicerca::DescriviEspressione)
    std::string in;           // "in" before the range
    std::string versetto;     // the noun after a count of one
    std::string versetti;     // the noun after any other count
    bool romeno = false;      // the interface language writes its words in its own font
};

// The engine's result document with its heading "expression"; range; count: rewritten in words:
// the description between quotes in the text font, "in" and the range, the count in bold with its
// noun. A landmark the document lacks leaves that step out.
std::string RiscriviIntestazione(std::string documento, const DatiIntestazione& dati);
