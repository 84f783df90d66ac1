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
    long long elencati = -1;  // the verses the document lists; -1: the count as the engine wrote it
    std::string colpi;        // the noun of the engine's count of hits, told beside a different count of verses
    bool romeno = false;      // the interface language writes its words in its own font
};

// The engine's result document with its heading "expression"; range; count: rewritten in words:
// the description between quotes in the text font, "in" and the range, the count of verses listed
// in bold with its noun, and the engine's count of hits after it when that differs. A landmark the document lacks
// leaves that step out.
std::string RiscriviIntestazione(std::string documento, const DatiIntestazione& dati);
