/*
 * Checks ScegliTraduzionePredefinita on lists of translation names: "C.E.I." gives its own index,
 * a lowercase "c.e.i." is not taken for it, and the last two lists give -1.
 */
#include "app/traduzionepredefinita.h"

#include <gtest/gtest.h>

TEST(TraduzionePredefinita, CeiWinsElseTheLastPreferred)
{
    const struct {
        QStringList nomi;
        int attesa;
    } casi[] = {
        {{"Nuova Diodati", "Nuova Riveduta", "Revised Standard Version", "Riveduta (Luzzi)"}, 3},
        {{"Nuova Diodati", "Nuova Riveduta", "C.E.I.", "Riveduta (Luzzi)"}, 2},
        {{"KJV", "c.e.i.", "Nuova Diodati", "Altra"}, 2},
        {{"KJV", "c.e.i."}, -1},
        {{}, -1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ScegliTraduzionePredefinita(c.nomi), c.attesa) << c.nomi.join(", ").toStdString();
}
