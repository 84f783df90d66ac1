/*
 * Turns command-line arguments into note collections: each argument ending in one of the four
 * collection extensions, in any case, gives its file's absolute folder and its name without the
 * extension, in argument order.
 */
#include "shell/argomenticollezioni.h"

#include <QFileInfo>

std::vector<CollezioneArgomento> CollezioniDegliArgomenti(const QStringList& argomenti)
{
    std::vector<CollezioneArgomento> collezioni;
    for (const QString& argomento : argomenti) {
        const QString estensione = argomento.right(4).toLower();
        if (estensione != ".qni" && estensione != ".qnc" && estensione != ".qnm" && estensione != ".qno")
            continue;
        const QFileInfo file(argomento);
        const QString nome = file.fileName().chopped(4);
        if (nome.isEmpty())
            continue;
        collezioni.push_back({file.absolutePath() + "/", nome});
    }
    return collezioni;
}
