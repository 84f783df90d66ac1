#include "platform/ui/accessletters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {

// Alt with a character, whether a menu title or control takes it or none does. AltGr is not: it
// types its character, and the system reports it as no modifier or the group switch (X11) or as
// Ctrl+Alt.
bool isAccessLetter(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers keys = event.modifiers();
    return keys.testFlag(Qt::AltModifier) && !keys.testFlag(Qt::ControlModifier) && !event.text().isEmpty();
}

}  // namespace

AccessLettersTypeNothing::AccessLettersTypeNothing(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

// Shortcuts and access letters are tried before a key reaches the widget with the keyboard, so
// one that gets here was taken by none. Only boxes that take typing are kept from it: an open
// menu still reads Alt with a letter as the letter of one of its items.
bool AccessLettersTypeNothing::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !object->isWidgetType())
        return false;
    return static_cast<QWidget*>(object)->testAttribute(Qt::WA_InputMethodEnabled) &&
        isAccessLetter(*static_cast<QKeyEvent*>(event));
}

}  // namespace platform
