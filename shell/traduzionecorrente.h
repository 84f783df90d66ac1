#pragma once

#include <functional>
#include <string>
#include <vector>

// Bits of a translation's flag word.
enum FlagTraduzione : int {
    FlagMostrare = 1,        // listed by the show-verses tool
    FlagCorrente = 2,        // made current at start
    FlagInterlineareA = 4,   // "Interlineare a ..." pseudo-translation
    FlagInterlineareDa = 8,  // "Interlineare da ..." pseudo-translation
};

// The flag word a translation's name gives by itself.
int FlagDelNome(const std::string& nome);

// Chooses the translation to make current at start and settles the flags: the first one marked
// current (a later mark is cleared), else "Nuova Riveduta", else the first of "Nuova Diodati",
// "C.E.I." and "Riveduta (Luzzi)", else the first; the chosen one is marked current, and listed
// when no translation is. `apri` makes a translation current; when the chosen one does not open,
// the first that opens is taken and the flags stay as they are. -1 when none opens.
int ScegliTraduzioneCorrente(const std::vector<std::string>& nomi, std::vector<int>& flag,
                             const std::function<bool(int)>& apri);
