#pragma once

#include "app/finstandard.h"

#include <QPointer>

#include "platform/ui/codificalingua.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class ContestoApplicazione;
class TfRicercare;

// The word and root chooser: the current translation's words and roots, one page at a time over
// the whole lexicon, and the words of the chosen root; the chosen entry goes into the expression
// of the search dialog that opened it, at its caret. It closes with that dialog.
class TfScegliereVocaro : public TfFinStandard {
    Q_OBJECT
public:
    TfScegliereVocaro(ContestoApplicazione& contesto, TfRicercare& ricerca);

    // Refills and relabels the lists; `motivo`: 0 the word page moved, 1 the root page moved,
    // 3 the first filling (-3 without roots), 4 a word chosen, 5 a root chosen, 2 a word of the
    // root chosen.
    void AggiornaListe(int motivo);

private:
    void sbVocaroChange(int posizione);
    void sbRadChange(int posizione);
    void CercaDigitato(int tipo);
    void lbVocaroClick();
    void lbRadClick();
    void lbPRClick();
    void Inserisci(QListWidget* lista);
    void InserisciNellaRicerca(const QString& parola);

    ContestoApplicazione& contesto_;
    QPointer<TfRicercare> ricerca_;
    CodificaLingua codifica_;
    int RighePagina = 8;
    int VoceCorrente = 1;
    int PrimaVoce = 1;
    int RadiceCorrente = 1;
    int PrimaRadice = 1;
    int nParole_ = 0;
    int nRadici_ = 0;
    bool InAggiornamento = false;

    QLineEdit* edVocaro = nullptr;
    QListWidget* lbVocaro = nullptr;
    QScrollBar* sbVocaro = nullptr;
    QLabel* labNVVocaro = nullptr;
    QLabel* labRadDiVocaro = nullptr;
    QLineEdit* edRad = nullptr;
    QListWidget* lbRad = nullptr;
    QScrollBar* sbRad = nullptr;
    QLabel* labNVRad = nullptr;
    QLabel* labNPR = nullptr;
    QLineEdit* edPR = nullptr;
    QListWidget* lbPR = nullptr;
    QLabel* labNVPR = nullptr;
};

// Brings the chooser of `ricerca` to the front, or opens one.
TfScegliereVocaro& ApriScegliereVocaro(ContestoApplicazione& contesto, TfRicercare& ricerca);
