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

LayoutPacer::LayoutPacer(QTextDocument& document, std::function<void()> laidOut)
    : QObject(&document), document_(document), laidOut_(std::move(laidOut))
{
    document.documentLayout()->installEventFilter(this);
    afterEdit_.setSingleShot(true);
    afterEdit_.setInterval(0);
    connect(&afterEdit_, &QTimer::timeout, this, &LayoutPacer::resume);
    connect(&document, &QTextDocument::contentsChange, &afterEdit_, qOverload<>(&QTimer::start));
}

void LayoutPacer::resume()
{
    if (document_.pageSize().isNull() || stepTimer(document_.documentLayout()) >= 0 ||
        !firstNotLaidOut(document_).isValid())
        return;
    document_.setPageSize(document_.pageSize());
}

bool LayoutPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Timer || watched != document_.documentLayout() ||
        static_cast<QTimerEvent*>(event)->timerId() != stepTimer(watched))
        return false;
    return slice();
}

bool LayoutPacer::slice()
{
    QAbstractTextDocumentLayout* layout = document_.documentLayout();
    QElapsedTimer clock;
    clock.start();
    QTextBlock next = firstNotLaidOut(document_);
    // Where the pacer cannot tell what is left (nothing seems to be, yet Qt has a step to run), the
    // step is Qt's.
    if (!next.isValid())
        return false;
    do {
        // Laying out to the end of the first paragraph not laid out is one step of Qt's, of the
        // size it starts each layout with.
        layout->blockBoundingRect(next);
        const QTextBlock after = firstNotLaidOut(document_);
        if (after.isValid() && after.blockNumber() <= next.blockNumber())
            return false;
        next = after;
    } while (next.isValid() && clock.elapsed() < kSliceMs);
    if (!next.isValid() && laidOut_)
        laidOut_();
    return true;
}

}  // namespace platform
