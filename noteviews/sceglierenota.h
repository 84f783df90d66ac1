#pragma once

#include "app/finestracollezione.h"
#include "app/finstandard.h"
#include "engine/sessione.h"
#include "platform/ui/codificalingua.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class ContestoApplicazione;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The note picker of one collection: its notes reached by verse, by title, through the ordered
// index (which the user also edits here) and by the words of the word index. Notes open in
// editor windows; one picker per collection.
class TfScegliereNota : public TfFinStandard, public FinestraCollezione {
    Q_OBJECT

public:
    TfScegliereNota(ContestoApplicazione& contesto, const QString& collezione, QWidget* owner = nullptr);

    // The caption pickers are found by: interface text 9000 and the collection's name.
    static QString Titolo(const QString& collezione);
    const QString& Collezione() const override { return collezione_; }

    // Fills the verse, title and ordered-index tabs from the collection.
    void RiempiListe();
    // Opens the note of the active tab's choice.
    void bEseguiClick();
    void bCancellaClick();
    // The reference picker for one verse of the reference translation; its verse goes into the
    // verse box. Does nothing while no translation is complete.
    void bAutoClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreaSchede();
    void pcSNChange();
    // Builds the word index when it is not current, under a panel that offers Stop; true once it
    // is current. A rebuild that fails is told.
    bool IndiceAggiornato();
    std::unique_ptr<QFrame> PannelloIndice();
    void ScegliTraduzioneRiferimento();
    // A session on the reference translation.
    SessioneMotore SessioneRiferimento() const;
    void EspandiLibro(QTreeWidgetItem* libro);
    void edTitoloChange();
    void CercaParole();
    void MostraNoteTrovate(const std::vector<std::string>& titoli, const std::vector<int>& versetti);
    void MenuOrdinato(int tag);
    void CaricaOrdinato(const std::vector<std::string>& righe);
    QString TestoOrdinato() const;
    // Opens `chiave`; a reference still to be converted starts with the byte 0x01.
    void ApriNotaScelta(const QString& chiave);
    // The key of a reference typed or chosen; "" when no translation converts it.
    QString ChiaveDi(const QString& riferimento);
    bool NotaConTesto(const QString& chiave);
    // A title that reads as a number 0 or greater cannot be a title; false after the warning.
    bool TitoloAccettabile(const QString& titolo);
    QString Riferimento(int chiave, bool abbreviato) const;
    // A verse of the tree as the reference translation names it.
    QString RiferimentoAlbero(int chiave) const;

    ContestoApplicazione& contesto_;
    QString collezione_;
    std::string nome_;  // the collection's name as the store has it
    bool online_;
    // How the titles are shown and read: Windows-1252, or the Greek font's letters.
    CodificaLingua titoli_{0};
    std::vector<std::string> chiavi_;
    std::vector<bool> libriEspansi_;
    // The context's translation the verse tree and the reference picker read, so that every book
    // can be reached: -1 the current one (complete, or no translation is).
    int traduzioneRiferimento_ = -1;
    int primoRiferimento_ = 0;
    bool alberoUltimo_ = true;
    bool digitando_ = false;

    QTabWidget* pcSN;
    QLineEdit* edVersetto;
    QToolButton* bAuto;
    QListWidget* lbRiferimento;
    QTreeWidget* tvRiferimento;
    QLineEdit* edTitolo;
    QListWidget* lbTitoli;
    QComboBox* cbIndice;
    QTreeWidget* tvOrdinato;
    QMenu* pmTVOrd;
    QLineEdit* edRicParole;
    QListWidget* lbRicParole;
    QListWidget* lbRicTitoli;
    QPushButton* bCancella;
    QTimer timRicParole;
};

// Brings the open note picker of `collezione` to the front, or opens one.
TfScegliereNota& ApriScegliereNota(ContestoApplicazione& contesto, const QString& collezione);
