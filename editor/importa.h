#pragma once

#include <QString>

class ContestoApplicazione;
class Convertitori;
class TfEditor;

// The converters of the running program, looked for once.
const Convertitori& ConvertitoriProgramma();

// The main window's import command: a document of another format, chosen in the open dialog,
// opened as RTF in a new, untitled editor window (so that a save asks for a name and never
// writes over the file it came from). Nullptr when cancelled or failed (after a message).
TfEditor* ImportaDocumento(ContestoApplicazione& contesto, const Convertitori& convertitori);
// Registers the import command in the command registry.
void CollegaImportaDocumento(ContestoApplicazione& contesto);
