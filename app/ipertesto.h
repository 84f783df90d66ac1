#pragma once

#include <QString>

class ContestoApplicazione;
class QObject;
class QTextCursor;
namespace platform {
class RichTextView;
}

// Hyperlinks in the program's rich-text views (the link convention is in
// platform/ui/trovacollegamento.h), and words that lead to a note of the hypertext collection.

enum class TipoIpertesto {
    Nessuno,
    Versetto,       // one verse: a browse window opens on it
    Brani,          // other passages: shown as a result document
    Ricerca,        // a green link that is no reference: a search over the whole translation
    Nota,           // a blue link: a note of a collection
    NotaIpertesto,  // a word that is no link, with a note in the hypertext collection
    Web,            // a red link to an "http://" or "https://" address
    Immagine,       // a red link to a picture file
    Suono,          // a red link to a ".wav" file
    File,           // a red link to any other file
};

// What the window that holds the control tells about it.
struct OrigineIpertesto {
    // The collection of a note link that names none: a note window's own, a collection window's,
    // the default collection for a translation window; "" for the hypertext collection.
    QString collezione;
    // A file path, or a collection's name, whose folder is the base of file links; "" for none.
    QString documento;
    // A sound started by a link stops when this object goes (an editor window); none: it plays on.
    QObject* suono = nullptr;
};

// A link, or a word with a hypertext note, read and resolved without acting on it.
struct Ipertesto {
    TipoIpertesto tipo = TipoIpertesto::Nessuno;
    QString testo;  // the link's text (after "collection\" for a note), or the word
    // One line for a status panel or a tooltip: kind, ": ", target, and " (", source, ")" where
    // there is a source. "" when the caret is on nothing that can be followed.
    QString descrizione;
    // The reference in form 1, the search expression, the note's key, the address or the file.
    QString destinazione;
    // The translation's short name for verses and searches, the collection for notes.
    QString fonte;
    QString titolo;                             // the result document's title of a search or of passages
    int libro = 0, capitolo = 0, versetto = 0;  // Versetto: where the browse window opens
    int errore = 0;                             // the interface text a click shows instead of following; 0 for none
};

// Reads what is at the caret (or the selection) of the control; nothing is shown and nothing opens.
Ipertesto LeggiIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo,
                         const OrigineIpertesto& origine);
// The same at a cursor of the control's document (its position, or its selection) in place of the
// control's caret, which stays where it is: what lies under the mouse.
Ipertesto LeggiIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo,
                         const QTextCursor& dove, const OrigineIpertesto& origine);

// modo 0: the description of LeggiIpertesto. modo 1: follows the link through the application's
// services (a failure shows a warning) and answers "". Files and web addresses open only in the
// desktop's handler for their type, and a program, script or launcher only after the user says yes.
QString GestisciIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo, int modo,
                          const OrigineIpertesto& origine);
QString GestisciIpertesto(ContestoApplicazione& contesto, const platform::RichTextView& controllo,
                          const QTextCursor& dove, int modo, const OrigineIpertesto& origine);
