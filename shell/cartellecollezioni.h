#pragma once

#include <QString>
#include <QStringList>

// Note collections on disk. A collection lies in a folder when both its key file ".qni" and its
// contents file ".qnc" are there; the extensions are matched in any case.

bool CollezioneEsiste(const QString& cartella, const QString& nome);

// The collections of the folders, in order: each folder's own ".qni" files in name order, with,
// when `sottocartelle` holds, those of its "coll*" sub-folders; a name already listed is skipped.
QStringList CollezioniTrovate(const QStringList& cartelle, const QStringList& conSottocartelle);

// The collections of the same folders whose files a change left half done (the change's marker is
// there): opening such a collection finishes or undoes the change, after which it is listed.
QStringList CollezioniInterrotte(const QStringList& cartelle, const QStringList& conSottocartelle);
