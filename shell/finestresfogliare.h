#pragma once

class TfPrincipale;

// The browse windows kept in the settings (section "Sfogliare") from one run to the next.
// Saves every open browse window, the lowest in the stacking order first.
void SalvaFinestreSfogliare(TfPrincipale& principale);
// Reopens them in the order saved, so the last one ends on top. On the first run, when nothing was
// ever saved, a window on the current translation opens at its start.
void RiapriFinestreSfogliare(TfPrincipale& principale);
