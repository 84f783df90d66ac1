#pragma once

#include <QString>

class QTextCursor;

enum class Allineamento { Sinistra, Centro, Destra };

// The character and paragraph format of a selection as the format toolbar shows it: a value is
// given only where it is the same over the whole selection.
struct FormatoSelezione {
    QString font;            // empty when the selection mixes fonts
    int dimensione = 0;      // points; 0 when mixed
    bool grassetto = false;  // on over the whole selection
    bool corsivo = false;
    bool sottolineato = false;
    Allineamento allineamento = Allineamento::Sinistra;  // of the paragraph of the selection's start
    bool elenco = false;
    bool selezione = false;  // text is selected
};

// Reads the selection of `cursore` (with none, the format text typed at the caret would take).
// Linear in the length of the selection.
FormatoSelezione LeggiFormato(const QTextCursor& cursore);

// What the format toolbar holds when one of its controls is used.
struct ValoriBarra {
    QString font{};        // the font chosen in the list; empty when none is
    QString dimensione{};  // the size box's text
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
};
