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
        const QString nome = chiavi.completeBaseName();
        if (!nomi.contains(nome) && FileEsiste(cartella, nome + ".qnc"))
            nomi.append(nome);
    }
}

}  // namespace

bool CollezioneEsiste(const QString& cartella, const QString& nome)
{
    if (cartella.isEmpty() || nome.isEmpty())
        return false;
    const QDir dir(cartella);
    return FileEsiste(dir, nome + ".qni") && FileEsiste(dir, nome + ".qnc");
}

QStringList CollezioniTrovate(const QStringList& cartelle, const QStringList& conSottocartelle)
{
    QStringList nomi;
    for (const QString& cartella : cartelle) {
        if (cartella.isEmpty())
            continue;
        const QDir dir(cartella);
        Raccogli(dir, nomi);
        if (!conSottocartelle.contains(cartella))
            continue;
        for (const QString& sotto : dir.entryList({"coll*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            Raccogli(QDir(dir.filePath(sotto)), nomi);
    }
    return nomi;
}
