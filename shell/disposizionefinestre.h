#pragma once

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

// Each window keeps its size (cut to the area) and stands a caption's height lower and further
// right than the one before, starting again at the corner when it would leave the area.
void Sovrapponi(QMdiArea& area);

enum class Affiancamento { Orizzontale, Verticale };

// Windows that are neither hidden nor minimised share the whole area in one column (Orizzontale)
// or one row (Verticale); a maximised one is restored first.
void Affianca(QMdiArea& area, Affiancamento modo);
// Minimised windows in rows from the bottom-left corner, in the order they were opened.
void DisponiIcone(QMdiArea& area);
void RiduciTutte(QMdiArea& area);
