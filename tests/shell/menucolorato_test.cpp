/*
 * Checks that TMenuColorato's style options draw an item coloured with ImpostaColoreVoce in that
 * colour and underlined, leave an uncoloured item as usual, and drop the underline once the
 * coloured item is disabled.
 */
#include "shell/menucolorato.h"

#include <QStyleOptionMenuItem>
#include <gtest/gtest.h>

namespace {

// Makes the protected initStyleOption public, so the test can read the option the menu fills in
// for each item.
struct MenuAperto : TMenuColorato {
    using TMenuColorato::initStyleOption;
};

// An item with a colour is drawn in it, underlined, while it can act; the others as usual.
TEST(MenuColorato, AColouredItemIsDrawnInItsColourUnderlined)
{
    MenuAperto menu;
    QAction* verso = menu.addAction("Verse");
    ImpostaColoreVoce(*verso, QColor(0x00, 0x80, 0x00));
    QAction* nessuno = menu.addAction("None");
    QStyleOptionMenuItem opzione;
    menu.initStyleOption(&opzione, verso);
    EXPECT_TRUE(opzione.font.underline());
    EXPECT_EQ(opzione.palette.color(QPalette::Text), QColor(0x00, 0x80, 0x00));
    QStyleOptionMenuItem semplice;
    menu.initStyleOption(&semplice, nessuno);
    EXPECT_FALSE(semplice.font.underline());
    EXPECT_NE(semplice.palette.color(QPalette::Text), QColor(0x00, 0x80, 0x00));
    verso->setEnabled(false);
    QStyleOptionMenuItem spento;
    menu.initStyleOption(&spento, verso);
    EXPECT_FALSE(spento.font.underline());
}

}  // namespace
