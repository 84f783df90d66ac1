/*
 * Builds the main window's menus and toolbars as ordered lists by merging the command catalogue's
 * places with fixed tables of submenus, separators and buttons. VociMenu and PulsantiBarra collect
 * every entry whose container name matches, catalogue entries first and table entries second, and
 * InOrdine stable-sorts them by order number. Sottomenu lists the table's submenus. A submenu's
 * name in a VoceMenu is also the container name under which its own items are listed.
 */
#include "shell/strutturaprincipale.h"

#include "app/catalogocomandi.h"
#include "app/comandi.h"
#include "app/menu.h"

#include <algorithm>

namespace {

using Tipo = VoceMenu::Tipo;

// A menu item of the frame's own, with the container it goes into and its order there.
struct VoceFissa {
    // The container: BarraMenu, MenuComparsa, or the name of a submenu listed elsewhere in the
    // table, such as menu::File1.
    const char* menu;
    // Compared with the catalogue's orders for the same container; when the orders are equal, the
    // catalogue's command comes first.
    int ordine;
    VoceMenu voce;
};

// Orders fit between those of the catalogue's commands (tens in every menu).
const VoceFissa kMenu[] = {
    {BarraMenu, 10, {Tipo::Sottomenu, menu::File1, nullptr, 100, 101}},
    {BarraMenu, 20, {Tipo::Sottomenu, menu::Modifica1, nullptr, 200, 201}},
    {BarraMenu, 30, {Tipo::Sottomenu, menu::Visualizza1, nullptr, 300, 301}},
    {BarraMenu, 40, {Tipo::Sottomenu, menu::Formato1, nullptr, 400, 401}},
    {BarraMenu, 50, {Tipo::Sottomenu, menu::Strumenti1, nullptr, 500, 501}},
    {BarraMenu, 60, {Tipo::Sottomenu, menu::Window1, nullptr, 600, 601}},
    {BarraMenu, 70, {Tipo::Sottomenu, menu::Help1, nullptr, 700, 701}},

    {menu::File1, 40, {Tipo::Separatore, "N1"}},
    {menu::File1, 70, {Tipo::Separatore, "N2"}},
    {menu::File1, 100, {Tipo::Separatore, "N3"}},
    {menu::File1, 110, {Tipo::Sottomenu, menu::FileImportaQuorel1, nullptr, 150, 151}},
    // Captioned with the export command's text once the translations are known.
    {menu::File1, 120, {Tipo::Sottomenu, menu::FileEsportaQuorel1}},
    {menu::File1, 130, {Tipo::Separatore, "N4"}},
    {menu::File1, 170, {Tipo::Separatore, "N5"}},
    {menu::File1, 190, {Tipo::Separatore, "N6"}},
    {menu::FileEsportaQuorel1, 10, {Tipo::Sottomenu, menu::FileEsportaQuorelTesto, nullptr, 158, 159}},
    {menu::FileEsportaQuorel1, 20, {Tipo::Sottomenu, menu::FileEsportaQuorelOSIS, nullptr, 160, 161}},

    {menu::Modifica1, 20, {Tipo::Separatore, "Modify2"}},
    {menu::Modifica1, 90, {Tipo::Separatore, "Modify3"}},
    {menu::Modifica1, 110, {Tipo::Separatore, "Modify4"}},
    {menu::Modifica1, 160, {Tipo::Separatore, "Modify5"}},

    {menu::Visualizza1, 10, {Tipo::Sottomenu, menu::Quorel1, nullptr, 310, 311}},
    {menu::Visualizza1, 20, {Tipo::Sottomenu, menu::VisualNotaItem, nullptr, 315, 316}},
    {menu::Visualizza1, 50, {Tipo::Sottomenu, menu::Nota1, nullptr, 330, 331}},

    {menu::Formato1, 30, {Tipo::Separatore, "Format2"}},
    {menu::Formato1, 40, {Tipo::Sottomenu, menu::Coll1, "FormatHypertext1", 420, 421}},
    {menu::Coll1, 40, {Tipo::Separatore, "N10"}},

    {menu::Strumenti1, 80, {Tipo::Separatore, "NLumidor"}},
    {menu::Strumenti1, 110, {Tipo::Sottomenu, menu::StrumentiScriptItem, "ToolsScript1", 570, 571}},
    {menu::Strumenti1, 130, {Tipo::Sottomenu, menu::StrumentiInternetItem, nullptr, 750, 0}},
    {menu::StrumentiScriptItem, 20, {Tipo::Separatore, "DivisoreScript"}},

    {menu::Help1, 30, {Tipo::Separatore, "HelpSep0"}},
    {menu::Help1, 50, {Tipo::Separatore, "HelpSep1"}},
    {menu::Help1, 70, {Tipo::Separatore, "HelpSep5"}},

    // The MDI background's menu, the toolbars', the status bar panels', the drop-downs of the
    // toolbar buttons.
    {MenuComparsa, 10, {Tipo::Sottomenu, menu::pmSfondo}},
    {MenuComparsa, 20, {Tipo::Sottomenu, menu::pmToolbar}},
    {MenuComparsa, 30, {Tipo::Sottomenu, menu::pmTradStato}},
    {MenuComparsa, 40, {Tipo::Sottomenu, menu::pmNotaStato}},
    {MenuComparsa, 50, {Tipo::Sottomenu, menu::pmTrad1}},
    {MenuComparsa, 60, {Tipo::Sottomenu, menu::pmNota1}},
    {MenuComparsa, 70, {Tipo::Sottomenu, menu::pmNavSL}},
    {MenuComparsa, 80, {Tipo::Sottomenu, menu::pmSegnalibri}},
    {MenuComparsa, 90, {Tipo::Sottomenu, menu::pmCollIper}},
    {MenuComparsa, 100, {Tipo::Sottomenu, menu::pmPersonToolbar}},
    // The tools' commands again, beside their places in the Tools menu.
    {menu::pmSfondo, 10, {Tipo::Comando, comandi::ToolsSearch1}},
    {menu::pmSfondo, 20, {Tipo::Comando, comandi::ToolsShow1}},
    {menu::pmSfondo, 30, {Tipo::Comando, comandi::ToolsCreate1}},
    {menu::pmSfondo, 40, {Tipo::Comando, comandi::ToolsOrder1}},
    {menu::pmSfondo, 50, {Tipo::Separatore, "N20"}},
};

// A toolbar button or separator of the frame's own, with its toolbar and its order there.
struct PulsanteFisso {
    const char* barra;
    int ordine;
    VocePulsante pulsante;
};

// A null name makes the entry a separator; an empty azione gives a button that runs no command of
// its own.
const PulsanteFisso kPulsanti[] = {
    {"tbPrincipale", 110, {nullptr, "", nullptr, true, 0}},
    {"tbPrincipale", 220, {nullptr, "", nullptr, true, 0}},
    // The translation and note buttons drop down their menus, given when those are filled.
    {"tbPrincipale", 230, {"tbutQuorel", "", "accessories-dictionary", true, 940, menu::Quorel1}},
    {"tbPrincipale", 240, {"tbutVisNota", "", "x-office-document", true, 941, menu::VisualNotaItem}},
    {"tbPrincipale", 270, {"tbutNota", "", "accessories-text-editor", true, 944, menu::Nota1}},
    {"tbPrincipale", 290, {nullptr, "", nullptr, true, 0}},
    {"tbPrincipale", 420, {nullptr, "", nullptr, true, 0}},
    {"tbPrincipale", 470, {nullptr, "", nullptr, true, 0}},
    {"tbPrincipale", 510, {"tbutPersonPr", "", "emblem-system", true, 984}},

    {"tbEdit", 10, {"tbutGrassetto", "", "format-text-bold", true, 970}},
    {"tbEdit", 20, {"tbutCorsivo", "", "format-text-italic", true, 971}},
    {"tbEdit", 30, {"tbutSotto", "", "format-text-underline", true, 972}},
    {"tbEdit", 40, {"tbutASinistra", "", "format-justify-left", true, 973}},
    {"tbEdit", 50, {"tbutACentro", "", "format-justify-center", true, 974}},
    {"tbEdit", 60, {"tbutADestra", "", "format-justify-right", true, 975}},
    {"tbEdit", 70, {"tbutElenco", "", "insert-text", true, 976}},
    {"tbEdit", 80, {"tbutRSinistra", "", "format-indent-less", true, 977}},
    {"tbEdit", 90, {"tbutRDestra", "", "format-indent-more", true, 978}},
    {"tbEdit", 120, {"tbutColl", "FormatHypertext1", "insert-link", true, 948, "FormatHypertext1"}},
    {"tbEdit", 130, {"tbutPersonEd", "", "emblem-system", true, 984}},
};

// Takes the pairs by value and sorts them by order alone; the stable sort keeps entries of equal
// order in the order they were added. Example: a catalogue command at order 40 in File1 comes
// before separator N1, also at 40, because catalogue entries are added first.
template <typename Voce>
std::vector<Voce> InOrdine(std::vector<std::pair<int, Voce>> voci)
{
    std::stable_sort(voci.begin(), voci.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Voce> risultato;
    for (auto& [ordine, voce] : voci)
        risultato.push_back(voce);
    return risultato;
}

}  // namespace

std::vector<VoceMenu> VociMenu(std::string_view menu)
{
    std::vector<std::pair<int, VoceMenu>> voci;
    // A command with a null menu name has no menu place and is skipped; the string_view comparison
    // compares texts, not pointers.
    for (const ComandoCatalogo& c : CatalogoComandi())
        if (c.menu.menu && menu == c.menu.menu)
            voci.emplace_back(c.menu.ordine, VoceMenu{Tipo::Comando, c.id});
    // MenuComparsa is an empty name, so VociMenu of it returns the pop-up menus together with any
    // catalogue command whose menu name is empty.
    for (const VoceFissa& f : kMenu)
        if (menu == f.menu)
            voci.emplace_back(f.ordine, f.voce);
    return InOrdine(std::move(voci));
}

std::vector<VoceMenu> Sottomenu()
{
    // In table order, the row that makes a container a submenu always comes before the rows of the
    // submenus inside it; catalogue commands never appear here.
    std::vector<VoceMenu> sottomenu;
    for (const VoceFissa& f : kMenu)
        if (f.voce.tipo == Tipo::Sottomenu)
            sottomenu.push_back(f.voce);
    return sottomenu;
}

std::vector<VocePulsante> PulsantiBarra(std::string_view barra)
{
    std::vector<std::pair<int, VocePulsante>> pulsanti;
    for (const ComandoCatalogo& c : CatalogoComandi()) {
        // A catalogue button runs its command and takes its completing hint from the command's own
        // menu item, since both are c.id.
        const PulsanteComando& p = c.pulsante;
        // A null toolbar name means the command has no button.
        if (p.barra && barra == p.barra)
            pulsanti.emplace_back(p.ordine, VocePulsante{p.nome, c.id, p.icona, p.visibile, p.suggerimento, c.id});
    }
    // Table buttons and separators are added after the catalogue's, so at equal orders the
    // catalogue's come first, as in VociMenu.
    for (const PulsanteFisso& f : kPulsanti)
        if (barra == f.barra)
            pulsanti.emplace_back(f.ordine, f.pulsante);
    return InOrdine(std::move(pulsanti));
}
