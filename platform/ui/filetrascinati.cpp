/*
 * Expands dropped paths into a flat list of absolute file paths by a recursive walk. One set of
 * canonical folder paths is shared across the whole drop, so each real folder is entered once.
 */
#include "platform/ui/filetrascinati.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

void Aggiungi(const QFileInfo& voce, QStringList& file, QSet<QString>& cartelle)
{
    if (!voce.exists())
        return;
    if (!voce.isDir()) {
        file.append(voce.absoluteFilePath());
        return;
    }
    // The canonical path resolves links. When it comes back empty, the folder cannot be resolved
    // and is skipped.
    const QString vera = voce.canonicalFilePath();
    if (vera.isEmpty() || cartelle.contains(vera))
        return;
    cartelle.insert(vera);
    const QFileInfoList voci =
        QDir(voce.absoluteFilePath())
            .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& dentro : voci)
        if (!dentro.fileName().startsWith('.'))
            Aggiungi(dentro, file, cartelle);
}

}  // namespace

QStringList FileTrascinati(const QStringList& percorsi)
{
    QStringList file;
    QSet<QString> cartelle;
    for (const QString& percorso : percorsi)
        Aggiungi(QFileInfo(percorso), file, cartelle);
    return file;
}
