#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace testsupport {

// Deletes the top-level windows `scelta` picks. The list of top-level windows holds a window's own
// top-level children too (its dialogs, its menus), which go with it: each is looked at through a
// guard, never after its parent took it away.
template <typename Scelta>
void eliminaFinestre(Scelta scelta)
{
    std::vector<QPointer<QWidget>> finestre;
    for (QWidget* w : QApplication::topLevelWidgets())
        finestre.emplace_back(w);
    for (const QPointer<QWidget>& w : finestre)
        if (w && scelta(*w))
            delete w.data();
}

}  // namespace testsupport
