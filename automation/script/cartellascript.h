#pragma once

#include "automation/script/motorescript.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The scripts the user keeps: their files in the user's script folder and in the install
// folder's (read-only), what a script says of itself, and new scripts from the templates.

struct VoceScript {
    QString nome;      // the file name without its last extension
    QString percorso;  // the real file, whatever the case of its extension
    TipoScript tipo = TipoScript::Nessuno;
    bool installato = false;  // from the read-only install folder
};

// The ".js" and ".vbs" files of `cartelle` (extensions in any case), sorted by name without regard
// to case; a file name found in an earlier folder hides the same name in a later one. Only plain,
// visible files count.
QList<VoceScript> ElencoScript(const QString& cartellaUtente, const QString& cartellaInstallata);

// The language of a file name by its extension, compared without regard to case.
TipoScript TipoDiFile(const QString& nomeFile);
QString Estensione(TipoScript tipo);

// A script's text: UTF-16 after its byte-order mark, UTF-8 when its bytes are, otherwise
// Windows-1252. Nothing when it cannot be read, nor when its UTF-16 text ends with half a
// character, as it would run without its end: `avviso` then says so, with the file and the reason.
std::optional<QString> LeggiScript(const QString& percorso, QString& avviso);

// The description a script gives in the comment lines that follow its first line.
QString DescrizioneScript(const QString& testo);

// A name the user typed for a new script, usable as a file name in the script folder: not empty,
// no folder separators, no leading dot, no control characters.
bool NomeScriptValido(const QString& nome);

// The template of a new script; the caret goes to its third line, left empty for the code.
QString ModelloScript(TipoScript tipo);

// Writes a new script (UTF-8) at `percorso`, which must not exist yet; the file appears whole or
// not at all. False when it exists or cannot be written.
bool CreaScript(const QString& percorso, const QString& testo);
