#include "platform/ui/layoutpacer.h"

#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimerEvent>

#include <utility>

namespace platform {
namespace {

// How far to look for a shown paragraph past hidden ones, which Qt gives no lines.
constexpr int kHiddenRun = 64;

struct Shown {
    QTextBlock block;    // the first shown paragraph from where the search began
    bool toEnd = false;  // none is shown from there to the end
};

Shown shownFrom(QTextBlock block)
{
    for (int i = 0; i < kHiddenRun; ++i, block = block.next()) {
        if (!block.isValid())
            return {{}, true};
        if (block.isVisible())
            return {block, false};
    }
    return {};
}

}  // namespace

QTextBlock firstNotLaidOut(const QTextDocument& document)
{
    const auto laidOut = [&](int number) {
        const Shown shown = shownFrom(document.findBlockByNumber(number));
        return shown.block.isValid() ? shown.block.layout()->lineCount() > 0 : shown.toEnd;
    };
    int first = 0;
    for (int last = document.blockCount(); first < last;) {
        const int middle = first + (last - first) / 2;
        if (laidOut(middle))
            first = middle + 1;
        else
            last = middle;
    }
    return first == document.blockCount() ? QTextBlock() : shownFrom(document.findBlockByNumber(first)).block;
}

namespace {

// The timer that runs the layout's next step; -1 when none runs. The layout's other timer tells the
// view the size laid out so far; it fires at once (no interval) and is Qt's to handle.
int stepTimer(QObject* layout)
{
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(layout->thread());
    if (!dispatcher)
        return -1;
    for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(layout))
        if (timer.interval > 0)
            return timer.timerId;
    return -1;
}

}  // namespace

LayoutPacer::LayoutPacer(QTextDocument& document, std::function<void()> laidOut, std::function<qreal()> wanted)
    : QObject(&document), document_(document), laidOut_(std::move(laidOut)), wanted_(std::move(wanted))
{
    document.documentLayout()->installEventFilter(this);
    afterEdit_.setSingleShot(true);
    afterEdit_.setInterval(0);
    connect(&afterEdit_, &QTimer::timeout, this, &LayoutPacer::resume);
    connect(&document, &QTextDocument::contentsChange, &afterEdit_, qOverload<>(&QTimer::start));
}

void LayoutPacer::resume()
{
    // A layout held back (a load in slices) is laid out again from the top when it is let go.
    if (!document_.isLayoutEnabled() || document_.pageSize().isNull() || stepTimer(document_.documentLayout()) >= 0 ||
        !firstNotLaidOut(document_).isValid())
        return;
    document_.setPageSize(document_.pageSize());
}

bool LayoutPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Timer || watched != document_.documentLayout())
        return false;
    const int timer = static_cast<QTimerEvent*>(event)->timerId();
    if (stillLeft(timer))
        return true;
    left_.reset();
    if (timer != stepTimer(watched))
        return false;
    return slice(timer);
}

bool LayoutPacer::stillLeft(int timer) const
{
    if (!left_ || left_->timer != timer || left_->revision != document_.revision() || !left_->next.isValid())
        return false;
    // A new width or a layout let go takes the lines away, and the layout starts again from the top.
    const QTextBlock before = left_->next.previous();
    return left_->next.layout()->lineCount() == 0 && before.isValid() && before.layout()->lineCount() > 0 &&
        wanted_() <= left_->bottom;
}

qreal LayoutPacer::bottomBefore(const QTextBlock& next) const
{
    const QTextBlock before = next.previous();
    return before.isValid() ? document_.documentLayout()->blockBoundingRect(before).bottom() : 0;
}

void LayoutPacer::layOutTo(qreal y)
{
    for (QTextBlock next = firstNotLaidOut(document_); next.isValid() && bottomBefore(next) < y;) {
        document_.documentLayout()->blockBoundingRect(next);
        const QTextBlock after = firstNotLaidOut(document_);
        if (after.isValid() && after.blockNumber() <= next.blockNumber())
            return;
        next = after;
    }
}

bool LayoutPacer::slice(int timer)
{
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    QElapsedTimer clock;
    clock.start();
    QTextBlock next = firstNotLaidOut(document_);
    // Where the pacer cannot tell what is left (nothing seems to be, yet Qt has a step to run), the
    // step is Qt's.
    if (!next.isValid())
        return false;
    // Nothing shown waits for the rest: Qt's step is not taken, and its timer asks again.
    const auto wantedAt = [&](const QTextBlock& block) { return !wanted_ || bottomBefore(block) < wanted_(); };
    if (!wantedAt(next)) {
        left_ = Left{timer, document_.revision(), next, bottomBefore(next)};
        return true;
    }
    do {
        // Laying out to the end of the first paragraph not laid out is one step of Qt's, of the
        // size it starts each layout with.
        layout->blockBoundingRect(next);
        const QTextBlock after = firstNotLaidOut(document_);
        if (after.isValid() && after.blockNumber() <= next.blockNumber())
            return false;
        next = after;
    } while (next.isValid() && clock.elapsed() < kSliceMs && wantedAt(next));
    if (!next.isValid() && laidOut_)
        laidOut_();
    return true;
}

}  // namespace platform
