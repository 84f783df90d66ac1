#include "platform/ui/elidedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace platform {

namespace {

// The widest a label asks to be, in average characters: a line a reader takes in at once.
constexpr int kMostCharacters = 50;
// The narrowest, in average characters: enough for the text's start, "…" and its end.
constexpr int kLeastCharacters = 10;

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent, Qt::TextElideMode mode) : ElidedLabel(QString(), parent, mode) { }

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent, Qt::TextElideMode mode)
    : QLabel(text, parent), mode_(mode)
{
    // Outside text is never read as markup.
    setTextFormat(Qt::PlainText);
}

QRect ElidedLabel::textRect() const
{
    QRect place = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    int indentation = indent();
    if (indentation < 0 && frameWidth())
        indentation = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indentation > 0) {
        if (align & Qt::AlignLeft)
            place.setLeft(place.left() + indentation);
        if (align & Qt::AlignRight)
            place.setRight(place.right() - indentation);
    }
    return place;
}

QString ElidedLabel::shownText() const
{
    const QString whole = text();
    const int width = textRect().width();
    if (fontMetrics().horizontalAdvance(whole) <= width)
        return whole;
    return fontMetrics().elidedText(whole, mode_, std::max(0, width));
}

QSize ElidedLabel::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int extra = std::max(0, hint.width() - textWidth);
    hint.setWidth(std::min(hint.width(), extra + kMostCharacters * fontMetrics().averageCharWidth()));
    return hint;
}

QSize ElidedLabel::minimumSizeHint() const
{
    QSize least = QLabel::minimumSizeHint();
    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int extra = std::max(0, least.width() - textWidth);
    least.setWidth(std::min(least.width(), extra + kLeastCharacters * fontMetrics().averageCharWidth()));
    return least;
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shown, foregroundRole());
}

bool ElidedLabel::event(QEvent* event)
{
    // A tip of its own stays the label's; otherwise a shortened text shows whole as the tip.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace platform
