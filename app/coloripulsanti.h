#pragma once

#include <initializer_list>

class QPushButton;
class TSchemi;

// The scheme's colours on a window's command buttons: "FinestraPulsanteColore" (default the button
// face) and "FinestraPulsanteColoreAttivo" (default white). While both keep their defaults the
// buttons keep the system's look; otherwise their face is a gradient to the first colour, which
// starts from the second while the mouse is over a button or it has the focus; captions take a colour
// readable on each face.
void ColoriPulsanti(const TSchemi& schemi, std::initializer_list<QPushButton*> pulsanti);
