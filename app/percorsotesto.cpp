/*
 * Both directions pass through std::string: toStdString gives UTF-8 bytes, and path::string gives
 * the native narrow form back.
 */
#include "app/percorsotesto.h"

std::filesystem::path PercorsoDaTesto(const QString& testo)
{
    return std::filesystem::path(testo.toStdString());
}

QString TestoDaPercorso(const std::filesystem::path& percorso)
{
    return QString::fromStdString(percorso.string());
}
