#pragma once

#include "app/ipertesto.h"
#include "app/registrocomandi.h"
#include "app/tipofinestra.h"
#include "editor/formatoselezione.h"
#include "editor/oggetti.h"
#include "editor/ricercatesto.h"
#include "editor/righemostrate.h"
#include "editor/testopiano.h"
#include "platform/disk/fileio.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class ContestoApplicazione;
class Convertitori;
class QMenu;
class QMimeData;
class QTimer;
class TdlgTrova;
struct AttributiParagrafo;
namespace platform {
class RichTextView;
}

// The document window: one rich-text view holding an RTF document, a plain text file, a script,
// a note of a collection or the results of a tool. Its kind (TipoFinestra) decides how it saves.
// While active it takes the main window's file and edit commands.
class TfEditor : public QWidget, public DestinatarioComandi {
    Q_OBJECT

public:
    // `nome`: a file's path, or the character 0 followed by the caption of a window without a file.
    TfEditor(ContestoApplicazione& contesto, const QString& nome, QWidget* owner = nullptr);
    ~TfEditor() override;

    platform::RichTextView& Editor() const { return *reEditor_; }

    TipoFinestra Tipo() const;
    void ImpostaTipo(TipoFinestra tipo);
    // The document's file; the collection's name for a note; "" for a document never saved.
    const QString& Documento() const { return documento_; }
    void ImpostaDocumento(const QString& documento) { documento_ = documento; }
    // The key a note is saved under: the one it was opened with.
    const QString& Chiave() const { return chiave_; }
    // Makes the window the note `chiave` of `collezione` (kind Nota or NotaRiferimento).
    void ImpostaNota(const QString& collezione, const QString& chiave, TipoFinestra tipo);

    // Reads the file named by Documento(): RTF, or plain text. False, after a message, when it
    // cannot be read; false also when the user stopped the read or the load, or the window went
    // meanwhile: the caller touches the window no more.
    bool CaricaFile();
    // The two halves of CaricaFile: the bytes of the file, read in slices with the progress window
    // past a second (none when it cannot be read, or was stopped), and their load.
    std::optional<std::string> LeggiFile();
    bool CaricaTesto(std::string testo);
    // Loads RTF (the engine's bytes, or plain text) in slices, the program answering, with the
    // progress window past a second; the caret goes to the start and the document is unmodified.
    // False when the user stopped the load or the window went meanwhile: the caller touches the
    // window no more.
    bool CaricaRTF(std::string rtf);

    bool Modificato() const;
    void ImpostaModificato(bool modificato);

    // True when the document was saved; a failure has shown its message and leaves it modified.
    bool FileSalva();
    // False also when the dialog was cancelled.
    bool FileSalvaCome();
    void FileChiudi();

    void Annulla();
    void Cancella();
    void SelezionaTutto();

    // Find and replace: the dialogs, and find next (F3) and replace next (F4) with the texts and
    // options they left.
    void TrovaItemClick();
    void SostituisciItemClick();
    void RipTrovaItemClick();
    void RipSostItemClick();
    QString TestoCercato;
    QString TestoSostituto;
    OpzioniTrova OpzioniRicerca;
    bool SostituisciTutto = false;

    // Formatting of the selection (the format toolbar, the font and paragraph dialogs).
    FormatoSelezione Formato() const;
    // `tipo`: 0 font name and size only, 1 bold, 2 italic, 3 underline, from the toolbar's values.
    void ImpostaCarattere(int tipo, const ValoriBarra& barra);
    // Bold on, or off where the whole selection is bold already (Ctrl+B).
    void CambiaGrassetto();
    void ImpostaAllineamento(Allineamento allineamento);
    // A step other than 0 moves the paragraphs by that many centimetres; 0 sets the bullets.
    void ImpostaRientro(int passo, bool elenco);
    void ApplicaParagrafo(const AttributiParagrafo& paragrafo);
    void FormatoFontItemClick();
    void ParaStyleClick();
    // The selection becomes a hyperlink of that kind, or plain text again.
    enum class TipoCollegamento { Versetto, Nota, File, Nessuno };
    void FormatoIperItemClick(TipoCollegamento tipo);

    // Printing: the margins, a preview, the pages (to a PDF file when the system has no
    // printer; false when cancelled or failed, after its message), and the text by mail.
    void FileImpostaStampa();
    void FileAnteprima();
    bool FileStampa();
    void FileInvia();

