#pragma once

class QMdiArea;
class RegistroComandi;

// The Window menu's arrangements of the MDI children: cascade, tiled one above the other
// (horizontally) or side by side (vertically), the minimised ones lined up along the bottom, and
// all minimised.
void CollegaDisposizioneFinestre(RegistroComandi& comandi, QMdiArea& area);

enum class Affiancamento { Orizzontale, Verticale };

// Windows that are neither hidden nor minimised share the whole area in one column (Orizzontale)
// or one row (Verticale); a maximised one is restored first.
void Affianca(QMdiArea& area, Affiancamento modo);
// Minimised windows in rows from the bottom-left corner, in the order they were opened.
void DisponiIcone(QMdiArea& area);
void RiduciTutte(QMdiArea& area);
