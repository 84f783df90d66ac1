/*
 * Builds the diagnostic report. RigheDiagnostica turns the gathered facts into text lines;
 * ProcessiDiagnostica reads the process table from a proc folder and ImpostazioniDiagnostica
 * flattens an INI settings file, both supplying parts of FattiDiagnostica. ScriviDiagnostica
 * converts the lines with AlMotore, writes them to a ".new" file and renames that over the report,
 * so a failed write leaves any earlier report in place.
 */
#include "shell/diagnostica.h"

#include "app/testomotore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString SiNo(bool valore)
{
    // fromUtf8 keeps the accented "sì" intact.
    return valore ? QString::fromUtf8("sì") : "no";
}

void Blocchi(QSettings& ini, const QString& sezione, QStringList& righe)
{
    // Each block opens with an empty line; the top level is "[Quorel]" and a nested group is, for
    // example, "[Quorel\A\B]".
    righe << QString() << "[Quorel" + (sezione.isEmpty() ? QString() : "\\" + sezione) + "]";
    for (const QString& nome : ini.childKeys()) {
        QString riga = '"' + nome + "\"=\"" + ini.value(nome).toString() + '"';
        // The doubling runs over the whole line, so a value C:\x appears as "C:\\x".
        righe << riga.replace("\\", "\\\\");
    }
    for (const QString& gruppo : ini.childGroups()) {
        // beginGroup and endGroup bracket the recursion so childKeys and childGroups always read
        // the current group.
        ini.beginGroup(gruppo);
        Blocchi(ini, sezione.isEmpty() ? gruppo : sezione + "\\" + gruppo, righe);
        ini.endGroup();
    }
}

}  // namespace

QStringList RigheDiagnostica(const FattiDiagnostica& f)
{
    QStringList r;
    r << "Versione: " + f.versione << QString() << "Sistema: " + f.sistema << QString() << "Font:";
    // Both an empty name and a one-character name count as not found.
    if (f.cartellaFont.size() < 2) {
        r << "Directory dei font: non trovata";
    } else {
        r << "Directory dei font: " + f.cartellaFont;
        r << "greek.ttf: Copiato: " + SiNo(f.greekCopiato) + " Installato: " + SiNo(f.greekInstallato);
        r << "he.ttf: Copiato: " + SiNo(f.heCopiato) + " Installato: " + SiNo(f.heInstallato);
    }
    r << QString() << "Directory del programma: " + f.cartellaProgramma << QString();
    r << "Punti per pollice: " + QString::number(f.puntiPerPollice) << QString();
    r << "Versioni:" << f.traduzioni << QString() << "Collezioni:" << f.collezioni << QString();
    r << "Processi in esecuzione (ID, genitore, thread):";
    for (const ProcessoDiagnostica& p : f.processi)
        r << QString("%1 (%2, %3, %4)").arg(p.nome).arg(p.id).arg(p.genitore).arg(p.thread);
    r << QString() << "Registro" << f.impostazioni;
    return r;
}

QList<ProcessoDiagnostica> ProcessiDiagnostica(const QString& cartellaProc)
{
    QList<ProcessoDiagnostica> processi;
    const QDir proc(cartellaProc);
    for (const QString& voce : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        // Only numeric entries are processes; names such as "self" are skipped.
        const qint64 id = voce.toLongLong(&numero);
        if (!numero)
            continue;
        QFile stat(proc.filePath(voce + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;  // the process ended meanwhile
        const QString testo = QString::fromUtf8(stat.readAll());
        // "pid (comm) state ppid ... num_threads": comm may hold blanks and parentheses.
        const qsizetype apre = testo.indexOf('(');
        // The last ")" is taken so that a name such as "a (b)" in "42 (a (b)) S 1 ..." stays
        // whole.
        const qsizetype chiude = testo.lastIndexOf(')');
        if (apre < 0 || chiude < apre)
            continue;
        // Starting after ") ", field 0 is the state, 1 the parent id and 17 the thread count.
        const QStringList campi = testo.mid(chiude + 2).split(' ', Qt::SkipEmptyParts);
        if (campi.size() < 18)
            continue;
        processi.append({testo.mid(apre + 1, chiude - apre - 1), id, campi[1].toLongLong(), campi[17].toInt()});
    }
    // Directory order is not numeric, so the list is sorted by id.
    std::sort(processi.begin(), processi.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return processi;
}

QStringList ImpostazioniDiagnostica(const QString& fileImpostazioni)
{
    // A FIFO under the name would hang the open.
    if (const QFileInfo file(fileImpostazioni); file.exists() && !file.isFile())
        return {};
    QSettings ini(fileImpostazioni, QSettings::IniFormat);
    QStringList righe;
    Blocchi(ini, {}, righe);
    return righe;
}

QString ScriviDiagnostica(const QString& cartella, const QStringList& righe)
{
    const QString percorso = QDir(cartella).filePath("zevuviridorez.odu");
    const QString nuovo = percorso + ".new";
    std::string dati;
    for (const QString& riga : righe)
        dati += AlMotore(riga) + "\r\n";
    // O_EXCL fails on an existing file, so a ".new" left from an earlier run is removed first.
    QFile::remove(nuovo);
    // Created owner-only from the start: the report lists the user's folders and settings.
    const int fd = ::open(QFile::encodeName(nuovo).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    bool scritto = true;
    // Partial writes are continued from where they stopped; a return of zero or -1 ends the loop
    // as a failure.
    for (size_t fatto = 0; scritto && fatto < dati.size();) {
        const ssize_t n = ::write(fd, dati.data() + fatto, dati.size() - fatto);
        scritto = n > 0;
        fatto += n > 0 ? static_cast<size_t>(n) : 0;
    }
    // fsync runs before the rename so the renamed file holds all the data; a failed fsync or write
    // discards the new file.
    scritto = ::fsync(fd) == 0 && scritto;
    ::close(fd);
    // rename replaces an existing report in one step; when it fails, the ".new" file is removed
    // and the result is empty.
    if (!scritto || ::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(percorso).constData()) != 0) {
        QFile::remove(nuovo);
        return {};
    }
    return percorso;
}
