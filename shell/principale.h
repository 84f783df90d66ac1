#pragma once

#include "app/contesto.h"
#include "app/servizifinestre.h"
#include "automation/script/motorescript.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/settings.h"
#include "shell/elencofontdesktop.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <vector>

class TEsecutoreScript;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QSessionManager;
class QToolBar;
class QToolButton;
class TNavigazione;
struct VoceMenu;

// Where the program runs: the install folder (read-only: lang/, data/, shipped translations), the
// user's data folder, the documents folder and the command line. The program takes them from its
// environment; tests give their own.
struct AmbientePrincipale {
    QString dirProgramma;                                    // ends with "/"
    QString dirUtente;                                       // ends with "/"
    QString dirDocumenti;                                    // "" when the desktop has none
    QString dirGuida = QStringLiteral(QUOREL_HELP_DIR "/");  // the compiled help files
    QStringList argomenti;                                   // without the program's own path

    static AmbientePrincipale DelProcesso();
};

// The program's MDI frame: it makes the application context the windows share and serves what
// they ask of the main window.
class TfPrincipale : public QMainWindow, public ServiziFinestre {
    Q_OBJECT

public:
    explicit TfPrincipale(const AmbientePrincipale& ambiente);
    ~TfPrincipale() override;

    // False when the start-up ended with a fatal message: the window must not be shown.
    bool AvvioRiuscito() const { return avvioRiuscito_; }

    void ImpostaTestiInterfaccia();

    ContestoApplicazione& Contesto() const { return *contesto_; }
    // The engine for the changes that last, which the shell's options and commands make.
    TTesto& MotoreModificabile() const { return contesto_->MotoreModificabile({}); }

    void MostraRisultati(const QString& titolo, std::string rtf) override;
    void ApriNota(const QString& collezione, const QString& chiave) override;
    void CercaEspressione(const QString& espressione, int traduzione) override;
    void ElencaBrani(const QString& brano, int traduzione) override;
    void ApriTraduzione(int traduzione, int libro, int capitolo, int versetto) override;
    bool MostraVersetti(const QString& riferimento) override;
    bool ApriImmagine(const QString& file) override;
    QString NomeCollezioneIpertesto() const override { return CollezioneIpertesto; }
    QString CartellaSalvare(bool script) const override;
    void CambiaCartellaSalvare(const QString& cartella) override;
    void ApriOpzioniFormato() override;
    void MostraGuida(int contestoGuida) override;

    // The component named as in the rest of the program: a command, a menu item or a submenu's item.
    QAction* Voce(const QString& nome) const;
    QMenu* Menu(const QString& nome) const;
    QToolButton* Pulsante(const QString& nome) const;
    QLabel* PannelloStato(int indice) const;

    platform::Settings& Registro() { return registro_; }

    // Fields shared with the other windows.
    QString DirProgramma;
    QString DirCD;
    QString DirSalvare;
    QString CollezionePredefinita;
    QString CollezioneIpertesto;
    QString LinguaDLL;
    QString LinguaDLLScelta;
    QStringList FileLingua;
    int Lingua = 0;
    int LinguaDiLibri = 0;
    int TipoGuida = 1;
    QString FiltroApri;  // the documents filter of the open dialog, as the file dialogs take it
    bool MenuNascosto = true;
    bool OrdineVisibile = true;
    bool SuggerimentoStato = true;
    bool CambioImmediato = true;
    int SitoCollegamento = 1;
    bool Collegato = false;
    QString ProxyHost;
    QString ProxyPorta;
    int StatoAttivazione = 0;
    int ContatoreAttivazione = 0;

    // Switches the interface to the language file `file` (a name of FileLingua) and gives every
    // caption of the main window its new text; false, with the old language kept, when the file
    // cannot be read.
    bool CambiaLingua(const QString& file);

    // Runs the script at `percorso`; false when another one is running or the file cannot be read.
    bool EseguiScript(const QString& percorso, TipoScript tipo);
    // The user's script folder (new scripts go there; the install folder's are listed too).
    QString CartellaScript() const;

    // The program's exit where nobody can answer (SIGTERM, SIGHUP): every window stores what it
    // holds without a question (a note goes into its collection; a document keeps what was last
    // saved), then the settings and the window places, as at exit; messages go to the error output.
    void EsciSenzaDomande();
    // The desktop session ends: the windows ask about their changes as at exit, and a Cancel there
    // cancels the logout; then the settings and window places are stored. Without a user to ask,
    // the same as EsciSenzaDomande, short of the end, which the session brings.
    void SalvaPerSessione(QSessionManager& sessione);

