#pragma once

#include "app/finstandard.h"

#include <QString>
#include <QStringList>

class ContestoApplicazione;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

// The create-a-key tool: the words key or the roots key of a set of verses of the current
// translation, opened as a results document. The common words it may leave out are the user's
// list, kept in the settings.
class TfCreare : public TfFinStandard {
    Q_OBJECT

public:
    // `cartellaProgramma` may hold the list of common words in its old file, "radcomun.dat": it
    // is moved into the settings.
    explicit TfCreare(ContestoApplicazione& contesto, const QString& cartellaProgramma = {}, QWidget* owner = nullptr);

    // The common-word list as stored: the settings, or the built-in list when none was ever stored.
    static QStringList ParoleComuni(const ContestoApplicazione& contesto);

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void bEseguiClick();
    void SalvaParoleComuni();

    ContestoApplicazione& contesto_;
    QComboBox* cbVersetti = nullptr;
    QCheckBox* cbIper = nullptr;
    QCheckBox* cbNRC = nullptr;
    QLabel* etiParole = nullptr;
    QLabel* etiRadici = nullptr;
    QRadioButton* rbParole = nullptr;
    QRadioButton* rbRadici = nullptr;
    QPlainTextEdit* memRadComun = nullptr;
};

// Brings the open create-a-key tool to the front, or opens one.
TfCreare& ApriCreare(ContestoApplicazione& contesto, const QString& cartellaProgramma);
// Connects the command that opens the create-a-key tool.
void CollegaCreare(ContestoApplicazione& contesto, const QString& cartellaProgramma);
