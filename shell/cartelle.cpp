/*
 * Keeps folder names ending in "/" so file names can be appended directly, and tells whether a
 * non-empty name is an existing directory.
 */
#include "shell/cartelle.h"

#include <QFileInfo>

QString ConBarra(const QString& cartella)
{
    if (cartella.isEmpty() || cartella.endsWith(u'/'))
        return cartella;
    return cartella + u'/';
}

bool CartellaEsiste(const QString& cartella)
{
    return !cartella.isEmpty() && QFileInfo(cartella).isDir();
}
