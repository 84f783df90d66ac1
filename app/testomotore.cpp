/*
 * Converts between the engine's Windows-1252 byte strings and Qt's Unicode strings by way of
 * UTF-8, and fetches interface text already converted for the engine.
 */
#include "app/testomotore.h"

#include "platform/text/cp1252.h"
#include "platform/ui/testointerfaccia.h"

QString DaMotore(const std::string& testo)
{
    return QString::fromStdString(platform::cp1252ToUtf8(testo));
}

std::string AlMotore(const QString& testo)
{
    return platform::utf8ToCp1252(testo.toStdString());
}

std::string TestoMotore(int numero)
{
    return AlMotore(TestoInterfaccia(numero));
}
