#pragma once

#include <QObject>
#include <QString>

namespace testsupport {

// An object's name, or its class's name when it has none: how a test names the control it found.
inline QString nomeOggetto(const QObject& oggetto)
{
    return oggetto.objectName().isEmpty() ? QString(oggetto.metaObject()->className()) : oggetto.objectName();
}

}  // namespace testsupport
