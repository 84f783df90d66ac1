#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QTextDocument;
class TfProgresso;

// Documents of other formats read into the editor and written from it: the formats Qt reads and
// writes itself, and those of LibreOffice run headless when it is installed. Every conversion
// works in a temporary folder; a file the user chose is only ever replaced whole, by a rename.
// LibreOffice runs while the program's events go on: past a second the progress window shows, and
// its Close ends the conversion. No process of a conversion outlives it.
struct FormatoDocumento {
    QString nome;        // shown in the file dialog
    QString estensione;  // without the dot
    QStringList altre;   // other extensions read as the same format
    QByteArray qt;       // QTextDocumentWriter's format name; empty for one LibreOffice converts
    bool importa = false;
    bool esporta = false;
    // The bytes a file of the format may begin with; none for a text format, which holds no NUL.
    QByteArrayList firme = {};
};

class Convertitori {
public:
    // The formats: Qt's own, and LibreOffice's when `soffice` is the path of its program ("" for
    // none).
    explicit Convertitori(QString soffice);
    // The LibreOffice program on PATH, or "".
    static QString TrovaSoffice();

    const std::vector<FormatoDocumento>& Formati() const { return formati_; }
    // The file dialog filter of the formats that can be imported, or exported.
    QString Filtro(bool importa) const;
    // The format a file name's extension names.
    const FormatoDocumento* FormatoDi(const QString& file, bool importa) const;

    // The file as RTF; none after a failure, with its reason in `errore`, or after the user ended
    // the conversion (`errore` empty). A file that is not of its format is refused before any
    // conversion. `progresso` is the window shown while LibreOffice works (none: no window).
    std::optional<std::string> Importa(const QString& file, QString& errore, TfProgresso* progresso) const;
    // Writes the document (its RTF `rtf` for LibreOffice) as `file` in `formato`; false after a
    // failure, with its reason, or after the user ended it (no reason), and the old file, if any,
    // as it was.
    bool Esporta(const QTextDocument& documento, const std::string& rtf, const QString& file,
                 const FormatoDocumento& formato, QString& errore, TfProgresso* progresso) const;

private:
    // Converts `sorgente` into the folder `cartella` as `estensione`, `nome` showing in the
    // progress window; the file made, or "".
    QString Soffice(const QString& sorgente, const QString& cartella, const QString& estensione, const QString& nome,
                    TfProgresso* progresso, QString& errore) const;

    QString soffice_;
    std::vector<FormatoDocumento> formati_;
};
