#include "platform/ui/subwindowwatcher.h"

#include <QChildEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform {

SubWindowWatcher::SubWindowWatcher(QMdiArea& area) : QObject(&area), viewport_(area.viewport())
{
    viewport_->installEventFilter(this);
}

bool SubWindowWatcher::eventFilter(QObject* object, QEvent* event)
{
    // A window is polished, whole, before it is first shown: its events are heard from then.
    if (object == viewport_) {
        if (event->type() == QEvent::ChildPolished)
            if (auto* window = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                window->installEventFilter(this);
        return false;
    }
    auto* window = qobject_cast<QMdiSubWindow*>(object);
    return window && subWindowEvent(*window, *event);
}

}  // namespace platform
