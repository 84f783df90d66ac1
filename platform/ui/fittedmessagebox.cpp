#include "platform/ui/fittedmessagebox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

// What a box needs across for the caption whole in its title bar: Qt allows the text and 50
// pixels, which leaves the window manager's icon and buttons no room, and the caption is cut in the
// middle ("Conne…n error").
int captionWidth(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + 120;
}

// The room a window has on its screen, less the window manager's frame and title bar around it.
QSize room(const QWidget& window)
{
    const QScreen* screen = window.screen();
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    const int border = 2 * window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return area - QSize(border, border + window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

}  // namespace

void FittedMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    fit();
}

bool FittedMessageBox::event(QEvent* event)
{
    // Qt's own sizing knows nothing of the scroll area: once the text scrolls, the box keeps the
    // size given here.
    if (scroll_ && event->type() == QEvent::LayoutRequest)
        return QDialog::event(event);
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && isVisible())
        fit();
    return done;
}

void FittedMessageBox::fit()
{
    const QSize limit = room(*this);
    const int width = std::max(this->width(), std::min(captionWidth(windowTitle()), limit.width()));
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : this->height();
    if (width <= limit.width() && height <= limit.height())
        setFixedSize(width, height);
    else
        scroll(QSize(width, height), limit);
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

// Puts the text in a scroll area in its place, and the box at the size it needs within `limit`.
void FittedMessageBox::scroll(QSize size, const QSize& limit)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = findChild<QLabel*>("qt_msgbox_label");
    if (!scroll_ && grid && label) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        grid->removeWidget(label);
        scroll_ = new QScrollArea(this);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(label);
        grid->addWidget(scroll_, row, column, rows, columns);
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedSize((size + QSize(bar, bar)).boundedTo(limit));
}

}  // namespace platform
