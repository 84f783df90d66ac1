#pragma once

// Writes translation data folders for tests, byte by byte from the layout of the data files, with
// code of its own: a fault in the import or in the readers cannot hide behind the same fault here.
//
// The common case is one line:
//
//   testsupport::writeTranslation(tmp / "datiProva",
//       {.books = {{testsupport::chapter({"In principio Dio creò il cielo e la terra.", "E la terra era."})}}});
//
// and edge cases a line or two more: an empty verse is "" in chapter() (or a FixtureVerse with no
// token), a chapter with no verse is an empty FixtureChapter, a book absent from the translation an
// empty FixtureBook, a 73-book translation bookCount = 73, tokens with any punctuation bytes are
// written as FixtureToken directly, and a damaged folder is a written one changed with writeFile()
// or truncateFile().
//
// What the builder adds by itself (markers = true): at the end of each verse's last token byte 13,
// a second 13 when the verse is the last of its chapter, then 12 when one empty verse follows in
// the chapter or k bytes 11 when k + 1 follow. Words are numbered in unsigned byte order,
// punctuation strings in the order first met, roots in the order of their lower case.

#include "engine/libri.h"
#include "engine/rifcodificato.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A word as stored (lower case) and the punctuation string that follows it, markers included.
struct FixtureToken {
    std::string word{};
    std::string punctuation{};
};

struct FixtureVerse {
    std::vector<FixtureToken> tokens{};  // none: an empty verse
    std::string title{};                 // "" none; the tokens carry the title byte 14 themselves
};
using FixtureChapter = std::vector<FixtureVerse>;
using FixtureBook = std::vector<FixtureChapter>;

// The tokens of a line of text, Windows-1252: words are runs of letters and digits, stored in lower
// case with the case flag 1 ("Dio") or 2 ("DIO") in front of their punctuation; text before the
// first word goes between two bytes 5; a title puts byte 14 there; "$" and "%" mark special words
// as the import stores them (inside a word: 9 or 10 then 32 + the letters before it), and "£"
// after a word stores "%" in that word's own string.
FixtureVerse verse(std::string_view text, std::string_view title = {});
// A chapter of verses from their texts; "" is an empty verse.
FixtureChapter chapter(std::initializer_list<std::string_view> texts);

struct FixtureTranslation {
    std::vector<FixtureBook> books{};           // in the translation's order; missing ones up to bookCount are absent
    int bookCount = LibriSenzaDeuterocanonici;  // or LibriConDeuterocanonici (line 6 of nocc.ind)
    std::string language = "italiano";
    std::string name = "Prova";
    bool markers = true;                         // verse, chapter and empty-verse markers, see above
    std::map<std::string, std::string> roots{};  // word -> root; none: no root files; a word left out gets "*"
    std::map<int, std::string> interlinear{};    // absolute verse -> interlinear text; none: no interlin files
};

// What was written, numbered as in the files (entry n - 1 is number n).
struct FixtureData {
    std::vector<std::string> words;
    std::vector<std::string> punctuation;
    std::vector<std::string> roots;
    int chapters = 0;
    int verses = 0;
    int tokens = 0;
};

// Writes the folder (made when missing). Throws std::invalid_argument for a description the
// layout cannot hold (more books than bookCount, 256 chapters or verses, 65,536 verses).
FixtureData writeTranslation(const std::filesystem::path& folder, const FixtureTranslation& translation);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);
void truncateFile(const std::filesystem::path& path, std::uintmax_t size);

// The code of a verse of the first book, the one a fixture of a single book writes.
inline RifCodificato rifLibro1(int capitolo, int versetto)
{
    return CreaRif(1, capitolo, versetto);
}

// Word k in letters, so that it can be typed in an expression: "qa", "qb", ... "qaa", ...
inline std::string ParolaInLettere(int k)
{
    std::string p = "q";
    do {
        p += static_cast<char>('a' + k % 26);
        k /= 26;
    } while (k > 0);
    return p;
}

}  // namespace testsupport
