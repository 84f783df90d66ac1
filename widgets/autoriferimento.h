#pragma once

#include "app/finstandard.h"

#include <QString>

#include <optional>

class QListWidget;
class QPushButton;
class ContestoApplicazione;

// The reference list dialog: references picked one at a time (a verse, a set of books, a
// passage) and returned as one reference text with ";" between the entries. The list starts empty;
// the caller's string changes only on OK.
class TfAutoRiferimento : public TfFinStandard {
    Q_OBJECT
public:
    // `traduzione` is an index of the context's translations (-1 the current one).
    TfAutoRiferimento(ContestoApplicazione& contesto, int traduzione, QString& risultato, QWidget* owner = nullptr);

    // Runs the dialog modally; true when it closed with OK.
    bool Esegui();

private:
    void butAggClick(int modo);
    void butRimuovereClick();
    void AggiornaPulsanti();
    void bEseguiClick();

    ContestoApplicazione& contesto_;
    QString& Risultato;
    int Traduzione;
    bool accettato_ = false;
    QListWidget* lbRif = nullptr;
    QPushButton* butRimuovere = nullptr;
};

// The list dialog on `traduzione`, run modally: the references joined by ";" on OK, nothing on Close.
std::optional<QString> ScegliRiferimenti(ContestoApplicazione& contesto, int traduzione);
// The reference picker alone (TfScegliereRif::Modo), run modally: the reference on OK, nothing on Close.
std::optional<QString> ScegliRiferimento(ContestoApplicazione& contesto, int modo, int traduzione);
