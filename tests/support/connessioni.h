#pragma once

#include <QMetaMethod>
#include <QObject>

namespace testsupport {

// Whether anything listens to `segnale` of `oggetto`: the check is a protected member of QObject,
// reached here through a pointer to it taken in a derived class.
struct Connessioni : QObject {
    template <typename Segnale>
    static bool Connesso(const QObject& oggetto, Segnale segnale)
    {
        const auto verifica = &Connessioni::isSignalConnected;
        return (oggetto.*verifica)(QMetaMethod::fromSignal(segnale));
    }
};

}  // namespace testsupport
