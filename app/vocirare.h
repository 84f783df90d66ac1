#pragma once

#include <QList>

#include <functional>

class QAction;
class QMenu;

// The rarely used items of a pop-up menu: hidden at each opening while `nascoste` says so, with a
// last item, "Show all items", that opens the menu again at the same place with every item.
void NascondiVociRare(QMenu& menu, const QList<QAction*>& rare, std::function<bool()> nascoste);
