#pragma once

#include "app/finstandard.h"

#include <QString>

class ContestoApplicazione;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The measures converter: a quantity of one ancient unit shown in another unit of the same
// category, recomputed as the user types.
class TfMisure : public TfFinStandard {
    Q_OBJECT

public:
    explicit TfMisure(ContestoApplicazione& contesto, QWidget* owner = nullptr);

    // The decimal separator of the interface language.
    static QChar Separatore();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void ScegliCategoria(int categoria);
    void Aggiorna();

    int Categoria = 0;
    QRadioButton* rbCategorie[4] = {};
    QLineEdit* edNumero = nullptr;
    QComboBox* cbSinistra = nullptr;
    QComboBox* cbDestra = nullptr;
    QLabel* labOutput = nullptr;
};

// Brings the open measures window to the front, or opens one.
TfMisure& ApriMisure(ContestoApplicazione& contesto);
// Connects the command that opens the measures window.
void CollegaMisure(ContestoApplicazione& contesto);
