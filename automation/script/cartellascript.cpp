/*
 * Lists, reads, describes and creates the user's script files. A listing merges two folders and
 * gives each file its language by its extension. A chosen file's text is read under a size cap and
 * decoded, and its leading comment lines give its description. A new script's name is checked, its
 * template is built, and its file is written without replacing one that exists.
 */
#include "automation/script/cartellascript.h"

#include "app/limitifile.h"
#include "editor/testopiano.h"
#include "platform/disk/durablewrite.h"
#include "platform/ui/testointerfaccia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

// The user folder is scanned first, so its lower-cased file names hide the installed ones; an
// empty folder argument is skipped. When both arguments name the same folder, each entry is marked
// installed.
QList<VoceScript> ElencoScript(const QString& cartellaUtente, const QString& cartellaInstallata)
{
    QList<VoceScript> voci;
    QSet<QString> visti;
    for (const QString& cartella : {cartellaUtente, cartellaInstallata}) {
        if (cartella.isEmpty())
            continue;
        const QFileInfoList file = QDir(cartella).entryInfoList({"*.js", "*.vbs"}, QDir::Files, QDir::NoSort);
        for (const QFileInfo& info : file) {
            const QString chiave = info.fileName().toLower();
            if (visti.contains(chiave))
                continue;
            visti.insert(chiave);
            // A name such as ".js" has an empty base name, so the whole file name becomes nome;
            // "a.b.js" gives "a.b".
            voci.append({info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName(),
                         info.absoluteFilePath(), TipoDiFile(info.fileName()), cartella == cartellaInstallata});
        }
    }
    // Full file names are compared, so "notes.js" sorts before "notes.vbs" and entries from the
    // two folders interleave.
    std::stable_sort(voci.begin(), voci.end(), [](const VoceScript& a, const VoceScript& b) {
        return QFileInfo(a.percorso).fileName().compare(QFileInfo(b.percorso).fileName(), Qt::CaseInsensitive) < 0;
    });
    return voci;
}

// Only the text after the last dot counts: "x.JS" is JScript, "x.js.txt" is Nessuno.
TipoScript TipoDiFile(const QString& nomeFile)
{
    const QString estensione = QFileInfo(nomeFile).suffix();
    if (estensione.compare("vbs", Qt::CaseInsensitive) == 0)
        return TipoScript::VBScript;
    if (estensione.compare("js", Qt::CaseInsensitive) == 0)
        return TipoScript::JScript;
    return TipoScript::Nessuno;
}

// Lower case with the leading dot; Nessuno gives an empty string.
QString Estensione(TipoScript tipo)
{
    switch (tipo) {
    case TipoScript::VBScript:
        return ".vbs";
    case TipoScript::JScript:
        return ".js";
    case TipoScript::Nessuno:
        break;
    }
    return {};
}

std::optional<QString> LeggiScript(const QString& percorso, QString& avviso)
{
    // Each of the three warnings starts with this prefix, which names the file with the platform's
    // separators.
    const QString illeggibile = TestoInterfaccia(8740) + " " + QDir::toNativeSeparators(percorso);
    QFile file(percorso);
    QByteArray byte;
    // The size is checked before anything is read, so an oversized file is never loaded into
    // memory.
    if (file.open(QIODevice::ReadOnly) && file.size() > static_cast<qint64>(kMassimoScript)) {
        avviso = illeggibile + ": " + TestoInterfaccia(30824) + ".";
        return std::nullopt;
    }
    if (file.isOpen())
        byte = file.readAll();
    // A failed open or a read error gives the bare warning, without a reason.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        avviso = illeggibile + ".";
        return std::nullopt;
    }
    TestoPiano letto = TestoPiano::Leggi(byte.toStdString());
    if (!letto.intero) {
        avviso = illeggibile + ": " + TestoInterfaccia(30708) + ".";
        return std::nullopt;
    }
    return std::move(letto.testo);
}

// Starts at the second line, since in ModelloScript's template the first holds the Main header.
// The run ends at the first line that is not a comment, an empty line included. trimmed also drops
// the \r of CRLF endings, so "' Sorts verses\r" gives "Sorts verses".
QString DescrizioneScript(const QString& testo)
{
    QStringList righe = testo.split('\n');
    QStringList descrizione;
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const QString riga = righe[i].trimmed();
        if (riga.startsWith('\''))
            descrizione.append(riga.mid(1).trimmed());
        else if (riga.startsWith("//"))
            descrizione.append(riga.mid(2).trimmed());
        else if (riga.left(4).toLower() == "rem ")
            descrizione.append(riga.mid(3).trimmed());
        else if (riga.compare("rem", Qt::CaseInsensitive) == 0)
            descrizione.append(QString());
        else
            break;
    }
    // A description whose first line is this placeholder counts as none.
    if (!descrizione.isEmpty() && descrizione.first() == "Mettere descrizione qui")
        return {};
    return descrizione.join('\n');
}

bool NomeScriptValido(const QString& nome)
{
    // A name made only of blanks is refused, while a non-blank name keeps its surrounding spaces
    // as typed.
    if (nome.trimmed().isEmpty() || nome.startsWith('.') || nome.contains('/') || nome.contains('\\'))
        return false;
    return std::none_of(nome.begin(), nome.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString ModelloScript(TipoScript tipo)
{
    switch (tipo) {
    case TipoScript::VBScript:
        // Both templates end their lines with CRLF and put the localised text in a comment of the
        // language's own syntax.
        return "Sub Main()\r\n' " + TestoInterfaccia(8736) + "\r\n\r\nEnd Sub";
    case TipoScript::JScript:
        return "function Main() {\r\n// " + TestoInterfaccia(8736) + "\r\n\r\n}";
    case TipoScript::Nessuno:
        break;
    }
    return {};
}

bool CreaScript(const QString& percorso, const QString& testo)
{
    // Claiming the name first keeps an existing file, even one made a moment ago, from being
    // overwritten.
    QFile nuovo(percorso);
    if (!nuovo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    nuovo.close();
    const QByteArray byte = testo.toUtf8();
    // The claimed empty file is then replaced whole by the durable write. If that write fails, the
    // empty file is removed, so no empty script stays behind.
    if (platform::writeFileDurably(QFileInfo(percorso).filesystemAbsoluteFilePath(), byte.toStdString()))
        return true;
    nuovo.remove();
    return false;
}
