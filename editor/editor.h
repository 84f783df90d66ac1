#pragma once

#include "app/ipertesto.h"
#include "app/registrocomandi.h"
#include "app/tipofinestra.h"
#include "editor/testopiano.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class ContestoApplicazione;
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
    // cannot be read.
    bool CaricaFile();
    // Loads RTF (the engine's bytes); the caret goes to the start and the document is unmodified.
    void CaricaRTF(const std::string& rtf);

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

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool SalvaNota();
    bool SalvaFile();
    bool InTestoPiano() const;

    ContestoApplicazione& contesto_;
    platform::RichTextView* reEditor_;
    QString documento_;
    QString chiave_;
    // How a plain text file was read; none for a document read as RTF or never read.
    std::optional<TestoPiano> piano_;
    bool mostrato_ = false;
};
