/*
 * Sorts a collection's keys into titles and verse numbers for the picker, and runs the word tab's
 * search through the note set.
 */
#include "notes/sceltanote.h"

#include <algorithm>

#include "notes/chiave.h"
#include "notes/gestionecollezioni.h"
#include "notes/nota.h"
#include "notes/righe.h"
#include "platform/text/case1252.h"

namespace notes {

namespace {

// The lists show at most this many entries, as the words list does.
constexpr size_t kMassimoVoci = 32735;

}  // namespace

ChiaviDivise DividiChiavi(const std::vector<std::string>& chiavi)
{
    ChiaviDivise divise;
    for (const std::string& chiave : chiavi) {
        // These keys are skipped before any number parsing.
        if (chiave.empty() || chiave == "00000000")
            continue;
        const std::optional<int> numero = ChiaveIntera(chiave);
        // A key that reads as 0 is dropped; one that reads as -1 joins the titles.
        if (numero && *numero != -1) {
            if (*numero != 0)
                divise.versetti.push_back(*numero);
        } else {
            divise.titoli.push_back(chiave);
        }
    }
    std::vector<std::pair<std::string, size_t>> ordine;
    ordine.reserve(divise.titoli.size());
    for (size_t i = 0; i < divise.titoli.size(); ++i)
        ordine.emplace_back(platform::lower1252(divise.titoli[i]), i);
    // Pairs are sorted by lower-case text and then by original position. Among keys that differ
    // only in case, the one earliest in the input is kept: "Abc" before "abc" keeps "Abc".
    std::sort(ordine.begin(), ordine.end());
    std::vector<std::string> titoli;
    titoli.reserve(ordine.size());
    for (const auto& [minuscolo, i] : ordine)
        if (titoli.empty() || platform::lower1252(titoli.back()) != minuscolo)
            titoli.push_back(std::move(divise.titoli[i]));
    divise.titoli = std::move(titoli);
    std::sort(divise.versetti.begin(), divise.versetti.end());
    divise.versetti.erase(std::unique(divise.versetti.begin(), divise.versetti.end()), divise.versetti.end());
    return divise;
}

RicercaParole CercaParole(TNota& nota, const std::string& collezione, const std::string& prefisso)
{
    RicercaParole ricerca;
    ricerca.parole = splitLines(nota.ParoleIndicizzate(collezione, platform::lower1252(prefisso)));
    // The list is cut before the note search, so only the first 32735 words are used to find
    // notes.
    if (ricerca.parole.size() > kMassimoVoci)
        ricerca.parole.resize(kMassimoVoci);
    // With an empty prefix, the note search by words is skipped and every live key is listed.
    const std::vector<std::string> chiavi = prefisso.empty()
        ? ChiaviVive(nota, collezione)
        : splitLines(nota.NoteConParole(collezione, joinLines(ricerca.parole)));
    ricerca.note = DividiChiavi(chiavi);
    return ricerca;
}

}  // namespace notes
