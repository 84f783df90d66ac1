#pragma once

#include "app/cronologia.h"
#include "app/flagtenuto.h"
#include "app/registrocomandi.h"
#include "app/servizifinestre.h"
#include "app/tipofinestra.h"
#include "engine/sessione.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <vector>

class QMdiArea;
class TElencoFont;
class TfProgresso;
class TNota;
class TSchemi;
class TTesto;
namespace platform {
class Settings;
}

// What every window of the program may use, made by the shell and handed to each window when it
// is made: the text engine and the note collections, the translations, the settings, the history,
// the appearance schemes, the MDI area and its windows, the busy gate, the progress window, the
// command registry and the services of the main window. Interface texts are read with
// TestoInterfaccia.
class ContestoApplicazione : public QObject {
    Q_OBJECT

public:
    explicit ContestoApplicazione(platform::Settings& impostazioni);
    ~ContestoApplicazione() override;

    platform::Settings& Impostazioni() const { return impostazioni_; }

    // The engine reads the collections: they are handed over together and go after it.
    void ImpostaMotore(std::unique_ptr<TNota> nota, std::unique_ptr<TTesto> testo);
    bool HaMotore() const { return testo_ != nullptr; }
    // The engine as the windows see it: read-only. Work on another translation or with other
    // options goes through a session (Sessione), which puts both back.
    const TTesto& Testo() const { return *testo_; }
    // Who may take the engine for the changes that last: the main window (the options, the book
    // names and their language, the server's translations) and the script host's bound object,
    // whose changes hold for the user's windows. No window can make one.
    class PermessoMotore {
        PermessoMotore() = default;
        friend class TfPrincipale;
        friend class OggettoQuorelTesto;
        friend struct PermessoMotoreProva;  // the tests' own set-up
    };
    TTesto& MotoreModificabile(PermessoMotore) const { return *testo_; }
    TNota& Nota() const { return *nota_; }

    // Where the engine was made, so that an engine of another's own can be made on the same
    // folders (an automation client's).
    struct CartelleMotore {
        std::filesystem::path installazione;
        std::vector<std::filesystem::path> traduzioni;
        const TElencoFont* font = nullptr;
    };
    const CartelleMotore& OrigineMotore() const { return origineMotore_; }
    void ImpostaOrigineMotore(CartelleMotore origine) { origineMotore_ = std::move(origine); }

    // The translations by the names the windows show; a window's translation is an index here.
    const QStringList& Traduzioni() const { return traduzioni_; }
    void ImpostaTraduzioni(const QStringList& nomi);
    // Lists translations that came after the start (an import, the online ones after Connect): the indices of the
    // listed ones, the current one and their flags stay.
    void AggiungiTraduzioni(const QStringList& nomi);
    // One flag word per translation (FlagTraduzione).
    std::vector<int>& FlagTraduzioni() { return flagTraduzioni_; }
    const std::vector<int>& FlagTraduzioni() const { return flagTraduzioni_; }
    int TraduzioneCorrente() const { return traduzioneCorrente_; }
    // The one way the current translation changes for good (the status bar's choice, the start);
    // `collezione`, when not empty, becomes the notes' collection. False when it cannot be opened:
    // the current one stays.
    bool RendiCorrente(int traduzione, const QString& collezione = {});
    // Work on translation `traduzione` without changing the current one: the session switches and
    // restores (also the output options). Not Aperta() for an index out of the list.
    SessioneMotore Sessione(int traduzione) const;
    // Work on the current translation that may change the translation or the options on the way:
    // the session puts both back.
    SessioneMotore Sessione() const { return SessioneMotore(*testo_); }
    // Lists the translations of the data folders in `cartella` (an import's output) after the
    // others.
    void CercaTraduzioni(const std::filesystem::path& cartella);

    TCronologia& Cronologia() { return cronologia_; }

    // The note collections the program knows, found on disk or opened, in the order of the menus.
    const QStringList& Collezioni() const { return collezioni_; }
    // A name already listed is not listed again.
    void AggiungiCollezione(const QString& nome);
    // A collection that is gone (deleted, renamed): it leaves the list, and the default when it was.
    void RimuoviCollezione(const QString& nome);
    // A collection renamed on disk: the new name is listed and becomes the default, the old one
    // leaves, and whoever keeps the old name (the hypertext collection) hears of the new one.
    void RinominaCollezione(const QString& vecchio, const QString& nuovo);
    // The collection the note buttons act on; "" for none.
    const QString& CollezionePredefinita() const { return collezionePredefinita_; }
    void ImpostaCollezionePredefinita(const QString& nome);

