#pragma once

#include <QString>

// The top row of a page of `righe` rows over a list of `n` entries after its scroll bar moved from
// the chosen entry `corrente` to `posizione`, the page starting at `prima`: a step of one scrolls
// only when the choice leaves the page, a page step moves the page, anything else (a drag, a
// jump) puts the new entry on top; the page never starts before 1 nor after the last full page.
int PrimaRigaDopoScorrimento(int posizione, int corrente, int prima, int righe, int n);

// `testo` with `parola` put after its first `cursore` characters, with a blank on each side
// unless an operator, a bracket, a blank or an end stands there already; `cursore` then stands
// right after the word.
QString InserisciParola(const QString& testo, const QString& parola, int& cursore);
