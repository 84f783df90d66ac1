#pragma once

#include <QString>

#include <functional>

class ContestoApplicazione;
class QComboBox;
class TfProgresso;
namespace platform {
class Settings;
}

// The recent inputs of a tool's combo box: kept as `prefisso` followed by 1 to 5 in the section
// "InputRecente" between runs.
void CaricaInputRecenti(QComboBox& combo, const platform::Settings& impostazioni, const QString& prefisso);
void SalvaInputRecenti(const QComboBox& combo, platform::Settings& impostazioni, const QString& prefisso);
// After a run: the box's text goes to the top of the list, a later entry equal to it without
// regard to case goes, and the box is emptied.
void RegistraInputRecente(QComboBox& combo);

// Runs the reference list dialog on the current translation; its references replace the box's
// text on OK, while Close leaves what the user had typed.
void ScegliInCombo(ContestoApplicazione& contesto, QComboBox& combo);

// One step of a long tool run in the progress window (none: the run goes on unseen): the gauge
// shows `fatti` of `totale` and pending events run at every hundredth of the work; false comes
// back once the user has cancelled.
std::function<bool(int fatti, int totale)> PassoProgresso(TfProgresso* progresso);
