#pragma once

#include <QStringList>

// Where a collection's name goes in a list kept in the note menus' order: after the last name that
// sorts before it, ignoring case.
qsizetype PosizioneCollezione(const QStringList& nomi, const QString& nome);
