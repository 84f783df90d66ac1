/*
 * Sends every message to one current sink, which is by default a fitted Qt message box. The box
 * shows plain text, the caption, and an icon and buttons that match the message, then runs in its
 * own loop. A ScopedMessageSink swaps the sink for its lifetime and restores the one before it, so
 * nested scopes must end innermost first. The box's result maps back to a MessageAnswer.
 */
#include "platform/ui/messagebox.h"

#include "platform/ui/fittedmessagebox.h"
#include "platform/ui/nestedwait.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

namespace {

// Ok leaves the switch and shares the final return, which also covers any value outside the four
// listed.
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

class BoxSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        // Parented to the window that is active at this moment, which may be none.
        FittedMessageBox box(QApplication::activeWindow());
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
        // Ok has no case here: it falls to the return below, which gives Ok for an Ok box.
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

// The sink is taken by reference, so the current sink is never null; the sink must outlive this
// object.
ScopedMessageSink::ScopedMessageSink(MessageSink& sink) : previous_(currentSink)
{
    currentSink = &sink;
}

ScopedMessageSink::~ScopedMessageSink()
{
    currentSink = previous_;
}

}  // namespace platform
