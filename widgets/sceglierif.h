#pragma once

#include "app/finstandard.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
class ContestoApplicazione;
class TTesto;

// The reference picker: the user points at a verse, a set of whole books or a passage instead of
// typing it, and gets it back as reference text in the style of the output options. The caller
// makes it, runs Esegui and reads its string: the string changes only on OK.
class TfScegliereRif : public TfFinStandard {
    Q_OBJECT
public:
    enum Modo { Versetto = 1, Libri = 2, Brano = 3 };

    // `traduzione` is an index of the context's translations; -1 the current one. The book names
    // and chapters are read from it here, the verses of a chapter when it is first shown; each
    // count is asked once.
    TfScegliereRif(ContestoApplicazione& contesto, QString& risultato, int modo, int traduzione,
                   QWidget* owner = nullptr);

    // Runs the picker modally; true when it closed with OK. False at once when the reading of the
    // books was stopped on the progress window.
    bool Esegui();

private:
    // One column of book, chapter and verse: the first verse, and in a passage the last one.
    struct Colonna {
        QListWidget* lbLibri = nullptr;
        QLineEdit* edCap = nullptr;
        QSlider* tbCap = nullptr;
        QLineEdit* edVers = nullptr;
        QSlider* tbVers = nullptr;
    };
    struct Libro {
        QString nome;
        std::vector<int> versetti;  // verses of each chapter; -1 until asked
    };

    void LeggiLibri(int traduzione);
    // Runs `passi` steps that ask the translation for counts. An online translation asks its
    // server for each, which takes long: the progress window then shows and its Close stops the
    // work. False when stopped, or when the translation cannot be opened.
    bool Conta(int passi, const std::function<void(TTesto& testo, int passo)>& passo);
    // Asks the counts of verses of the book's chapters not yet known, `capitolo` alone or all (0).
    bool ContaVersetti(int riga, int capitolo);
    QWidget* NuovaColonna(Colonna& c, const QString& titolo, bool secondo);
    void CostruisciAlbero();
    void CostruisciLibri();
    int nCapitoli(int riga) const;
    int nVersetti(int riga, int capitolo);
    int RigaLibro(int lato) const;

    void lbLibriClick(int lato);
    void tbCapChange(int lato);
    void tbVersChange(int lato);
    void edCapChange(int lato);
    void edVersChange(int lato);
    void tvRifExpanding(QTreeWidgetItem* nodo);
    void tvRifClick(QTreeWidgetItem* nodo);
    void MostraVersetto(int libro, int capitolo, int versetto);

    void SetItem(QListWidget* lista, int riga);
    void SetButtons();
    void pulIncClick();
    void pulEscClick();
    void pulIncTuttiClick();
    void pulEscTuttiClick();
    void pmGClick(int gruppo);

    QString RiferimentoColonna(const Colonna& c) const;
    void bEseguiClick();

    ContestoApplicazione& contesto_;
    QString& Risultato;
    int modo_;
    int traduzione_ = -1;       // the context's index of the translation the counts come from
    std::vector<Libro> libri_;  // the listed books, first to last
    int primo_ = 1;             // book position of the first row
    int nLibri_ = 0;
    int rifTipo_ = 1;
    bool accettato_ = false;
    bool annullato_ = false;  // Close on the progress window while the picker read its books
    bool BloccoCapitolo = false;
    bool BloccoVersetto = false;
    bool BloccoAlbero = false;

    std::array<Colonna, 2> colonne_;
    QTreeWidget* tvRif = nullptr;
    QListWidget* lbDa = nullptr;
    QListWidget* lbA = nullptr;
    QPushButton* pulInc = nullptr;
    QPushButton* pulIncTutti = nullptr;
    QPushButton* pulEsc = nullptr;
    QPushButton* pulEscTutti = nullptr;
};
