#pragma once

class TfPrincipale;

// The start-up work that can wait until the main window shows, run by the first pass of the event
// loop (also inside a message box shown during the start): the tooltip and menu-animation
// settings, the editor toolbar's font list and the per-user registration of the note collection
// file types.
void AvvioDifferito(TfPrincipale& principale);

// The menus' animation from the setting "MenuAnimation": 0 none, 1 to 6 the sliding kinds, 7 a fade.
void AnimazioneMenu(int tipo);
