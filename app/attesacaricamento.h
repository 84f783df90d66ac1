#pragma once

#include <QString>

#include <functional>

class ContestoApplicazione;
class QObject;
namespace platform {
class RichTextView;
}

// Waits while `vista` takes in the document it is loading in slices, the program's events running
// meanwhile; past a second the progress window shows with `nome`, and its Close stops the wait.
// True once the whole document is in; false when the wait was stopped or the view went meanwhile.
bool AttendiCaricamento(ContestoApplicazione& contesto, platform::RichTextView& vista, const QString& nome);

// Runs the program's events and `passo` in turn while `inCorso`, as AttendiCaricamento does for a
// load; `percento` gives the share done for the progress window. False when the wait was stopped,
// or `vivo` (whatever goes on after the wait) went or is going meanwhile.
bool Attendi(ContestoApplicazione& contesto, QObject& vivo, const QString& nome, const std::function<bool()>& inCorso,
             const std::function<int()>& percento, const std::function<void()>& passo);
