#pragma once

#include <span>

class RegistroComandi;

// Where a command shows in a menu: the menu's name and the command's order in it (the menu's
// other items, submenus and separators, take orders of their own among these).
struct PostoMenu {
    const char* menu = nullptr;  // nullptr: in no menu
    int ordine = 0;
};

// A command's button on a toolbar: the toolbar's name, the order, the button's name and picture
// (from the desktop's icon theme), whether it shows before the user chooses, and the text number
// of the hint's first part, which the menu item's hint completes (0: the shell gives the hint).
struct PulsanteComando {
    const char* barra = nullptr;  // nullptr: no button
    int ordine = 0;
    const char* nome = nullptr;
    const char* icona = nullptr;
    bool visibile = true;
    int suggerimento = 0;
};

// One command of the program: its id, the name of its menu item when that differs, its caption
// and hint by interface text number (hint 0: none), its shortcut, and its places.
struct ComandoCatalogo {
    const char* id = nullptr;
    const char* voce = nullptr;
    int testo = 0;
    int suggerimento = 0;
    const char* tasti = nullptr;  // nullptr: no shortcut
    PostoMenu menu = {};
    PulsanteComando pulsante = {};
};

// Every command, in the order the registry declares them.
std::span<const ComandoCatalogo> CatalogoComandi();

// Declares every command of the catalogue, with its menu item's name and its shortcut.
void DichiaraComandi(RegistroComandi& registro);
// Gives every command its caption and hint in the interface language.
void ImpostaTestiComandi(RegistroComandi& registro);
