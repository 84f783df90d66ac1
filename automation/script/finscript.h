#pragma once

#include "app/finstandard.h"
#include "automation/script/cartellascript.h"

#include <functional>

class ContestoApplicazione;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The script manager: the user's scripts (and the installed ones) with the description each gives
// of itself; new scripts from the templates, written into the user's script folder; edit, delete
// and run. The list is read when the window is made.
class TfScript : public TfFinStandard {
    Q_OBJECT

public:
    // `esegui` runs a script (the program's script runner).
    TfScript(ContestoApplicazione& contesto, const QString& cartellaUtente, const QString& cartellaInstallata,
             std::function<void(const VoceScript&)> esegui, QWidget* owner = nullptr);

    const QList<VoceScript>& Voci() const { return voci_; }

private:
    void lbScriptClick();
    void butNuovoClick();
    void butModificaClick();
    void butCancellaClick();
    void butEseguiClick();
    // The selected entry; nullptr for none.
    const VoceScript* Scelta() const;

    ContestoApplicazione& contesto_;
    QString cartellaUtente_;
    std::function<void(const VoceScript&)> esegui_;
    QList<VoceScript> voci_;

    QListWidget* lbScript;
    QLabel* etiDescrizione;
    QPlainTextEdit* memDescrizione;
    QPushButton* butNuovo;
    QPushButton* butModifica;
    QPushButton* butCancella;
    QPushButton* butEsegui;
};

// Brings the open script manager to the front, or opens one.
TfScript& ApriGestioneScript(ContestoApplicazione& contesto, const QString& cartellaUtente,
                             const QString& cartellaInstallata, const std::function<void(const VoceScript&)>& esegui);
// Connects the command that opens the script manager.
void CollegaGestioneScript(ContestoApplicazione& contesto, const QString& cartellaUtente,
                           const QString& cartellaInstallata, const std::function<void(const VoceScript&)>& esegui);
