#pragma once

#include "notes/segnalibri.h"

#include <QString>

#include <functional>

class QMenu;

// Fills `menu` with the bookmarks: a folder as a submenu, a bookmark with a passage as an item
// whose hint is the passage and whose click hands the passage to `vai`. The menu is not emptied
// first.
void CreaMenuSegnalibri(QMenu& menu, const std::vector<notes::Segnalibro>& segnalibri,
                        const std::function<void(const QString& brano)>& vai);

// The bookmarks the menu shows: the user's file when there is one, else the supplied one; read
// as the menu reads them (leading TABs only).
std::vector<notes::Segnalibro> SegnalibriDelMenu(const QString& fileUtente, const QString& filePredefiniti);
