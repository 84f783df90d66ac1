#pragma once

#include <string_view>
#include <vector>

// The main window's menus and toolbars as lists in their order: the commands at their places
// from the catalogue, among the frame's own items (submenus, separators, the buttons that open
// menus).

// The names of the containers that hold no item of their own name: the menu bar, and the list of
// the frame's pop-up menus.
inline constexpr char BarraMenu[] = "MainMenu20001";
inline constexpr char MenuComparsa[] = "";

struct VoceMenu {
    enum class Tipo { Comando, Separatore, Sottomenu };
    Tipo tipo;
    const char* nome;              // the command's id, the separator's or the submenu's name
    const char* azione = nullptr;  // a submenu's item, when named apart from the submenu
    int testo = 0;                 // a submenu's caption and hint by text number (0: none)
    int suggerimento = 0;
};

// The items of the menu `menu` (or of BarraMenu, MenuComparsa) in their order.
std::vector<VoceMenu> VociMenu(std::string_view menu);
// Every submenu of the frame, in the order they are made.
std::vector<VoceMenu> Sottomenu();

struct VocePulsante {
    const char* nome;            // nullptr: a separator
    const char* azione;          // the command or menu item the button runs; "" none
    const char* icona;           // in the desktop's icon theme
    bool visibile;               // before the user chooses
    int suggerimento;            // the hint's first part by text number; 0: the shell gives the hint
    const char* voce = nullptr;  // the menu item whose hint completes the button's
};

// The buttons and separators of the toolbar `barra` in their order, after the controls that the
// shell puts first.
std::vector<VocePulsante> PulsantiBarra(std::string_view barra);
