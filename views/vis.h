#pragma once

#include "app/ipertesto.h"
#include "app/registrocomandi.h"
#include "engine/sessione.h"

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class ContestoApplicazione;
class QCheckBox;
class QMenu;
class QPushButton;
class QTextDocument;
namespace platform {
class RichTextView;
}

// The MDI child in which the user reads: the text, the position (book number, chapter, verse), the
// synchronise box, the history entries, the status timer that renders the window the first time,
// and the memory of the top two lines. VaiA is the one way the rest of the program moves it. While
// active it takes Copy, Print and Jump from the main window's commands; Select all is the editor's.
class TfVis : public QWidget, public DestinatarioComandi {
    Q_OBJECT

public:
    // A remembered top line that is not there.
    static inline const QString kNessunaRiga = QStringLiteral("xyzqjv");

    explicit TfVis(ContestoApplicazione& contesto, QWidget* owner = nullptr);
    ~TfVis() override;

    void VaiA(int libro, int capitolo, int versetto, bool interattivo);
    // Makes a place read from outside (the settings, a caller) one the window's translation holds:
    // a book it does not hold gives the start of the first book it does, a chapter or a verse out
    // of range the nearest one. An online translation is not asked: its chapters and verses stay
    // within a byte.
    void PostoEsistente(int& libro, int& capitolo, int& versetto) const;
    void ImpostaPosizione(int libro, int capitolo, int versetto, bool interattivo);
    void GetPosizione(int& libro, int& capitolo, int& versetto) const;
    // The verse shown at the top, which scrolling by lines moves away from the position; what is
    // stored for the next start, so that the window comes back there and its caption names it.
    virtual void GetPosizioneCima(int& libro, int& capitolo, int& versetto) const;
    void SetSinc(bool sinc);
    bool GetSinc() const;
    void AggiungiCronologia();
    void GetRigheCima(QString& riga0, QString& riga1) const;
    void RipristinaRighe(const QString& riga0, const QString& riga1);
    void TrovaRighe(const QString& riga0, const QString& riga1, int offset);
    void BloccaAggiornamento(bool blocca);
    // Work on the engine in the window's translation; the current one comes back when it ends.
    SessioneMotore Sessione() const;

    // The update lock held for the life of the object.
    class Blocco {
    public:
        explicit Blocco(TfVis& vis) : vis_(vis) { vis_.BloccaAggiornamento(true); }
        ~Blocco() { vis_.BloccaAggiornamento(false); }
        Blocco(const Blocco&) = delete;
        Blocco& operator=(const Blocco&) = delete;

    private:
        TfVis& vis_;
    };

    // The window's translation index; -1 for a collection window.
    int Traduzione() const { return traduzione; }
    const QString& Titolo() const { return titolo; }
    // True once the first render has run.
    bool Mostrata() const { return timStato.interval() != kPrimoIntervallo; }
    platform::RichTextView* Controllo() const;

    // The browse windows among the main window's MDI children, from the bottom of the stacking
    // order to the top; the one of an MDI child or none.
    static QList<TfVis*> Finestre(const ContestoApplicazione& contesto);
    static TfVis* DiFinestra(QWidget* finestra);
    // Prints the selected text under the window's name, after the print dialog.
    void StampaSelezione();
    // The selection as a document of its own, titled with the window's name.
    std::unique_ptr<QTextDocument> DocumentoSelezione() const;
    // The text's popup menu; a derived window adds its items after the base ones.
    virtual void PreparaMenu(QMenu& menu);
    // The popup menu at `dove` of the pane, in the pane's viewport.
    void MostraMenu(platform::RichTextView& pannello, const QPoint& dove);
    // Puts the window into the main window's MDI area and shows it.
    void MostraInArea();
    // Follows the link at the caret of the text.
    void SeguiIpertesto();
    // The help on the window's topic, which F1 opens as well.
    void MostraGuida();
    // A bookmark dropped on the text: the window goes to the passage's first verse, and a passage
    // list goes to the navigation bar's hit list as well.
    void BranoTrascinato(const QString& brano);
    // What the window tells the links in its text: the collection of its notes and its name.
    OrigineIpertesto Origine() const;

    bool AccettaComando(const QString& nome) const override;
    void EseguiComando(const QString& nome) override;

protected:
    static constexpr int kPrimoIntervallo = 200;
    static constexpr int kIntervallo = 1000;

    // Renders the current position; the last step of every override is Sincronizza.
    virtual void Mostra(bool interattivo) = 0;
    virtual void DisponiControlli();
    virtual void TimStatoTick();
    // Moves the other synchronised windows to this one's position.
    void Sincronizza(bool interattivo);
    // The position of the book number in the current translation's order; the number itself when
    // none matches.
    int PosizioneLibro(int libro) const;
    void RiavviaTimer();
    // The window's name with the reference of the verse given.
    QString Didascalia(int l, int c, int v) const;
    // The caption names the verse on the top line: once the view no longer starts at the position
    // (the reader scrolled, or the remembered top lines were found), that verse is what it shows.
    virtual void DidascaliaCima();
    // The text control takes dropped bookmarks.
    void RiceviSegnalibri(platform::RichTextView& controllo);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    ContestoApplicazione& contesto_;
    platform::RichTextView* reTesto = nullptr;
    platform::RichTextView* reDestra = nullptr;
    QCheckBox* cbSinc = nullptr;
    QPushButton* pulChiudi = nullptr;
    QPushButton* pulGuida = nullptr;
    QTimer timStato;

    int libro = 1;
    int capitolo = 1;
    int versetto = 1;
    int latoSinc = 3, latoAnnulla = 3, latoGuida = 3;
    int posSinc = 0, posAnnulla = 0, posGuida = 0;
    QString righeCima0 = kNessunaRiga;
    QString righeCima1 = kNessunaRiga;
    QPixmap sfondo;
    QSize minimo{330, 284};
    int nBlocchi = 0;
    int traduzione = -1;
    QString titolo;

private:
    // Where the top line began before the window changed size, in the text then shown.
    struct Ancora {
        int posizione;
        int revisione;
    };

    void ApplicaSchema();
    void PrimaMostra();
    void RiportaAncora();

    std::optional<Ancora> ancora_;
};
