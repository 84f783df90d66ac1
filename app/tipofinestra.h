#pragma once

class QWidget;

// The kind of an MDI child, kept on its widget: it decides which commands the main window offers
// while the child is active and how the program finds it again. The sign of a number tells the
// editor's own documents (positive) from notes and browse windows (negative).
enum class TipoFinestra : int {
    Nessuna = 0,           // not one of the program's windows
    Nota = -1,             // a note in the editor, found again by its caption
    Sfogliare = -2,        // a browse window
    NotaRiferimento = -3,  // a note in the editor whose caption is a reference
    Documento = 1,         // an editor document
    Risultati = 2,         // the results window
    Script = 4,            // a script document
};

// Editor windows of every kind: documents, results, scripts and notes.
bool Editore(TipoFinestra tipo);

void ImpostaTipoFinestra(QWidget& finestra, TipoFinestra tipo);
// The kind of `finestra`, or of the widget of an MDI sub-window; Nessuna for none.
TipoFinestra TipoDi(const QWidget* finestra);