    // The install folder (read-only data) and the user's data folder (the program's own files, new
    // collections), each ending with "/"; "" until the shell has set them.
    const QString& CartellaProgramma() const { return cartellaProgramma_; }
    const QString& CartellaUtente() const { return cartellaUtente_; }
    void ImpostaCartelle(const QString& programma, const QString& utente);

    // Nullptr until the shell has read them.
    const TSchemi* Schemi() const { return schemi_.get(); }
    TSchemi* Schemi() { return schemi_.get(); }
    void ImpostaSchemi(std::unique_ptr<TSchemi> schemi);

    const QFont& FontInterfaccia() const { return fontInterfaccia_; }
    void ImpostaFontInterfaccia(const QFont& font) { fontInterfaccia_ = font; }

    // The gate that lets one browse window render at a time.
    bool Occupato() const { return occupato_; }
    [[nodiscard]] FlagTenuto TieniOccupato() { return FlagTenuto(occupato_); }
    void ImpostaOccupato(bool occupato) { occupato_ = occupato; }

    // The program ends where nobody can answer (a signal, a session that ends): the windows store
    // what they hold without asking.
    bool SenzaDomande() const { return senzaDomande_; }
    void ImpostaSenzaDomande() { senzaDomande_ = true; }

    TfProgresso* Progresso() const { return progresso_; }
    void ImpostaProgresso(TfProgresso* progresso) { progresso_ = progresso; }

    // True from the Cancel of a request to the server until the program is idle again: the piece
    // of work that asked (a window's move) keeps what it showed before.
    bool RichiestaAnnullata() const { return richiestaAnnullata_; }
    void ImpostaRichiestaAnnullata(bool annullata) { richiestaAnnullata_ = annullata; }

    RegistroComandi& Comandi() { return comandi_; }
    const RegistroComandi& Comandi() const { return comandi_; }

    ServiziFinestre& Servizi() const { return *servizi_; }
    void ImpostaServizi(ServiziFinestre* servizi);

    // The MDI area; nullptr for windows made outside the main window (tests).
    QMdiArea* Area() const;
    void ImpostaArea(QMdiArea* area);
    // The MDI children of a kind, from the bottom of the stacking order to the top.
    QList<QWidget*> Finestre(TipoFinestra tipo) const;
    // The active MDI child; the one on top while the focus is outside the area (on a toolbar).
    QWidget* FinestraAttiva() const;
    // Puts `finestra` into the MDI area (or shows it alone without one) and activates it. When the
    // window goes, so does its frame. A valid `iniziale` is the frame's first size, as far as the
    // area allows.
    void MostraInArea(QWidget& finestra, const QSize& minimo, const QSize& iniziale = {}) const;

signals:
    void TraduzioniCambiate();
    void TraduzioneCorrenteCambiata(int traduzione);
    void CollezioniCambiate();
    void CollezioneAggiunta(const QString& nome);
    void CollezioneRimossa(const QString& nome);
    void CollezioneRinominata(const QString& vecchio, const QString& nuovo);
    void CollezionePredefinitaCambiata(const QString& nome);
    // A note was written or deleted (the key of collection `collezione`): the windows that show it
    // read it again.
    void NotaCambiata(const QString& collezione, const QString& chiave);

private:
    platform::Settings& impostazioni_;
    std::unique_ptr<TNota> nota_;
    std::unique_ptr<TTesto> testo_;
    CartelleMotore origineMotore_;
    QStringList traduzioni_;
    std::vector<int> flagTraduzioni_;
    int traduzioneCorrente_ = -1;
    TCronologia cronologia_;
    QStringList collezioni_;
    QString collezionePredefinita_;
    QString cartellaProgramma_;
    QString cartellaUtente_;
    std::unique_ptr<TSchemi> schemi_;
    QFont fontInterfaccia_;
    bool occupato_ = false;
    bool senzaDomande_ = false;
    TfProgresso* progresso_ = nullptr;
    bool richiestaAnnullata_ = false;
    RegistroComandi comandi_;
    ServiziFinestre* servizi_;
    QPointer<QMdiArea> area_;
};
