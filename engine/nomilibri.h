#pragma once

#include "engine/libri.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The names of the 73 books in one book language: full name, display abbreviation and the
// abbreviations a typed reference may use, with the sorted index of those abbreviations. Books
// are numbered in the program's fixed order (1 Genesis ... 66 Revelation, 67 Tobit ... 73 Baruch);
// entry 0 is the unknown book, "Sconosciuto".
class TNomiLibri {
public:
    static constexpr int nLibri = LibriConDeuterocanonici;

    TNomiLibri();

    // Loads the table of book language `lingua` (0 Italian, 1 English, 2 Spanish, 3 French,
    // 4 Romanian) from `cartellaDati`. False when the file is missing or does not hold 73 books;
    // the names are then empty, never out of range.
    bool Carica(const std::filesystem::path& cartellaDati, int lingua);

    // The file of a book language, e.g. "nomilibri_it.txt".
    static std::string NomeFile(int lingua);

    // For n outside 0..73 the getters give "" and the setters do nothing.
    std::string Libro(int n) const;
    void SetLibro(int n, const std::string& testo);
    std::string Abbreviazione(int n) const;
    void SetAbbreviazione(int n, const std::string& testo);
    std::string AbbreviazioniRiconosciute(int n) const;
    // Trims the text and the blanks after each ","; with `controlloAmbiguita` a change that would
    // give one abbreviation to two books is undone.
    void SetAbbreviazioniRiconosciute(int n, const std::string& testo, bool controlloAmbiguita);
    std::string PrimaAbbreviazioneRiconosciuta(int n) const;

    // Rebuilds the index; false when one abbreviation appears twice (the index keeps both).
    bool CreaIndiceAbbreviazioni();

    // The program book number of a recognised abbreviation, compared ignoring case; 0 when none.
    int LibroDiAbbreviazione(const std::string& abbreviazione) const;

    // The index: entry 0 is "Sconosciuto" (book 1), then every abbreviation in sorted order.
    int nIndice() const { return static_cast<int>(indice_.size()); }

private:
    std::vector<std::string> titoli_;
    std::vector<std::string> abbreviazioni_;
    std::vector<std::string> riconosciute_;
    std::vector<std::pair<std::string, int>> indice_;
};

// The program book number at book position p (1 to 73) of a 73-book translation, which has the
// deuterocanonical books in their canon places; 0 outside 1..73.
int OrdineLibri73(int p);
