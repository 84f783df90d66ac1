/*
 * Maps program book numbers to OSIS identifiers through one table indexed by book number, and maps
 * positions of the 73-book order back through OrdineLibri73, which turns a position into a book
 * number for that table.
 */
#include "engine/libriosis.h"

#include "engine/libri.h"
#include "engine/nomilibri.h"

#include <array>

namespace {

// Entry 0 is empty so a book number indexes the table directly; entries 67 to 73 are the
// deuterocanonical books.
constexpr std::array<std::string_view, LibriConDeuterocanonici + 1> Id = {
    "",       "Gen",    "Exod", "Lev",  "Num",   "Deut",  "Josh",  "Judg", "Ruth", "1Sam", "2Sam",  "1Kgs",  "2Kgs",
    "1Chr",   "2Chr",   "Ezra", "Neh",  "Esth",  "Job",   "Ps",    "Prov", "Eccl", "Song", "Isa",   "Jer",   "Lam",
    "Ezek",   "Dan",    "Hos",  "Joel", "Amos",  "Obad",  "Jonah", "Mic",  "Nah",  "Hab",  "Zeph",  "Hag",   "Zech",
    "Mal",    "Matt",   "Mark", "Luke", "John",  "Acts",  "Rom",   "1Cor", "2Cor", "Gal",  "Eph",   "Phil",  "Col",
    "1Thess", "2Thess", "1Tim", "2Tim", "Titus", "Phlm",  "Heb",   "Jas",  "1Pet", "2Pet", "1John", "2John", "3John",
    "Jude",   "Rev",    "Tob",  "Jdt",  "1Macc", "2Macc", "Wis",   "Sir",  "Bar"};

}  // namespace

std::string_view IdOsis(int libro)
{
    return libro >= 1 && libro <= LibriConDeuterocanonici ? Id[libro] : std::string_view{};
}

// A linear search in the 73-book order where the first match wins; the comparison is exact and
// case-sensitive, so "gen" gives 0.
int PosizioneOsis73(std::string_view id)
{
    for (int p = 1; p <= LibriConDeuterocanonici; ++p) {
        if (Id[OrdineLibri73(p)] == id)
            return p;
    }
    return 0;
}

bool PosizioneDeuterocanonica(int p)
{
    // Program books above 66 are the deuterocanonical ones, so the position is tested through the
    // book number it maps to.
    return OrdineLibri73(p) > LibriSenzaDeuterocanonici;
}
