#include "engine/ordinedestrasinistra.h"

#include <gtest/gtest.h>

TEST(OrdineDestraSinistra, PutsLinesIntoDisplayOrder)
{
    struct Caso {
        std::string riga;
        bool ebraico;
        std::string attesa;
    };
    const Caso casi[] = {
        // Hebrew: letters with their points stay together, clusters reversed.
        {"B:rEaciyt b]r]a", true, "ar]b] tyciarEB: "},
        // The verse number ends up at the right end, its digits in order.
        {"12 B:rEaciyt", true, "tyciarEB: 12 "},
        {"  wAh.  ", true, ".hAw "},
        {":a", true, "a: "},
        {"", true, " "},
        // Transliterated: the reference prefix moves to the end, digit runs keep their order.
        {"Gn 1:1 bere'shit bara 12", false, "12 arab tihs'ereb Gn 1:1 "},
        {"5 bara 318 ish", false, "hsi 318 arab 5 "},
        {"bara elohim", false, "mihole arab "},
        {"Gn 1:1", false, "1:1 nG "},
        {" x", false, "x "},
        {"abc", false, "cba "},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(OrdineDestraSinistra(c.riga, c.ebraico), c.attesa) << c.riga;
}

// The reference in front of a verse is cut to the verse number, whatever the book (one of a single
// chapter has none in its references) and the punctuation; a line that starts with none stays.
TEST(OrdineDestraSinistra, CutsTheReferenceToItsVerseNumber)
{
    const FormaRiferimenti duePunti{.libri = {"Gn ", "Abd ", "1 Sam ", "Gd "}, .capitoloVersetto = ":"};
    const FormaRiferimenti virgola{.libri = {"Gn ", "Abd "}, .capitoloVersetto = ","};
    const FormaRiferimenti citazione{.libri = {"Gn, ", "Abd, "}, .capitoloVersetto = ", ", .duePuntiInFondo = true};
    const FormaRiferimenti senzaLibro{.capitoloVersetto = ":"};
    struct Caso {
        std::string riga;
        const FormaRiferimenti& forma;
        std::string attesa;
    };
    const Caso casi[] = {
        {"Gn 1:1 bara", duePunti, "1 bara"},
        {"Gn 12:15 bara 3:4", duePunti, "15 bara 3:4"},
        {"1 Sam 3:4 bara", duePunti, "4 bara"},
        {" Gn 1:1 bara", duePunti, "1 bara"},
        // Books of one chapter: Obadiah, Jude, or any of a translation that has one chapter.
        {"Abd 5 bara", duePunti, "5 bara"},
        {"Gd 1 bara", duePunti, "1 bara"},
        {"Gn 1 bara", duePunti, "1 bara"},
        // Verses written with their number alone, and lines that start with no reference.
        {"2 bara", duePunti, "2 bara"},
        {"12 B:rEaciyt", duePunti, "12 B:rEaciyt"},
        {"bara 1:1", duePunti, "bara 1:1"},
        {"Gn x bara", duePunti, "Gn x bara"},
        {"Abd", duePunti, "Abd"},
        {"", duePunti, ""},
        {"Gn 1,1 bara", virgola, "1 bara"},
        {"Abd 5 bara", virgola, "5 bara"},
        {"Gn, 1, 1: bara", citazione, "1 bara"},
        {"Abd, 5: bara", citazione, "5 bara"},
        {"2 bara", citazione, "2 bara"},
        {"1:2 bara", senzaLibro, "2 bara"},
        {"2 bara", senzaLibro, "2 bara"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TogliLibroECapitolo(c.riga, c.forma), c.attesa) << c.riga;
}
