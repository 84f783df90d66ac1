#pragma once

#include <QString>

class QAction;
class QWidget;

// A hint "short|long" shows its short part as the tooltip and its long part in the status bar; a
// hint without "|" is both.
QString SuggerimentoBreve(const QString& suggerimento);
QString SuggerimentoLungo(const QString& suggerimento);

// Gives the hint to the action or widget and keeps it whole in its "suggerimento" property, from
// which the toolbar buttons build theirs.
void ImpostaSuggerimento(QAction* azione, const QString& suggerimento);
void ImpostaSuggerimento(QWidget* controllo, const QString& suggerimento);
QString Suggerimento(const QAction* azione);

// A caption without its accelerator marks: each single "&" dropped, "&&" kept as one "&".
QString SenzaAcceleratori(const QString& testo);
