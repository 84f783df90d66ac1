#pragma once

#include "notes/segnalibri.h"

#include <QString>

#include <functional>

class QMenu;

// What a bookmarks menu shows: the bookmarks, or, when they could not be read (a file too large),
// one disabled item that says why.
struct VociSegnalibri {
    std::vector<notes::Segnalibro> segnalibri;
    QString avviso;
};

// Readies `menu` to show the bookmarks `leggi` gives: a folder as a submenu, a bookmark with a
// passage as an item whose hint is the passage and whose click hands the passage to `vai`. The
// bookmarks are read and made into items only when the menu is about to show, and a folder's only
// when its submenu is: a long list costs nothing until it is looked at. After another call the
// menu is emptied and reads them afresh when next shown. A reading that throws shows its reason as
// that item: nothing unwinds through the menu while it opens.
void CreaMenuSegnalibri(QMenu& menu, std::function<VociSegnalibri()> leggi,
                        std::function<void(const QString& brano)> vai);

// The bookmarks the menu shows: the user's file when there is one, else the supplied one; read
// as the menu reads them (leading TABs only).
VociSegnalibri SegnalibriDelMenu(const QString& fileUtente, const QString& filePredefiniti);
