#pragma once

#include <string>
#include <vector>

class TNota;

// What the note picker lists of a collection: its titles and its verse notes, each sorted.
namespace notes {

struct ChiaviDivise {
    std::vector<std::string> titoli;  // sorted ignoring case
    std::vector<int> versetti;        // sorted, without repeats and without dropped entries
};

// A key that reads as a whole number other than -1 is a verse key; "00000000" (a dropped entry)
// is neither.
ChiaviDivise DividiChiavi(const std::vector<std::string>& chiavi);

// The word tab's search: the indexed words that begin with `prefisso` (lower case), and the keys
// of the notes that hold any of them, split as above. With an empty prefix, every key.
struct RicercaParole {
    std::vector<std::string> parole;
    ChiaviDivise note;
};
RicercaParole CercaParole(TNota& nota, const std::string& collezione, const std::string& prefisso);

}  // namespace notes
