#pragma once

#include "app/finstandard.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class ContestoApplicazione;

// The editor of the user's book groups: a grid of names and ranges; OK stores them, Close leaves
// them as they were.
class TfGruppiLibri : public TfFinStandard {
    Q_OBJECT
public:
    explicit TfGruppiLibri(ContestoApplicazione& contesto, QWidget* owner = nullptr);

signals:
    void Memorizzati();

private:
    void bEseguiClick();
    void butRimuoviClick();
    void butSposta(int verso);
    void butAggiungiClick();
    void Aggiorna();

    ContestoApplicazione& contesto_;
    QTableWidget* sgGruppi = nullptr;
    QPushButton* butRimuovi = nullptr;
    QPushButton* butSu = nullptr;
    QPushButton* butGiu = nullptr;
    QLineEdit* edNome = nullptr;
    QLineEdit* edRiferimento = nullptr;
    QPushButton* butAggiungi = nullptr;
};
