#pragma once

#include "app/finstandard.h"
#include "platform/ui/codificalingua.h"

#include <QString>

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;
class TSchemi;

// The guided search: an expression built from up to five rows, each a word (or a bracketed
// sub-expression) with its kind and its relation to the rows before, the words in any order or as
// a phrase. It opens on the caller's expression taken apart into the rows; the caller's string
// changes only on OK.
class TfAutoRicerca : public TfFinStandard {
    Q_OBJECT
public:
    // `lingua` is the translation's language code: it chooses the operator characters.
    TfAutoRicerca(const TSchemi* schemi, int lingua, QString& risultato, QWidget* owner = nullptr);

    // Runs the dialog modally; true when it closed with OK.
    bool Esegui();

    // The rows as one expression, in the characters of the language.
    QString Espressione() const;

private:
    void ScomponiEspressione(const QString& espressione);
    void butParentClick(int riga);
    QString SottoEspressione(const QString& testo);
    void bEseguiClick();

    QString& Risultato;
    int Lingua;
    CodificaLingua codifica_;
    bool accettato_ = false;
    std::array<QComboBox*, 5> cbVocaroTipo{};
    std::array<QComboBox*, 5> cbRapporto{};  // the first row has none
    std::array<QLineEdit*, 5> edVocaro{};
    QRadioButton* rbOrdine1 = nullptr;
    QRadioButton* rbOrdine2 = nullptr;
};
