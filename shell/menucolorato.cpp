/*
 * ImpostaColoreVoce stores a colour on an action as a dynamic property, and the menu reads it back
 * in its style-option hook for each item it draws, recolouring and underlining that item's text.
 */
#include "shell/menucolorato.h"

#include "app/leggibilita.h"

#include <QStyleOptionMenuItem>

namespace {

constexpr const char* kColore = "coloreVoce";

}  // namespace

void ImpostaColoreVoce(QAction& voce, const QColor& colore)
{
    voce.setProperty(kColore, colore);
}

void TMenuColorato::initStyleOption(QStyleOptionMenuItem* opzione, const QAction* azione) const
{
    QMenu::initStyleOption(opzione, azione);
    const QColor colore = azione ? azione->property(kColore).value<QColor>() : QColor();
    // Without a stored colour the property gives an invalid QColor; a disabled item keeps the
    // style's greyed look.
    if (!colore.isValid() || !azione->isEnabled())
        return;
    // The colour stays recognisable on a menu of any colour, and readable.
    const QColor leggibile = TintaLeggibile(colore, opzione->palette.color(QPalette::Window));
    for (const QPalette::ColorRole ruolo : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        opzione->palette.setColor(ruolo, leggibile);
    opzione->font.setUnderline(true);
}
