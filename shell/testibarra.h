#pragma once

#include <QString>

// Hints that the main window derives from the labels of other windows' fields.

// The font-name combo's hint from the label of a font-name field: the word marked by "&" when the
// label has several words, without accelerator marks and a final ":", first letter in capitals.
QString SuggerimentoFontTipo(const QString& etichetta);

// The font-size combo's hint: the label without accelerator marks and without its last character.
QString SuggerimentoFontDim(const QString& etichetta);

// The reference picker button's hint: the command's caption without accelerator marks and a final "...".
QString SuggerimentoAutoRif(const QString& didascalia);
