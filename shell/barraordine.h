#pragma once

#include <QObject>

class TfPrincipale;

// The order toolbar: while the active window shows a note of a collection's ordered index, its
// buttons open the previous note, the index note and the next note in that same window. The
// toolbar shows only while the user wants it (the toolbar menu's item).
class TBarraOrdine : public QObject {
    Q_OBJECT

public:
    explicit TBarraOrdine(TfPrincipale& principale);

    // Shows or hides the toolbar and enables its buttons for the active window.
    void Aggiorna();

private:
    void Vai(const char* pulsante);

    TfPrincipale& principale_;
};
