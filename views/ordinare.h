#pragma once

#include "app/finstandard.h"

#include <QList>
#include <QPointer>

#include <string>
#include <vector>

class ContestoApplicazione;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The sort-a-key tool: a key read from a file or from an open document, its entries that occur at
// least a given number of times sorted by that number, opened as a results document. The tool
// closes after a sort; a missing source is reported and the tool stays, with nothing opened.
class TfOrdinare : public TfFinStandard {
    Q_OBJECT

public:
    explicit TfOrdinare(ContestoApplicazione& contesto, QWidget* owner = nullptr);

    // The plain-text lines of a key document (RTF or not), in the engine's coding.
    static std::vector<std::string> RigheDi(const std::string& documento);
    // The lines of a text, ended by LF or CR LF.
    static std::vector<std::string> RigheTesto(const std::string& testo);

private:
    void bEseguiClick();
    void butSfogliaClick();
    void rbSchermoClick();
    void AggiornaControlli();
    // False, after the warning, when the source is missing.
    bool LeggiRighe(std::vector<std::string>& righe);

    ContestoApplicazione& contesto_;
    bool DaFile = true;
    QList<QPointer<QWidget>> documenti_;  // the open documents, as listed
    QRadioButton* rbFile = nullptr;
    QRadioButton* rbSchermo = nullptr;
    QLineEdit* edFile = nullptr;
    QPushButton* butSfoglia = nullptr;
    QListWidget* lbSchermo = nullptr;
    QSpinBox* edNMV = nullptr;
};

// Brings the open sort-a-key tool to the front, or opens one.
TfOrdinare& ApriOrdinare(ContestoApplicazione& contesto);
// Connects the command that opens the sort-a-key tool.
void CollegaOrdinare(ContestoApplicazione& contesto);
