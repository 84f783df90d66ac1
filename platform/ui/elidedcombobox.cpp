#include "platform/ui/elidedcombobox.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace platform {

namespace {

// The widest a box asks to be, in average characters: a name a reader takes in at once.
constexpr int kBoxMostCharacters = 40;
// The narrowest, in average characters: enough for the name's start, "…" and its end.
constexpr int kBoxLeastCharacters = 10;

}  // namespace

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent)
{
    // The names change while the window is open (a collection made, a search run): the box follows
    // them, within its bound.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    view()->setTextElideMode(Qt::ElideMiddle);
    view()->viewport()->installEventFilter(this);
}

int ElidedComboBox::widthFor(int characters) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize text(characters * fontMetrics().averageCharWidth(), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width();
}

QSize ElidedComboBox::sizeHint() const
{
    QSize hint = QComboBox::sizeHint();
    hint.setWidth(std::min(hint.width(), widthFor(kBoxMostCharacters)));
    return hint;
}

QSize ElidedComboBox::minimumSizeHint() const
{
    QSize least = QComboBox::minimumSizeHint();
    least.setWidth(std::min(least.width(), widthFor(kBoxLeastCharacters)));
    return least;
}

QRect ElidedComboBox::textRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the text one pixel in from each side of the edit field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QString ElidedComboBox::shownText() const
{
    const QString whole = currentText();
    const int width = textRect().width();
    if (isEditable() || fontMetrics().horizontalAdvance(whole) <= width)
        return whole;
    return fontMetrics().elidedText(whole, Qt::ElideMiddle, std::max(0, width));
}

bool ElidedComboBox::isElided() const
{
    return fontMetrics().horizontalAdvance(currentText()) > textRect().width();
}

void ElidedComboBox::paintEvent(QPaintEvent* event)
{
    if (isEditable() || !isElided()) {
        QComboBox::paintEvent(event);
        return;
    }
    // As the box paints itself, with the text shortened.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ElidedComboBox::event(QEvent* event)
{
    // A name cut by the box reads whole in its tip, above what the box's own tip says.
    if (event->type() == QEvent::ToolTip && isElided()) {
        const QString tip = toolTip().isEmpty() ? currentText() : currentText() + u'\n' + toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QComboBox::event(event);
}

bool ElidedComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // In the dropped list, a name wider than its row reads whole in the row's tip.
    if (watched == view()->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view()->indexAt(help->pos());
        const QRect row = view()->visualRect(index);
        const QString name = index.data(Qt::DisplayRole).toString();
        if (index.isValid() && index.data(Qt::ToolTipRole).toString().isEmpty()) {
            // What the row needs for the whole name: a list delegate measures the text itself, a
            // menu-like one adds its margins to the text's size.
            QStyleOptionViewItem option;
            option.initFrom(view());
            option.rect = QRect(QPoint(), QSize(view()->fontMetrics().horizontalAdvance(name), row.height()));
            if (view()->itemDelegate()->sizeHint(option, index).width() > row.width()) {
                QToolTip::showText(help->globalPos(), name, view()->viewport(), row);
                return true;
            }
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace platform
