#pragma once

#include <QString>

class QTextCursor;
namespace platform {
class RichTextView;
}

// The link convention of the program's documents: a run of text underlined throughout in exactly
// one of three colours of the colour table (green a verse or a search, blue a note, red a file,
// picture, sound or web address). Any other colour, or the colour without underline, is plain text.
enum class ColoreCollegamento { Nessuno, Verde, Blu, Rosso };

struct Collegamento {
    ColoreCollegamento colore = ColoreCollegamento::Nessuno;
    QString testo;  // the run's text, without surrounding blanks
    int inizio = 0;
    int fine = 0;
};

// The link at the view's caret, or the one the selection lies in (a blank at the selection's end
// left out). The view's caret and selection are not moved. A selection in a link's colour that
// does not lie in one run gives the colour with no text.
Collegamento TrovaCollegamento(const platform::RichTextView& controllo);
// The same at a cursor of the view's document (its position, or its selection) in place of the
// view's own: what lies under the mouse is read without touching the user's caret.
Collegamento TrovaCollegamento(const platform::RichTextView& controllo, const QTextCursor& dove);
