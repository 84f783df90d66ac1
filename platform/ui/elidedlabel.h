#pragma once

#include <QLabel>

namespace platform {

// A label for text that comes from outside the program (a path, a file name, a name read from
// data) on one line. It asks for no more room than a line of a few dozen characters, so that a long
// text never takes its window past the screen; where its place is too narrow it draws the text
// shortened with "…" (in the middle by default: a path keeps its start and its file name) and shows
// the whole text as its tip. text() is always the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideMiddle);
    ElidedLabel(const QString& text, QWidget* parent, Qt::TextElideMode mode = Qt::ElideMiddle);

    // The text as it is drawn in the label's present width.
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where the text goes, as QLabel places a plain line.
    QRect textRect() const;

    Qt::TextElideMode mode_;
};

}  // namespace platform
