// The main window's menus and toolbars as built from the catalogue and the shell's own items.
#include "shell/strutturaprincipale.h"

#include "app/catalogocomandi.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using Menu = std::map<std::string, std::multiset<std::string>>;

// The menus reached from the menu bar and the list of pop-ups, each with the commands it lists.
void Raggiungi(const std::string& nome, Menu& menu)
{
    auto& comandi = menu[nome];
    for (const VoceMenu& voce : VociMenu(nome)) {
        if (voce.tipo == VoceMenu::Tipo::Sottomenu)
            Raggiungi(voce.nome, menu);
        else if (voce.tipo == VoceMenu::Tipo::Comando)
            comandi.insert(voce.nome);
    }
}

}  // namespace

TEST(StrutturaPrincipale, EveryCommandShowsOnceAtItsPlaceInAMenuOrToolbarTheFrameBuilds)
{
    Menu menu;
    Raggiungi(BarraMenu, menu);
    Raggiungi(MenuComparsa, menu);
    std::multiset<std::string> inBarra;
    std::set<std::string> pulsanti;
    for (const char* barra : {"tbPrincipale", "tbEdit"}) {
        for (const VocePulsante& p : PulsantiBarra(barra)) {
            if (!p.nome)
                continue;
            EXPECT_TRUE(pulsanti.insert(p.nome).second) << p.nome;
            inBarra.insert(p.azione);
        }
    }
    for (const ComandoCatalogo& c : CatalogoComandi()) {
        if (c.menu.menu) {
            ASSERT_TRUE(menu.contains(c.menu.menu)) << c.id << " in " << c.menu.menu;
            EXPECT_EQ(menu[c.menu.menu].count(c.id), 1u) << c.id;
        }
        EXPECT_EQ(inBarra.count(c.id), c.pulsante.barra ? 1u : 0u) << c.id;
    }
}

TEST(StrutturaPrincipale, NoSubmenuTakesTheNameOfACommand)
{
    // The frame finds a command before a submenu by the same name.
    std::set<std::string> comandi;
    for (const ComandoCatalogo& c : CatalogoComandi()) {
        comandi.insert(c.id);
        if (c.voce)
            comandi.insert(c.voce);
    }
    std::set<std::string> sottomenu;
    for (const VoceMenu& s : Sottomenu()) {
        EXPECT_TRUE(sottomenu.insert(s.nome).second) << s.nome;
        EXPECT_FALSE(comandi.contains(s.nome)) << s.nome;
        if (s.azione) {
            EXPECT_FALSE(comandi.contains(s.azione)) << s.azione;
        }
    }
}
