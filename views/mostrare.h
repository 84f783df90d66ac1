#pragma once

#include "app/finstandard.h"

class ContestoApplicazione;
class QComboBox;

// The show-verses tool: a list of references shown, as one results document, in every
// translation marked for it, followed by the notes on them when the display options ask for notes.
class TfMostrare : public TfFinStandard {
    Q_OBJECT

public:
    explicit TfMostrare(ContestoApplicazione& contesto, QWidget* owner = nullptr);

    // Builds and opens the document; true when some marked translation read the references.
    // With `avvisa` a reference that none reads is reported. The current translation and the
    // output options are those of before when it returns.
    static bool MostraVersetti(ContestoApplicazione& contesto, const QString& riferimento, bool avvisa);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // MostraVersetti's work; throws ERisorseEsaurite for more text than an editor window holds.
    static bool MostraDocumento(ContestoApplicazione& contesto, const QString& riferimento, bool avvisa);
    void bEseguiClick();

    ContestoApplicazione& contesto_;
    QComboBox* cbVersetti = nullptr;
};

// Brings the open show-verses tool to the front, or opens one.
TfMostrare& ApriMostrare(ContestoApplicazione& contesto);
// Connects the command that opens the show-verses tool.
void CollegaMostrare(ContestoApplicazione& contesto);
