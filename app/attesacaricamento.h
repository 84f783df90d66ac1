#pragma once

#include <QString>

class ContestoApplicazione;
namespace platform {
class RichTextView;
}

// Waits while `vista` takes in the document it is loading in slices, the program's events running
// meanwhile; past a second the progress window shows with `nome`, and its Close stops the wait.
// True once the whole document is in; false when the wait was stopped or the view went meanwhile.
bool AttendiCaricamento(ContestoApplicazione& contesto, platform::RichTextView& vista, const QString& nome);
