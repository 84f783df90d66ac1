#pragma once

#include <QEvent>
#include <QObject>

namespace testsupport {

// An event filter that counts how often the object it watches is shown.
struct ContaMostra : QObject {
    int volte = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        volte += evento->type() == QEvent::Show;
        return false;
    }
};

}  // namespace testsupport
