#pragma once

#include "platform/ui/richtextview.h"

#include <QApplication>
#include <QTimer>

namespace testsupport {

// Counts the turns of the event loop taken while a view loads a document in slices: more than none
// shows that the program's events ran during the load.
struct GiriCaricamento {
    int giri = 0;
    QTimer battito;

    GiriCaricamento()
    {
        QObject::connect(&battito, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* vista = qobject_cast<platform::RichTextView*>(w); vista && vista->loading())
                    ++giri;
        });
        battito.start(0);
    }
};

}  // namespace testsupport
