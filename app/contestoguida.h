#pragma once

class QWidget;

// A window's help context: the number of the help topic its Help button and F1 open. Kept on the
// widget, so that the base dialog, the main window and F1 read it the same way; a control may
// carry a context of its own that differs from its window's.
void ImpostaContestoGuida(QWidget& widget, int contesto);

// The help context of `widget` or, when it has none, of the nearest parent that has one (the
// widget of an MDI sub-window counts as its child); 0 for none.
int ContestoGuidaDi(const QWidget* widget);
