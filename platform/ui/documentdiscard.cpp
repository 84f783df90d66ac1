#include "platform/ui/documentdiscard.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <malloc.h>
#include <memory>
#include <set>

namespace platform {
namespace {

// Paragraphs removed at a time, and what a document has at most to be deleted at once.
constexpr int kParagraphs = 2000;
// How long a slice empties before the event loop goes on.
constexpr int kSliceMs = 20;

class Discard : public QObject {
public:
    explicit Discard(QTextDocument& document) : document_(&document)
    {
        all().insert(this);
        document.setParent(nullptr);
        document.blockSignals(true);
        // The layout lays out nothing more: not for a change, nor for its own steps, whose timers
        // are not heard; and it has no paint device, its view going.
        document.setLayoutEnabled(false);
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        layout->blockSignals(true);
        layout->installEventFilter(this);
        layout->setPaintDevice(nullptr);
        // With undo on, Qt does not copy the rest of the text after each removal; the undo steps
        // go after each slice.
        document.setUndoRedoEnabled(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &Discard::slice);
        timer_.start();
    }
    ~Discard() override { all().erase(this); }

    static std::set<Discard*>& all()
    {
        static std::set<Discard*> discards;
        return discards;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }

private:
    void slice()
    {
        QElapsedTimer clock;
        clock.start();
        do {
            const int count = document_->blockCount();
            if (count <= kParagraphs) {
                finish();
                return;
            }
            // The cursor stays inside an edit block, where Qt does not ask the layout where it is.
            QTextCursor cut(document_.get());
            cut.beginEditBlock();
            cut.setPosition(document_->findBlockByNumber(count - kParagraphs).position());
            cut.setPosition(document_->characterCount() - 1, QTextCursor::KeepAnchor);
            cut.removeSelectedText();
            cut.endEditBlock();
            document_->clearUndoRedoStacks();
            if (document_->blockCount() >= count) {
                finish();
                return;
            }
        } while (clock.elapsed() < kSliceMs);
        release();
    }

    void finish()
    {
        delete this;
        release();
    }

    // The C library keeps what it was given back for the process's next allocations, a gigabyte for
    // a reader who looked at one large file: what each slice freed goes back to the system at once
    // (all of it at the end would hold the program up for a fifth of a second). That also merges the
    // small blocks the library keeps in quick lists until its next large allocation.
    static void release() { malloc_trim(0); }

    std::unique_ptr<QTextDocument> document_;
    QTimer timer_;
};

void discardAll()
{
    while (!Discard::all().empty())
        delete *Discard::all().begin();
}

}  // namespace

void discardDocument(QTextDocument& document)
{
    if (document.blockCount() <= kParagraphs || QCoreApplication::closingDown())
        return;
    [[maybe_unused]] static const bool atTheEnd = [] {
        qAddPostRoutine(discardAll);
        return true;
    }();
    new Discard(document);
}

}  // namespace platform
