/*
 * Scans every name without stopping, so an unsorted list still yields one past the last smaller
 * name.
 */
#include "app/ordinecollezioni.h"

qsizetype PosizioneCollezione(const QStringList& nomi, const QString& nome)
{
    const QString chiave = nome.toLower();
    qsizetype posizione = 0;
    for (qsizetype i = 0; i < nomi.size(); ++i)
        if (nomi[i].toLower() < chiave)
            posizione = i + 1;
    return posizione;
}
