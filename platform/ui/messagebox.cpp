#include "platform/ui/messagebox.h"

#include "platform/ui/nestedwait.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

QMessageBox::StandardButton standardButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case MessageAnswer::Ok:
        break;
    }
    return QMessageBox::Ok;
}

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

// Qt's box, laid out by Qt for its text (wrapped past a line's width), then widened for its
// caption. A text that would take the box past the screen (a long report, a word wider than the
// screen) goes in a scroll area, where every word can be reached.
class Box : public QMessageBox {
public:
    explicit Box(QWidget* owner) : QMessageBox(owner) { }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        fit();
    }

    bool event(QEvent* event) override
    {
        // Qt's own sizing knows nothing of the scroll area: once the text scrolls, the box keeps
        // the size given here.
        if (scroll_ && event->type() == QEvent::LayoutRequest)
            return QDialog::event(event);
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            fit();
        return done;
    }

private:
    void fit()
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
    void scroll(QSize size, const QSize& limit)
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

    QScrollArea* scroll_ = nullptr;
};

class BoxSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        Box box(QApplication::activeWindow());
        // Messages carry names from data: a "<" in one must not turn the text into markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(message.text);
        box.setWindowTitle(message.caption);
        switch (message.icon) {
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        }
        switch (message.buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        box.setDefaultButton(standardButton(message.defaultAnswer));
        // The box waits in a loop of its own: what closes meanwhile goes once the caller is done.
        const NestedWait wait;
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        default:
            break;
        }
        // A box closed without a choice gives the safe answer.
        return message.buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
            : message.buttons == MessageButtons::YesNo        ? MessageAnswer::No
                                                              : MessageAnswer::Ok;
    }
};

BoxSink boxSink;
MessageSink* currentSink = &boxSink;

}  // namespace

MessageAnswer showMessage(const Message& message)
{
    return currentSink->show(message);
}

ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(currentSink)
{
    currentSink = &sink;
}

ScopedMessageSink::~ScopedMessageSink()
{
    currentSink = previous_;
}

}  // namespace platform
