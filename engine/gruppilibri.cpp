/*
 * Gives each built-in group's book range, from a fixed table up to 66 books and counted from the
 * end beyond that, and maps a group onto the testament present.
 */
#include "engine/gruppilibri.h"

#include <algorithm>

LibriGruppo GruppoPredefinito(int indice, int nLibri)
{
    if (nLibri <= 66) {
        static constexpr LibriGruppo gruppi[NumeroGruppiPredefiniti]{{1, 66},  {1, 39},  {40, 66}, {1, 5},  {1, 17},
                                                                     {18, 22}, {23, 39}, {40, 43}, {45, 66}};
        return gruppi[std::clamp(indice, 0, NumeroGruppiPredefiniti - 1)];
    }
    const int n = nLibri;
    // With 73 books the Old Testament is 1 to 46 and the New 47 to 73.
    const LibriGruppo gruppi[NumeroGruppiPredefiniti]{{1, n},   {1, n - 27}, {n - 26, n},      {1, 5},     {1, 21},
                                                      {22, 28}, {29, 46},    {n - 26, n - 23}, {n - 21, n}};
    return gruppi[std::clamp(indice, 0, NumeroGruppiPredefiniti - 1)];
}

int GruppoDisponibile(int indice, bool senzaAntico, bool senzaNuovo)
{
    int scelto = indice;
    // Both tests look at the group as chosen, before either changes it.
    if (senzaAntico && (indice == 0 || indice == 1 || (indice >= 3 && indice <= 6)))
        scelto = 2;
    // With both testaments missing the later test wins: 0 gives 1.
    if (senzaNuovo && (indice == 0 || indice == 2 || indice == 7 || indice == 8))
        scelto = 1;
    return scelto;
}
