#pragma once

#include "app/finstandard.h"

#include <QString>

#include <filesystem>

class ContestoApplicazione;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
struct EsitoImportazione;

// The import window: a folder of plain-text book files (mode 1) or one OSIS
// file (mode 2) becomes a translation. It remembers its answers, runs the
// import under the progress window, shows the report as a result document and
// makes the new translation available at once.
class TfImportaQuorel : public TfFinStandard {
    Q_OBJECT

public:
    // `cartellaDati`: the user's folder of translations, where a new one goes by
    // default.
    TfImportaQuorel(ContestoApplicazione& contesto, int modo, const QString& cartellaDati, QWidget* owner = nullptr);

    // The language code of each item of the language list, in order.
    static int CodiceVoce(int voce);
    static int VoceCodice(int codice);

private:
    void pulDirInputClick();
    void pulDirOutputClick();
    void edDirInputChange();
    // Until the user changes the output folder, it follows the input: another input is another
    // translation, which needs a folder of its own.
    void SeguiIngresso();
    void bEseguiClick();
    // Whether a translation written into the folder `cartella` is found at the program's next start:
    // a folder named "Dati..." in the user's folder of translations.
    bool CartellaCercata(const QString& cartella) const;
    // The folder a translation from `ingresso` goes to by default: a folder of its own among the
    // user's translations; "" with no input.
    QString UscitaPredefinita(const QString& ingresso) const;
    bool ConfermaSostituzione(const std::filesystem::path& uscita) const;
    EsitoImportazione Esegui(const std::filesystem::path& ingresso, const std::filesystem::path& uscita);
    void RegistraTraduzione(const std::filesystem::path& uscita);

    ContestoApplicazione& contesto_;
    int Modo;
    QString cartellaDati_;
    // The output folder the window offered, until the user changes it.
    QString offerta_;
    QLabel* etiDirInput = nullptr;
    QLineEdit* edDirInput = nullptr;
    QToolButton* pulDirInput = nullptr;
    QLabel* etiVersioneNome = nullptr;
    QLineEdit* edVersioneNome = nullptr;
    QLabel* etiLingua = nullptr;
    QComboBox* cbLingua = nullptr;
    QLabel* etiDirOutput = nullptr;
    QLineEdit* edDirOutput = nullptr;
    QToolButton* pulDirOutput = nullptr;
};

// Connects the two import commands of the File menu (plain text, OSIS) to the
// import window.
void CollegaImportazione(ContestoApplicazione& contesto, const QString& cartellaDati, QWidget* owner);
