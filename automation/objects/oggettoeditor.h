#pragma once

#include "automation/objects/oggettoautomazione.h"

#include <QPointer>

class QTextCharFormat;
class TfEditor;
namespace platform {
class RichTextView;
}

// The text of one editor window for a script: selection, plain text and RTF, the clipboard,
// loading and saving a file, and the character attributes of the selection. Positions count the
// document's characters, one for each paragraph break. Unbound, or once its window has closed,
// every member fails.
class OggettoEditor : public OggettoAutomazione {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Quorel.Editor")
    Q_PROPERTY(QString SelTesto READ SelTesto WRITE SetSelTesto)
    Q_PROPERTY(int SelInizio READ SelInizio WRITE SetSelInizio)
    Q_PROPERTY(int SelLunghezza READ SelLunghezza WRITE SetSelLunghezza)
    Q_PROPERTY(QString Testo READ Testo WRITE SetTesto)
    Q_PROPERTY(QString TestoRTF READ TestoRTF WRITE SetTestoRTF)
    Q_PROPERTY(bool SelGrassetto READ SelGrassetto WRITE SetSelGrassetto)
    Q_PROPERTY(bool SelCorsivo READ SelCorsivo WRITE SetSelCorsivo)
    Q_PROPERTY(bool SelSottolineato READ SelSottolineato WRITE SetSelSottolineato)
    Q_PROPERTY(QString SelFontNome READ SelFontNome WRITE SetSelFontNome)
    Q_PROPERTY(int SelFontDim READ SelFontDim WRITE SetSelFontDim)
    Q_PROPERTY(int SelColore READ SelColore WRITE SetSelColore)

public:
    explicit OggettoEditor(ContestoApplicazione& contesto, QObject* parent = nullptr);
    ~OggettoEditor() override;

    // The script host's binding to an open editor window; anything else is refused (false) and
    // the binding stays as it was.
    bool LegaEditor(TfEditor* editor);

    QString SelTesto();
    // Replaces the selection; with none, inserts at the caret.
    void SetSelTesto(const QString& Testo);
    int SelInizio();
    // Moves the caret there, selecting nothing.
    void SetSelInizio(int inizio);
    int SelLunghezza();
    void SetSelLunghezza(int lung);
    // Paragraphs joined by CR LF.
    QString Testo();
    void SetTesto(const QString& Testo);
    QString TestoRTF();
    void SetTestoRTF(const QString& Testo);
    Q_INVOKABLE void Taglia();
    Q_INVOKABLE void Copia();
    Q_INVOKABLE void Incolla();
    // Loads an RTF or plain text file in place of the content.
    Q_INVOKABLE void Apri(const QString& NomeFile);
    // Saves the content as RTF; an existing file is replaced only when the user says so.
    Q_INVOKABLE void Salva(const QString& NomeFile);
    bool SelGrassetto();
    void SetSelGrassetto(bool Value);
    bool SelCorsivo();
    void SetSelCorsivo(bool Value);
    bool SelSottolineato();
    void SetSelSottolineato(bool Value);
    QString SelFontNome();
    void SetSelFontNome(const QString& Value);
    int SelFontDim();
    void SetSelFontDim(int Value);
    // 0x00BBGGRR; a value put is first brought into 0..16777215 (-1 is white).
    int SelColore();
    void SetSelColore(int Value);

private:
    // The bound window's text, or nullptr after reporting why there is none.
    platform::RichTextView* Vista();
    // The content was replaced behind the window's back: it must ask before it closes.
    void Modificato();
    void Unisci(const QTextCharFormat& formato);

    bool legato_ = false;
    QPointer<TfEditor> editor_;
};