    // Pictures and pasting: a picture file at the caret, the paste-special dialog over the
    // clipboard's formats, and one format of some data pasted. False, after a message, for a
    // picture that cannot be read.
    bool Inserisci();
    void IncollaSpeciale();
    bool Incolla(const QMimeData& dati, FormatoIncolla formato);

    // Searches the word at the caret (or its root) in the current translation; the hits go to the
    // results window.
    void RicercaClick(bool radice);
    // Puts the pop-up menu's items into `menu`.
    void RiempiMenu(QMenu& menu);

    // Writes the document in another format, chosen in the save dialog; false when cancelled or
    // failed (after a message).
    bool FileEsporta(const Convertitori& convertitori);

    // The caret's line and column and the typing mode, as the status bar shows them.
    QString RigaStato() const;
    void AggiornaStato();

    // The note's place in its collection's ordered index, kept for the main window's order bar.
    bool ConOrdine = false;
    QString NotaSuccessiva;
    QString NotaPrecedente;
    QString NotaIndice;

    // Puts the window into the main window's MDI area and shows it.
    void MostraInArea();
    // The editor of an MDI child (or the widget itself), or none.
    static TfEditor* DiFinestra(QWidget* finestra);

    // What the window tells the links in its text: a note's collection, the document's folder.
    OrigineIpertesto Origine() const;

    bool AccettaComando(const QString& nome) const override;
    void EseguiComando(const QString& nome) override;

signals:
    // The selection or its format changed: the format toolbar follows.
    void FormatoCambiato();
    // Text for a panel of the main window's status bar.
    void Stato(int pannello, const QString& testo);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A new interface language: the status line speaks it at once.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    bool SalvaNota();
    bool SalvaFile();
    // Where Save as writes: the file the user chose and, when it is one that this or another
    // window holds, said yes to; "" when cancelled.
    QString FileDaSalvare();
    // The bytes a save as plain text writes.
    std::string TestoFile() const;
    // A file that was not read whole, or is not text: the warning, and read-only when a save would
    // not give back its bytes.
    void ApriDanneggiato(const QString& avviso, bool solaLettura);
    // A document just loaded opens at its top, unmodified.
    void AppenaCaricato();
    bool InTestoPiano() const;
    TdlgTrova& Dialogo(bool sostituzione);
    void MostraDialogo(bool sostituzione);
    void dlgTrovaFind(const TdlgTrova& dialogo);
    void dlgSostituisciReplace(bool tutto);
    bool TrovaSuccessivo();
    void MenuEditor(const QPoint& dove);

    // Links under the mouse and at the caret: the hand cursor, the link's description in the
    // status bar one second after the user's last action, and the floating preview.
    void PreparaCollegamenti();
    bool EventoCollegamenti(QObject* oggetto, QEvent* evento);
    // Drags over the text: refused, text and files alike.
    bool EventoTrascinamento(QObject* oggetto, QEvent* evento);
    void reEditorMouseMove(const QPoint& punto);
    // A key, a change or a click: the preview goes and the pause starts again.
    void AzioneUtente();
    void timStatoTimer();
    // The link the status reads: at the character last under the mouse, or at the caret once the
    // caret or the text has changed since.
    Ipertesto Consultato() const;
    void MostraAnteprima(const Ipertesto& link);
    void NascondiAnteprima();

    ContestoApplicazione& contesto_;
    platform::RichTextView* reEditor_;
    QString documento_;
    QString chiave_;
    // How a plain text file was read; none for a document read as RTF or never read.
    std::optional<TestoPiano> piano_;
    // The file as this window last read or wrote it: a save asks before it writes over what another
    // window or program wrote since.
    std::optional<platform::FileStamp> letto_;
    bool mostrato_ = false;
    QPointer<TdlgTrova> dlgTrova_;
    QPointer<TdlgTrova> dlgSostituisci_;

    QTimer* timStato_ = nullptr;
    platform::RichTextView* edTooltip_ = nullptr;
    // The description of the link previewed last: it is not previewed again straight away.
    QString ultimoCollegamento_;
    // The lines shown, counted for the status bar as the text changes.
    mutable TRigheMostrate righe_;
    // The character under the mouse (-1: none); none at all when the caret is what counts.
    std::optional<int> carattereMouse_;
    // The hand cursor shows what is under carattereMouse_; false once something may have changed.
    bool manoAggiornata_ = false;
    QPoint mouse_;
    // The preview has just appeared: the next mouse move only records its place, the one after
    // hides it.
    bool anteprimaNuova_ = false;
};
