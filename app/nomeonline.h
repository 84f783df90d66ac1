#pragma once

#include "engine/suffissoonline.h"

#include <QLatin1String>
#include <QString>

// The online suffix on the names the windows hold.
inline bool EOnline(const QString& nome)
{
    return nome.endsWith(QLatin1String(kSuffissoOnline.data(), static_cast<qsizetype>(kSuffissoOnline.size())));
}

// The name the server's `nome` has in lists, captions and settings.
inline QString NomeOnline(const QString& nome)
{
    return nome + QLatin1String(kSuffissoOnline.data(), static_cast<qsizetype>(kSuffissoOnline.size()));
}
