// The catalogue of commands: the registry and the keyboard reach exactly one command by each id,
// menu item name and shortcut.
#include "app/catalogocomandi.h"

#include <QKeySequence>
#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(CatalogoComandi, EveryIdItemNameAndShortcutLeadsToOneCommand)
{
    // Ids and item names share the registry's lookup: a name given twice would hide a command.
    std::set<std::string> nomi;
    std::set<std::string> tasti;
    for (const ComandoCatalogo& c : CatalogoComandi()) {
        EXPECT_TRUE(nomi.insert(c.id).second) << c.id;
        if (c.voce) {
            EXPECT_TRUE(nomi.insert(c.voce).second) << c.voce;
        }
        if (!c.tasti)
            continue;
        const QKeySequence sequenza(c.tasti);
        EXPECT_FALSE(sequenza.isEmpty()) << c.id;
        // A shortcut on two actions is ambiguous and runs neither.
        EXPECT_TRUE(tasti.insert(sequenza.toString().toStdString()).second) << c.tasti;
    }
}
