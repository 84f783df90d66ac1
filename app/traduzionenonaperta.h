#pragma once

#include <QString>

class ContestoApplicazione;

// Why translation `traduzione` (an index of the translation list) could not be opened, in the
// interface's language: its name, its folder and what is wrong with the folder's files, as the
// engine's last failed opening found it. Ask right after the failure.
QString TraduzioneNonAperta(const ContestoApplicazione& contesto, int traduzione);
// The warning that says so.
void AvvisaTraduzioneNonAperta(const ContestoApplicazione& contesto, int traduzione);
