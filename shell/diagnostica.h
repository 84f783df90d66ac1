#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The diagnostic report for support: the program, the system, the special fonts, the folders, the
// translations, the collections, the running processes and the settings, as plain text.

struct ProcessoDiagnostica {
    QString nome;
    qint64 id = 0;
    qint64 genitore = 0;
    int thread = 0;
};

struct FattiDiagnostica {
    QString versione;
    QString sistema;       // kernel and distribution
    QString cartellaFont;  // the user's font folder; empty when there is none
    bool greekCopiato = false;
    bool greekInstallato = false;
    bool heCopiato = false;
    bool heInstallato = false;
    QString cartellaProgramma;
    int puntiPerPollice = 96;
    QStringList traduzioni;
    QStringList collezioni;
    QList<ProcessoDiagnostica> processi;
    QStringList impostazioni;  // the settings' own lines (ImpostazioniDiagnostica)
};

QStringList RigheDiagnostica(const FattiDiagnostica& fatti);

// The processes of a proc file system (`cartellaProc`, "/proc" on the machine), by process id.
QList<ProcessoDiagnostica> ProcessiDiagnostica(const QString& cartellaProc);

// The settings file as blocks: an empty line, "[Quorel\" + the section + "]", then one line
// "name"="value" per value with every backslash doubled; sections depth-first.
QStringList ImpostazioniDiagnostica(const QString& fileImpostazioni);

// Writes the lines (Windows-1252, CR LF) as "zevuviridorez.odu" in `cartella`, readable by the
// owner only; the path written, or empty on failure.
QString ScriviDiagnostica(const QString& cartella, const QStringList& righe);
