/*
 * Writes and removes the per-user D-Bus service files, one per automation class, each named after
 * its ProgId. RegistraServer checks the program path, creates the folder and writes each file
 * through QSaveFile, skipping a file whose bytes already match. Both functions stop at the first
 * failure, so files handled before it stay written or removed.
 */
#include "automation/dbus/registrazione.h"

#include "automation/dbus/classi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace automazione {

namespace {

QString NomeFile(const ClasseAutomazione& classe)
{
    // For "Quorel.RTF" the file is "Quorel.RTF.service".
    return QString::fromLatin1(classe.progId) + ".service";
}

// The program as one word of the bus's command line: in single quotes, a quote as '\''.
QString Citato(QString percorso)
{
    // Closes the quote, writes an escaped quote and reopens it: /opt/a'b becomes '/opt/a'\''b',
    // and spaces in the path stay inside one word.
    return "'" + percorso.replace("'", "'\\''") + "'";
}

QString Contenuto(const ClasseAutomazione& classe, const QString& programma)
{
    // The description becomes a comment line, and Exec runs the quoted program with "-Automation".
    return "# " + QString::fromUtf8(classe.descrizione) + "\n[D-BUS Service]\nName=" + classe.progId +
        "\nExec=" + Citato(programma) + " -Automation\n";
}

}  // namespace

QString CartellaServizi()
{
    QString dati = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative value falls back to the home folder's default.
    if (!QDir::isAbsolutePath(dati))
        dati = QDir::homePath() + "/.local/share";
    return dati + "/dbus-1/services";
}

EsitoRegistrazione RegistraServer(const QString& programma, const QString& cartella)
{
    // A line end would start a line of the file's own: the bus would run something else.
    if (programma.contains('\n') || programma.contains('\r') || !QDir::isAbsolutePath(programma))
        return {false, "the program's path cannot be written into a service file: " + programma};
    if (!QDir().mkpath(cartella))
        return {false, "the folder " + cartella + " cannot be made"};
    for (const ClasseAutomazione& classe : Classi()) {
        const QString percorso = cartella + "/" + NomeFile(classe);
        const QByteArray contenuto = Contenuto(classe, programma).toUtf8();
        QFile esistente(percorso);
        // A file of another size differs: it is not read.
        if (esistente.open(QIODevice::ReadOnly) && esistente.size() == contenuto.size() &&
            esistente.readAll() == contenuto)
            continue;
        QSaveFile file(percorso);
        // commit replaces the file only after the whole write; on failure the previous file stays
        // in place.
        if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() || !file.commit())
            return {false, "the file " + percorso + " cannot be written: " + file.errorString()};
    }
    // The default result is success with an empty message.
    return {};
}

EsitoRegistrazione DeregistraServer(const QString& cartella)
{
    for (const ClasseAutomazione& classe : Classi()) {
        const QString percorso = cartella + "/" + NomeFile(classe);
        QFile file(percorso);
        // isSymLink also catches a dangling link, for which exists() is false, so that link is
        // removed too.
        if (QFileInfo(percorso).exists() || QFileInfo(percorso).isSymLink())
            if (!file.remove())
                return {false, "the file " + percorso + " cannot be removed: " + file.errorString()};
    }
    return {};
}

}  // namespace automazione
