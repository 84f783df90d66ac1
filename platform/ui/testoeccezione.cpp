#include "platform/ui/testoeccezione.h"

#include "platform/ui/testointerfaccia.h"

#include <new>
#include <stdexcept>

QString TestoEccezione(const std::exception& eccezione)
{
    // A string or a table asked to grow past what it can hold has run out of room as well.
    const bool memoria = dynamic_cast<const std::bad_alloc*>(&eccezione) != nullptr ||
        dynamic_cast<const std::length_error*>(&eccezione) != nullptr;
    const QString testo = memoria ? TestoInterfaccia(30810) : QString();
    // Before the interface texts are loaded, the exception's own words.
    return testo.isEmpty() ? QString::fromLocal8Bit(eccezione.what()) : testo;
}
