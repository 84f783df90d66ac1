#pragma once

#include <QString>
#include <QStringList>

class QTextEdit;

// The laid-out lines of a view's text, numbered as the view numbers its visible lines, each without
// its paragraph end.
QStringList RigheTesto(const QTextEdit& vista);

// The first pair of consecutive lines equal to both texts; without one the last line that starts a
// pair matching one of them; -1 when nothing matches.
int TrovaCoppiaRighe(const QStringList& righe, const QString& riga0, const QString& riga1);

// Where the number of verse `versetto` stands in a browse window's plain text (paragraphs ended by
// "\n"): the first occurrence of the digits after ":", ",", a blank or a paragraph start and
// followed by a blank (not then "(", unless the number follows a reference's separator) or a
// paragraph end, or at the very start followed by a blank.
// The number that begins the book's name as the references write it (`libro`, "2 Corinthians")
// is not the verse's. The search starts at `da`. -1 when none.
int TrovaNumeroVersetto(const QString& testo, int versetto, const QString& libro, int da = 0);
