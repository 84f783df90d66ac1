#pragma once

#include <QRect>

#include <vector>

class QMdiArea;
class QMenu;
class RegistroComandi;

// The Window menu's arrangements of the MDI children: cascade, tiled one above the other
// (horizontally) or side by side (vertically), the minimised ones lined up along the bottom, and
// all minimised. Every child opens whole inside the area.
void CollegaDisposizioneFinestre(RegistroComandi& comandi, QMdiArea& area);
// The list of the open windows at the foot of `menu`, made again each time it opens, the active
// one checked; choosing one brings it to the front.
void ElencoFinestre(QMenu& menu, QMdiArea& area);

// Each window keeps its size, no less than its least one, and stands a caption's height lower and
// further right than the one before, cut to the area there; it starts again at the corner only
// when its least size does not fit there.
void Sovrapponi(QMdiArea& area);

enum class Affiancamento { Orizzontale, Verticale };

// Windows that are neither hidden nor minimised share the whole area in one column (Orizzontale)
// or one row (Verticale), none below its least size, in more columns (rows) when one will not hold
// them; a maximised one is restored first.
void Affianca(QMdiArea& area, Affiancamento modo);
// The places of windows of these least lengths along the line (lungo) and across it (largo) in a
// space of those lengths: each rectangle's x and width run along the line, its y and height across.
std::vector<QRect> PostiAffiancati(const std::vector<int>& minimiLungo, const std::vector<int>& minimiLargo, int lungo,
                                   int largo);
// Minimised windows in rows from the bottom-left corner, in the order they were opened.
void DisponiIcone(QMdiArea& area);
void RiduciTutte(QMdiArea& area);
