#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform {

// Hears the events of every window of a workspace, from before each one is first shown; a
// subclass handles them in subWindowEvent. It belongs to the area and ends with it.
class SubWindowWatcher : public QObject {
public:
    explicit SubWindowWatcher(QMdiArea& area);

protected:
    // An event of one of the area's windows; true stops it there.
    virtual bool subWindowEvent(QMdiSubWindow& window, QEvent& event) = 0;
    // The area's viewport, in whose coordinates its windows stand; null once it is gone.
    QWidget* viewport() const { return viewport_; }

private:
    bool eventFilter(QObject* object, QEvent* event) final;

    QPointer<QWidget> viewport_;
};

}  // namespace platform
