#pragma once

#include <QString>
#include <QStringList>

// The folders where the program's own files are looked for: the user's folder, the program folder
// and the data CD folder, in that order. The main window sets them at start.
void ImpostaCartelleProgramma(const QStringList& cartelle);

// Looks for the file `nome` ("\" read as "/", letter case ignored, "*" and "?" allowed), with
// `estensione` added when the name has none: as given (absolute, or from the current folder),
// then in the program's folders, then in `cartella` when not empty. The first match wins; the
// result is its folder and its name as the file system spells it, "" when nothing matches.
QString CercaFile(const QString& nome, const QString& estensione, const QString& cartella);
