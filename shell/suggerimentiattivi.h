#pragma once

// The program's tooltip switch: off, no control shows its tooltip (the status bar still shows
// the long hints).
void MostraSuggerimenti(bool mostra);
bool SuggerimentiMostrati();
