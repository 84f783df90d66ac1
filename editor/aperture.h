#pragma once

#include "app/tipofinestra.h"

#include <QString>

#include <string>

class ContestoApplicazione;
class TfEditor;

// The ways the program opens editor windows. Each shows the window in the MDI area and gives the
// focus to its text.

// A new empty document, titled interface text 2100 and the number of open windows plus one.
TfEditor* NuovoDocumento(ContestoApplicazione& contesto);
// The file at `percorso` (RTF or plain text); an editor that already has it comes to the front
// instead. Nullptr when it cannot be read (after a message).
TfEditor* ApriDocumento(ContestoApplicazione& contesto, const QString& percorso);

// The document window other than `escluso` whose file is `percorso` (by any name of it); nullptr
// when there is none.
TfEditor* DocumentoAperto(const ContestoApplicazione& contesto, const QString& percorso, const TfEditor* escluso);

// A new document holding `rtf` (the engine's bytes), titled `titolo`, unchanged until edited: a
// save asks for a name. It comes in slices as an open file does; nullptr when the user stopped the
// load.
TfEditor* NuovoDocumentoRtf(ContestoApplicazione& contesto, const QString& titolo, std::string rtf);
// The script file at `percorso`: plain text in a fixed-pitch font, kept as a script document.
// Nullptr when it cannot be read (after a message).
TfEditor* ApriScript(ContestoApplicazione& contesto, const QString& percorso);

// A tool's result (RTF, the engine's bytes) under `titolo`: in the results window when the
// setting "FinRisultati" asks to reuse it and one is open, otherwise in a new one, which becomes
// the results window.
TfEditor* MostraRisultati(ContestoApplicazione& contesto, const QString& titolo, std::string rtf);

// The note `chiave` of `collezione`, captioned `titolo` + " (collezione)", of kind `tipo` (Nota,
// or NotaRiferimento for a verse note). `editor`, when given, is an open note window to reuse;
// otherwise a window that already has this note comes to the front, or a new one opens. The window
// keeps the collection and the key, and the note's neighbours in the collection's ordered index.
// The note comes in slices as a document does. Nullptr when the user cancelled the question about
// the reused window's changes, or stopped the load (the window then closes).
TfEditor* ApriNota(ContestoApplicazione& contesto, const QString& collezione, const QString& chiave,
                   const QString& titolo, TipoFinestra tipo, TfEditor* editor = nullptr);