    // Adds a collection to the note menus.
    void AggiungiCollezioneMenu(const QString& nome);
    // Brings the collection's note picker to the front, or opens one.
    void ApriCollezione(const QString& nome);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building of the frame's components (principaleform.cpp).
    void CreaComponenti();
    void CreaMenu();
    void CreaBarre();
    void CreaBarraStato();
    void CollegaComandi();
    // The Help menu's and the Internet commands, and what of them runs at start (principaleaiuto.cpp).
    void CollegaComandiAiuto();
    // The help commands, once the help pages are known to be there.
    void CollegaGuida();
    // An item in the Help menu for every other help file of the help and CD folders.
    void CreaVociAltreGuide();
    // Opens the other help file `nome` from the first of those folders that holds it.
    void HelpAltriItemClick(const QString& nome);
    // Before the File menu opens: the items of the active window's kind (principalefile.cpp).
    void File1Click();
    void MostraVociFile(bool documento, bool stampa);
    void CollegaMenuFile();
    // The options dialog (principaleopzioni.cpp).
    void CollegaOpzioni();
    void AvviaAiutoEInternet();
    // Writes the diagnostic report to the user's documents folder (principalediagnostica.cpp).
    void HelpDebugLogClick();
    QMenu* NuovoSottomenu(QMenu* padre, const QString& nome, const QString& azione = {});
    // The submenu with its items, and theirs.
    QMenu* NuovoMenuPieno(QMenu* padre, const VoceMenu& voce);
    // The toolbar's buttons and separators in their order.
    void AggiungiPulsanti(QToolBar* barra);
    QToolButton* NuovoPulsante(QToolBar* barra, const QString& nome, const QString& azione, const QString& icona,
                               bool visibile = true);
    QComboBox* NuovaCombo(QToolBar* barra, const QString& nome, bool modificabile, int larghezza);
    QLabel* NuovaEtichetta(QToolBar* barra, const QString& nome);

    // At exit: every open window but the browse windows closes as the user would close it; false
    // when one stays open (principalechiusura.cpp).
    bool ChiudiFinestre();

    // Start-up steps (principale.cpp).
    bool CaricaLingua();
    void ImpostaGuida();
    void ImpostaCartelle();
    void LeggiImpostazioniInterfaccia();
    void ImpostaVisibilitaPulsanti();
    // The toolbar controls whose visibility the settings keep.
    bool PulsanteRegistrato(const QToolBar* barra, const QWidget* controllo) const;
    void NascondiLettura();
    void LeggiInputRecenti();
    void AvvioFallito(const QString& testo, const QString& titolo);

    // Engine, translations and book names at start (principaletraduzioni.cpp).
    bool CreaMotore();
    void LeggiFlagTraduzioni();
    void ApplicaNomiLibri();
    void ApplicaFormato();
    void CreaVociTraduzioni();
    // Lists in the translation menus those the context came to know after the start.
    void ElencaTraduzioniNuove();
    void RiscriviSuggerimentiTraduzioni();
    bool ScegliCorrente();
    void ScriviTraduzioni();

    // Folders and note collections at start (principalecollezioni.cpp).
    void ImpostaCollezioni();
    void ImpostaCartellaSalvare();
    void ImpostaPulsantiNota();
    QStringList CartelleCollezioni() const;
    // A browse window of the collection, or of all of them under interface text 318.
    void ApriFinestraCollezione(const QString& nome);

    // The script submenu, the script manager and the runner (principalescript.cpp).
    void CollegaScript();
    // True when a script is running: it is told to end, and the window closes once it has.
    bool AttendiScript();
    // The collections manager's command, and the note menus following the context's collections.
    void CollegaComandiCollezioni();
    void VociCollezione(const QString& nome);
    void TogliVociCollezione(const QString& nome);
    // The bookmarks drop-down, built again from the bookmark file.
    void CreaMenuSegnalibri();

    // Show, close and the settings written at exit (principalechiusura.cpp).
    void FormShow();
    void ScriviImpostazioni();
    // The steps of EsciSenzaDomande, taken again until nothing waits any more.
    void ProseguiUscita();
    // Ends what waits for the user or runs its work (a script, a menu, a modal window, the
    // progress window) as its Cancel would; true while something has still to unwind.
    bool FermaAttese();
    // Windows of their own, such as a print preview, go with the program.
    void ChiudiFinestreProprie();

    // Helpers of the texts (principaletesti.cpp).
    void ImpostaTesto(const QString& nome, int numero, int suggerimento);
    void ImpostaSuggerimentoPulsante(const QString& pulsante, int numero, const QString& voce);

    ElencoFontDesktop elencoFont_;
    platform::Settings registro_;
    platform::InterfaceTexts testi_;
    std::unique_ptr<ContestoApplicazione> contesto_;
    TNavigazione* navigazione_ = nullptr;
    TEsecutoreScript* esecutore_ = nullptr;
    bool chiudiDopoScript_ = false;
    AmbientePrincipale ambiente_;
    bool avvioRiuscito_ = false;
    bool mostrata_ = false;
    bool chiusa_ = false;
    bool uscitaInCorso_ = false;
    std::unique_ptr<platform::ScopedMessageSink> senzaDomande_;

    QMdiArea* area_ = nullptr;
    QHash<QString, QAction*> voci_;
    QHash<QString, QMenu*> menu_;
    QHash<QString, QAction*> controlliBarra_;  // toolbar control name -> its place on the toolbar
    std::vector<QLabel*> pannelli_;
    QToolBar* tbMenu_ = nullptr;
    QToolBar* tbPrincipale_ = nullptr;
    QToolBar* tbEdit_ = nullptr;
    QToolBar* tbNavig_ = nullptr;
    QToolBar* tbOrdine_ = nullptr;
    QToolBar* tbInfo_ = nullptr;
    QComboBox* cbInfo_ = nullptr;
    QComboBox* cbNavRiferimento_ = nullptr;
    QComboBox* cbNavEspressione_ = nullptr;
};
