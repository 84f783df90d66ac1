#pragma once

// The books of a built-in book group as positions in the current translation's order.
struct LibriGruppo {
    int primo;
    int ultimo;
};

inline constexpr int NumeroGruppiPredefiniti = 9;

// Group `indice` (0 the whole translation, 1 Old Testament, 2 New Testament, 3 Pentateuch,
// 4 historical, 5 poetical, 6 prophets, 7 Gospels, 8 Romans to Revelation) for a translation of
// `nLibri` books; with more than 66 the deuterocanonical books stand in their places.
LibriGruppo GruppoPredefinito(int indice, int nLibri);

// The group searched in place of `indice` when the translation lacks one testament: a group
// wholly or partly in the missing part becomes the other testament.
int GruppoDisponibile(int indice, bool senzaAntico, bool senzaNuovo);
