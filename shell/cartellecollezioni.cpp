/*
 * Finds note collections on disk by scanning each given folder and, for folders also named in the
 * second list, their "coll*" sub-folders. Cerca walks the folders in order and hands each
 * directory to a collector, which appends base names not yet listed, so a name's first folder
 * decides its place. Raccogli needs a ".qni" file with a matching ".qnc"; RaccogliInterrotte takes
 * any ".commit" marker.
 */
#include "shell/cartellecollezioni.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Compared by name, never as a pattern: a stored name may hold "*" or "[".
bool FileEsiste(const QDir& cartella, const QString& nome)
{
    const QStringList file = cartella.entryList(QDir::Files);
    return std::any_of(file.begin(), file.end(),
                       [&nome](const QString& f) { return f.compare(nome, Qt::CaseInsensitive) == 0; });
}

void Raccogli(const QDir& cartella, QStringList& nomi)
{
    for (const QFileInfo& chiavi : cartella.entryInfoList({"*.qni"}, QDir::Files, QDir::Name)) {
        // completeBaseName drops only the last suffix: "a.b.qni" gives "a.b", which then needs
        // "a.b.qnc".
        const QString nome = chiavi.completeBaseName();
        // The duplicate check is case-sensitive, so "Note" and "note" found in two folders are
        // both listed.
        if (!nomi.contains(nome) && FileEsiste(cartella, nome + ".qnc"))
            nomi.append(nome);
    }
}

void RaccogliInterrotte(const QDir& cartella, QStringList& nomi)
{
    for (const QFileInfo& segno : cartella.entryInfoList({"*.commit"}, QDir::Files, QDir::Name)) {
        const QString nome = segno.completeBaseName();
        if (!nomi.contains(nome))
            nomi.append(nome);
    }
}

template <typename F>
QStringList Cerca(const QStringList& cartelle, const QStringList& conSottocartelle, F raccogli)
{
    QStringList nomi;
    for (const QString& cartella : cartelle) {
        if (cartella.isEmpty())
            continue;
        const QDir dir(cartella);
        raccogli(dir, nomi);
        // Matched as a string: "/dati" in one list and "/dati/" in the other do not match, and no
        // sub-folders are scanned.
        if (!conSottocartelle.contains(cartella))
            continue;
        // Only one level down, in name order, after the folder's own files.
        for (const QString& sotto : dir.entryList({"coll*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            raccogli(QDir(dir.filePath(sotto)), nomi);
    }
    return nomi;
}

}  // namespace

bool CollezioneEsiste(const QString& cartella, const QString& nome)
{
    // An empty folder or name is never looked up on disk.
    if (cartella.isEmpty() || nome.isEmpty())
        return false;
    const QDir dir(cartella);
    return FileEsiste(dir, nome + ".qni") && FileEsiste(dir, nome + ".qnc");
}

QStringList CollezioniTrovate(const QStringList& cartelle, const QStringList& conSottocartelle)
{
    return Cerca(cartelle, conSottocartelle, Raccogli);
}

QStringList CollezioniInterrotte(const QStringList& cartelle, const QStringList& conSottocartelle)
{
    return Cerca(cartelle, conSottocartelle, RaccogliInterrotte);
}
