/*
 * Checks the book-group table: GruppoPredefinito must give each group index and book count its
 * first and last book positions, and GruppoDisponibile must replace a group that needs a missing
 * Testament.
 */
#include "engine/gruppilibri.h"

#include <gtest/gtest.h>

namespace {

TEST(GruppiLibri, PosizioniPerNumeroDiLibri)
{
    struct Caso {
        int indice, nLibri, primo, ultimo;
    };
    // Each group's bounds depend on the book count: group 1 ends at 39 with 66 books but at 46
    // with 73.
    const Caso casi[] = {
        {0, 66, 1, 66},  {1, 66, 1, 39},  {2, 66, 40, 66}, {3, 66, 1, 5},   {4, 66, 1, 17},  {5, 66, 18, 22},
        {6, 66, 23, 39}, {7, 66, 40, 43}, {8, 66, 45, 66}, {0, 73, 1, 73},  {1, 73, 1, 46},  {2, 73, 47, 73},
        {4, 73, 1, 21},  {5, 73, 22, 28}, {6, 73, 29, 46}, {7, 73, 47, 50}, {8, 73, 52, 73},
    };
    for (const auto& c : casi) {
        const LibriGruppo g = GruppoPredefinito(c.indice, c.nLibri);
        EXPECT_EQ(g.primo, c.primo) << c.indice << "/" << c.nLibri;
        EXPECT_EQ(g.ultimo, c.ultimo) << c.indice << "/" << c.nLibri;
    }
}

TEST(GruppiLibri, UnTestamentoMancanteSceglieLAltro)
{
    struct Caso {
        int indice;
        bool senzaAntico, senzaNuovo;
        int scelto;
    };
    // Without the Old Testament, groups 0 and 3 become 2. Without the New, groups 0 and 8 become
    // 1. Groups already inside the kept Testament stay as they are.
    const Caso casi[] = {
        {3, true, false, 2}, {0, true, false, 2}, {7, true, false, 7}, {2, true, false, 2},
        {0, false, true, 1}, {8, false, true, 1}, {5, false, true, 5}, {4, false, false, 4},
    };
    for (const auto& c : casi)
        EXPECT_EQ(GruppoDisponibile(c.indice, c.senzaAntico, c.senzaNuovo), c.scelto) << c.indice;
}

}  // namespace
