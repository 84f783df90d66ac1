#pragma once

#include "app/finstandard.h"
#include "engine/formato.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class TfPrincipale;
namespace platform {
class RichTextView;
}

// The options dialog: a tree of categories and one page per category (display format with its
// live example, text layout, references, word styles and font, results and saving; translations
// and note collections, book names, interface, menus and toolbars, Internet). Nothing changes
// before OK but the reference style and the recognised abbreviations of a built-in book-name set,
// which Close puts back; OK applies everything in a fixed order and renders the browse windows
// again. Mode 2 (the Format buttons of the search tools) opens on the example page.
class TfOpzioni : public TfFinStandard {
    Q_OBJECT

public:
    TfOpzioni(TfPrincipale& principale, int modo);

    // The example's reference: the book name, chapter 1, verses 1-5, punctuated as reference
    // style `rifTipo` (1 colon, 2 comma, 3 citation) writes them.
    static QString RiferimentoEsempio(const QString& libro, int rifTipo);

    // The page shown, 1 to 10.
    int Scheda = 1;
    void MostraScheda(int scheda);
    void AggiornaEsempio();
    // Loads the built-in book names of a language (a name as the language list shows it) into the
    // grid; their recognised abbreviations act at once.
    void NomiLibriPredefiniti(const QString& lingua);

    void bEseguiClick();
    void bChiudiClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Pages 1 to 5 (opzionipagine.cpp) and 6 to 10 (opzionipagine2.cpp): built, filled, applied.
    QWidget* PaginaEsempio();
    QWidget* PaginaTesto();
    QWidget* PaginaRiferimenti();
    QWidget* PaginaParole();
    QWidget* PaginaRisultati();
    QWidget* PaginaTraduzioni();
    QWidget* PaginaLibri();
    QWidget* PaginaInterfaccia();
    QWidget* PaginaMenu();
    QWidget* PaginaInternet();
    void ApplicaFormato();
    void ApplicaRisultati();
    void ApplicaInterfaccia();
    void ApplicaTraduzioni();
    void ApplicaLingua();
    void ApplicaLibri();
    void RipristinaAbbreviazioni();
    void cbRifClick();
    void pulDirSalvareClick();
    void pulMenuReimpostaClick();
    int TraduzioneScelta() const;

    TfPrincipale& principale_;
    int Modo;
    TStile StileRiferimenti;
    QStringList AbbreviazioniOriginali;
    QString LinguaDLLIniziale;
    int LinguaDiLibriIniziale = 0;
    int TraduzioneIniziale = -1;
    QList<int> traduzioniElencate_;
    bool applicate_ = false;  // OK ran  // the context's index of each item of the two lists

    QTreeWidget* tvCategorie = nullptr;
    QStackedWidget* pagine_ = nullptr;

    platform::RichTextView* reEsempio = nullptr;
    QCheckBox* cbTitolo = nullptr;
    QButtonGroup* rgTesto = nullptr;
    QButtonGroup* rgNote = nullptr;
    QCheckBox* cbTestoTit = nullptr;
    QCheckBox* cbFineRiga = nullptr;
    QButtonGroup* rgRifTipo = nullptr;
    QButtonGroup* rgRifForm = nullptr;
    QButtonGroup* rgRifPosto = nullptr;
    QCheckBox* cbRifApice = nullptr;
    QCheckBox* cbContesto = nullptr;
    QCheckBox* cbParole[9] = {};  // searched, special, references: bold, italic, underline
    QFontComboBox* cbFontNome = nullptr;
    QComboBox* cbFontAlt = nullptr;
    QButtonGroup* rgFinRisultati = nullptr;
    QCheckBox* cbConferma = nullptr;
    QLabel* etiDirSalvare = nullptr;

    QListWidget* lbTradRic = nullptr;
    QListWidget* clbTradVis = nullptr;
    QCheckBox* cbEbraicoVocali = nullptr;
    QComboBox* cbNotePredef = nullptr;
    QComboBox* cbNoteIper = nullptr;
    QTableWidget* sgLibri = nullptr;
    QComboBox* cbLingua = nullptr;
    QComboBox* cbSchema = nullptr;
    QComboBox* cbGuida = nullptr;
    QCheckBox* cbSugg = nullptr;
    QCheckBox* cbSuggIper = nullptr;
    QComboBox* cbMenuAnim = nullptr;
    QCheckBox* cbMenuNascosto = nullptr;
    QCheckBox* cbBStrumP = nullptr;
    QCheckBox* cbBStrumF = nullptr;
    QCheckBox* cbBStrumO = nullptr;
    QCheckBox* cbBStrumI = nullptr;
    QCheckBox* cbBStrumSfondo = nullptr;
    QCheckBox* cbMostraStiliFont = nullptr;
    QCheckBox* cbBStato = nullptr;
    QGroupBox* gbSito = nullptr;
    QButtonGroup* rgSito = nullptr;
    QLineEdit* edProxyHost = nullptr;
    QLineEdit* edProxyPorta = nullptr;
};

// Shows the options dialog modally over the main window (mode 1 from the View menu, 2 from the
// Format buttons).
TfOpzioni* ApriOpzioni(TfPrincipale& principale, int modo);
