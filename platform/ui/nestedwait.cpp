/*
 * Postpones deferred deletions while any NestedWait lives: one filter on the application swallows
 * DeferredDelete events and records their receivers. A depth count lets waits nest, so only the
 * first wait installs the filter, and only the outermost one's destructor removes it and posts
 * each surviving object's deletion again.
 */
#include "platform/ui/nestedwait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>

#include <utility>

namespace platform {

namespace {

// Takes the deferred deletions of the window's thread while a wait runs.
class HeldDeletions : public QObject {
public:
    using QObject::QObject;

    int depth = 0;
    // QPointer entries turn null if an object is destroyed some other way meanwhile; those are
    // skipped when the deletions are posted again.
    QList<QPointer<QObject>> held;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        held.append(object);
        return true;
    }
};

HeldDeletions& Holder()
{
    static QPointer<HeldDeletions> holder;
    if (!holder)
        holder = new HeldDeletions(QCoreApplication::instance());
    return *holder;
}

}  // namespace

bool NestedWait::Going(const QObject* object)
{
    const QList<QPointer<QObject>>& held = Holder().held;
    // Walks up the parent chain, so a child of a held window also counts as going.
    for (; object && !held.isEmpty(); object = object->parent())
        if (held.contains(object))
            return true;
    return false;
}

bool NestedWait::Active()
{
    return Holder().depth > 0;
}

NestedWait::NestedWait()
{
    HeldDeletions& holder = Holder();
    if (holder.depth++ == 0)
        QCoreApplication::instance()->installEventFilter(&holder);
}

NestedWait::~NestedWait()
{
    HeldDeletions& holder = Holder();
    if (--holder.depth > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(&holder);
    // Posted from here, the deletions wait for the event loop this code returns to.
    for (const QPointer<QObject>& object : std::exchange(holder.held, {}))
        if (object)
            QCoreApplication::postEvent(object, new QDeferredDeleteEvent());
}

}  // namespace platform
