#pragma once

#include <QList>

#include <string>

#include "app/finstandard.h"
#include "engine/espressione.h"
#include "platform/ui/codificalingua.h"
#include "views/gruppiutente.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class ContestoApplicazione;
class TTesto;

// The search dialog: an expression searched over a book group or a passage of the current
// translation; the result opens through the results service.
class TfRicercare : public TfFinStandard {
    Q_OBJECT
public:
    explicit TfRicercare(ContestoApplicazione& contesto, QWidget* owner = nullptr);

    // Where the word chooser inserts its word in the expression.
    int GetPosizioneCursore() const;
    QString Espressione() const;
    // A new expression with the caret at `cursore`, as the word chooser leaves it.
    void ImpostaEspressione(const QString& testo, int cursore);
    // How the expression's words are shown and read: the script of the current translation.
    const CodificaLingua& Codifica() const { return codifica_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void bEseguiClick();
    void rbVersettiClick();
    void butAutoRifClick();
    void butAutoCompClick();
    void CaricaGruppi();
    // The range text of the chosen group or passage; fixes up the group for a missing testament.
    std::string Ambito(TTesto& testo);
    void MostraStato(const EsitoRicerca& stato);
    void CreaMenuOperatori();
    // The operator of popup item `voce` (0 to 8) in the translation's script; "" where it has none.
    std::string Operatore(int voce) const;

    ContestoApplicazione& contesto_;
    QList<GruppoUtente> gruppi_;
    QRadioButton* rbVersetti1 = nullptr;
    QRadioButton* rbVersetti2 = nullptr;
    QComboBox* cbGruppi = nullptr;
    QLineEdit* edAltroBrano = nullptr;
    QCheckBox* cbMMV = nullptr;
    QComboBox* cbFrase = nullptr;
    int PosizioneCursore = 0;
    int lingua_ = 0;
    CodificaLingua codifica_{0};
    QMenu* pmEspRic = nullptr;
};

// Brings the open search dialog to the front, or opens one.
TfRicercare& ApriRicercare(ContestoApplicazione& contesto);
// Connects the command that opens the search dialog.
void CollegaRicercare(ContestoApplicazione& contesto);
