#include "platform/ui/keyboardlocks.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Last: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>

namespace platform {

namespace {

std::optional<KeyboardLocks> fixedLocks;

// The indicator the keyboard map names `name` ("Caps Lock", "Num Lock"): whether it is lit.
bool indicatorOn(Display* display, const char* name)
{
    Bool on = False;
    const Atom atom = XInternAtom(display, name, True);
    return atom != None && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

}  // namespace

KeyboardLocks keyboardLocks()
{
    if (fixedLocks)
        return *fixedLocks;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    return {indicatorOn(display, "Caps Lock"), indicatorOn(display, "Num Lock")};
}

ScopedKeyboardLocks::ScopedKeyboardLocks(KeyboardLocks locks) : previous_(fixedLocks)
{
    fixedLocks = locks;
}

ScopedKeyboardLocks::~ScopedKeyboardLocks()
{
    fixedLocks = previous_;
}

}  // namespace platform
