/*
 * Finds a program file by name. CercaFile splits the name into a folder part and a file pattern,
 * then tries the name as given, then each folder set by ImpostaCartelleProgramma, then the
 * caller's folder. Cerca resolves the folder part with findNoCase and matches the file pattern
 * with QDir name filters. cartelleProgramma is shared state that must be set before any search
 * under the program folders can succeed.
 */
#include "platform/ui/cercafile.h"

#include "platform/text/findnocase.h"

#include <QDir>
#include <QFileInfo>

namespace {

QStringList cartelleProgramma;

// "[" is no wildcard of ours, only "*" and "?" are.
QString Modello(const QString& nome)
{
    QString modello = nome;
    // In QDir filters "[" opens a set, and "[[]" matches a literal "[": "a[1].txt" becomes
    // "a[[]1].txt".
    return modello.replace("[", "[[]");
}

// The file matching `file` in the folder `base` + `sottocartella`, or "".
QString Cerca(const QString& base, const QString& sottocartella, const QString& file)
{
    QString cartella = base;
    if (!sottocartella.isEmpty()) {
        // Without a base, the folder part is used as written, relative to the current folder, and
        // no case folding is applied.
        if (base.isEmpty()) {
            cartella = sottocartella;
        } else {
            const auto trovata = platform::findNoCase(base.toStdString(), sottocartella.toStdString());
            if (!trovata)
                return {};
            cartella = QString::fromStdString(trovata->string());
        }
    }
    const QDir dir(cartella.isEmpty() ? QStringLiteral(".") : cartella);
    // Entries are sorted by name, so when a wildcard matches several files the first name in that
    // order wins.
    const QStringList trovati = dir.entryList({Modello(file)}, QDir::Files | QDir::Hidden, QDir::Name);
    if (trovati.isEmpty())
        return {};
    // With no folder, the bare name is returned, relative to the current folder.
    return cartella.isEmpty() ? trovati.first() : dir.filePath(trovati.first());
}

}  // namespace

void ImpostaCartelleProgramma(const QStringList& cartelle)
{
    cartelleProgramma = cartelle;
}

QString CercaFile(const QString& nome, const QString& estensione, const QString& cartella)
{
    QString percorso = nome;
    percorso.replace(u'\\', u'/');
    if (percorso.isEmpty())
        return {};
    const qsizetype barra = percorso.lastIndexOf(u'/');
    QString file = percorso.mid(barra + 1);
    // The folder part keeps its trailing slash: "data\x.txt" gives "data/" and "x.txt".
    const QString sottocartella = barra < 0 ? QString() : percorso.left(barra + 1);
    // The extension is added only when the file part has no dot, so "x" with ".dat" gives "x.dat".
    // A name ending in a slash gives just the extension.
    if (!file.contains(u'.'))
        file += estensione;
    if (file.isEmpty())
        return {};

    if (QString trovato = Cerca({}, sottocartella, file); !trovato.isEmpty())
        return trovato;
    // An absolute name is never looked for under the other folders.
    if (QDir::isAbsolutePath(percorso))
        return {};
    QStringList basi = cartelleProgramma;
    basi.append(cartella);
    for (const QString& base : basi) {
        if (base.isEmpty())
            continue;
        if (QString trovato = Cerca(base, sottocartella, file); !trovato.isEmpty())
            return trovato;
    }
    return {};
}
