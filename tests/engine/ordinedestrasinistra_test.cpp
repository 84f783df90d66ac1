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

TEST(OrdineDestraSinistra, DropsBookAndChapterOfTheReference)
{
    struct Caso {
        std::string riga;
        char separatore;
        std::string attesa;
    };
    const Caso casi[] = {
        {"Gn 1:1 bara", ':', "1 bara"},
        {"Gn 1,1 bara", ',', "1 bara"},
        {"Gn 1:x bara", ':', "Gn 1:x bara"},
        {"bara:", ':', "bara:"},
        // Obadiah has no chapter: its abbreviation and the blank go.
        {"Abd 5 bara", ':', "5 bara"},
        {"Abd x bara", ':', "Abd x bara"},
        {"Abd", ':', "Abd"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TogliLibroECapitolo(c.riga, c.separatore, "Abd"), c.attesa) << c.riga;
}
