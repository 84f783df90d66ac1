#pragma once

#include <vector>

// One place of a toolbar as the button chooser sees it.
struct PostoBarra {
    bool separatore = false;
    bool visibile = true;
    // The chooser's own button: the walks stop there.
    bool fine = false;
};

// Shows (`mostra`) or hides the button at `n` and tidies the separators round it: a group whose
// buttons are all hidden loses one of its separators, a group shown again gets it back.
void MostraNascondiPulsante(std::vector<PostoBarra>& posti, int n, bool mostra);
