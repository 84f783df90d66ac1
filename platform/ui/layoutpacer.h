#pragma once

#include <QObject>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <optional>

class QTextDocument;

namespace platform {

// The first shown paragraph not laid out: Qt lays a document out from its top, so every shown
// paragraph before it has its lines and none after it has. Invalid when all are laid out, or when
// a long run of hidden paragraphs hides where Qt stands.
QTextBlock firstNotLaidOut(const QTextDocument& document);

// Lays a long document out in slices of bounded time.
//
// After a change to the whole document (a load, a new page width) Qt lays it out from the top in
// timer steps, and each step takes twice the text of the one before, up to 200,000 characters: with
// short paragraphs that is 200,000 of them, and the program does not answer for half a second a
// step. The pacer takes the steps over from Qt's timer: at each tick it asks for the place of the
// first paragraph not laid out yet, which lays out one of Qt's smallest steps, and asks again until
// a slice's time is spent. The size Qt reports as it goes, and everything else, stays Qt's own.
//
// An edit while Qt is still laying out makes Qt take the paragraphs not laid out yet as done: they
// get no lines, and the view ends where the layout had come. After such an edit the pacer has Qt
// lay the document out again from the top.
//
// Where the document's view tells how far down it is wanted, the pacer lays out no further than
// that: the rest of a long text, which no one may ever scroll to, costs nothing until it is shown.
class LayoutPacer : public QObject {
public:
    // Paces the layout the document has now; it lives as long as the document. `laidOut` is called
    // when a slice has laid out the last paragraph: the size Qt reported last may be an older one.
    // `wanted` gives how far down, in the document's coordinates, the layout is wanted now; without
    // it, to the end.
    explicit LayoutPacer(QTextDocument& document, std::function<void()> laidOut = {},
                         std::function<qreal()> wanted = {});

    // Lays out at once, in Qt's smallest steps, down to `y` in the document's coordinates.
    void layOutTo(qreal y);

    // How long a slice lays out before the event loop goes on.
    static constexpr int kSliceMs = 25;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays out for up to a slice; false when it could not get on, and Qt's own step is to run.
    // `timer`: Qt's step timer, which called.
    bool slice(int timer);
    // After an edit: lays out again what Qt left without lines.
    void resume();
    // How far down the layout has come, `next` being the first paragraph not laid out.
    qreal bottomBefore(const QTextBlock& next) const;
    // Whether the layout was left short of where it is wanted, and nothing changed since: Qt's
    // timer asks every 10 ms, and the answer is then at hand.
    bool stillLeft(int timer) const;

    QTextDocument& document_;
    std::function<void()> laidOut_;
    std::function<qreal()> wanted_;
    // Where the layout was left as not wanted further: Qt's step timer, the document's revision,
    // the first paragraph not laid out and how far down the layout had come.
    struct Left {
        int timer;
        int revision;
        QTextBlock next;
        qreal bottom;
    };
    std::optional<Left> left_;
    QTimer afterEdit_;
};

}  // namespace platform
