#include "shell/pulsantititolo.h"

#include "platform/ui/subwindowwatcher.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace {

// A workspace window learns which part of its title bar is under the pointer from the pointer's
// moves; but after a click on the title bar it takes the next move for the end of a drag and does
// not look. A click on a button after one move there (a quick flick, a pointer that jumps) went to
// the part of the title bar under the pointer before, and the button ignored it. Before each press
// the window hears of two moves to its place: the first ends the drag, the second finds the part.
class PremiDoveSta : public platform::SubWindowWatcher {
public:
    using platform::SubWindowWatcher::SubWindowWatcher;

protected:
    bool subWindowEvent(QMdiSubWindow& finestra, QEvent& evento) override
    {
        if (evento.type() == QEvent::MouseButtonPress) {
            const auto& premuto = static_cast<const QMouseEvent&>(evento);
            for (int i = 0; i < 2; ++i) {
                QMouseEvent passaggio(QEvent::MouseMove, premuto.position(), premuto.scenePosition(),
                                      premuto.globalPosition(), Qt::NoButton, Qt::NoButton, premuto.modifiers());
                QCoreApplication::sendEvent(&finestra, &passaggio);
            }
        }
        return false;
    }
};

}  // namespace

void PulsantiTitoloPronti(QMdiArea& area)
{
    new PremiDoveSta(area);
}
