#include "editor/convertitori.h"

#include "platform/rtf/rtfwriter.h"
#include "platform/ui/rtftextdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>

#include <filesystem>
#include <memory>

namespace {

QString Leggi(const QString& file, QString& errore, QByteArray& byte)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = f.errorString();
        return {};
    }
    byte = f.readAll();
    return file;
}

// A document Qt read, as RTF: its pictures, which Qt would fetch from wherever they point, are
// left out.
std::string RtfDi(const QTextDocument& documento)
{
    const platform::RtfDocument tabelle;
    return platform::writeRtf(platform::readTextDocument(documento, tabelle, {}, 0, documento.characterCount() - 1));
}

}  // namespace

Convertitori::Convertitori(QString soffice) : soffice_(std::move(soffice))
{
    formati_ = {
        {"OpenDocument", "odt", {}, "odf", false, true},
        {"HTML", "html", {"htm"}, "html", true, true},
        {"Markdown", "md", {"markdown"}, "markdown", true, true},
        {"Text", "txt", {}, "plaintext", true, true},
    };
    if (soffice_.isEmpty())
        return;
    formati_[0].importa = true;
    formati_[0].qt.clear();
    formati_.insert(formati_.begin(),
                    {{"Word", "docx", {}, {}, true, true},
                     {"Word 97-2003", "doc", {}, {}, true, true},
                     {"WordPerfect", "wpd", {}, {}, true, false}});
}

QString Convertitori::TrovaSoffice()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    return soffice.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("libreoffice")) : soffice;
}

QString Convertitori::Filtro(bool importa) const
{
    QStringList coppie;
    for (const FormatoDocumento& f : formati_) {
        if (importa ? !f.importa : !f.esporta)
            continue;
        QStringList modelli{"*." + f.estensione};
        if (importa)
            for (const QString& altra : f.altre)
                modelli << "*." + altra;
        coppie << f.nome + " (" + modelli.join(' ') + ")";
    }
    return coppie.join(QStringLiteral(";;"));
}

const FormatoDocumento* Convertitori::FormatoDi(const QString& file, bool importa) const
{
    const QString estensione = QFileInfo(file).suffix().toLower();
    for (const FormatoDocumento& f : formati_)
        if ((importa ? f.importa : f.esporta) && (f.estensione == estensione || f.altre.contains(estensione)))
            return &f;
    return nullptr;
}

QString Convertitori::Soffice(const QString& sorgente, const QString& cartella, const QString& estensione,
                              QString& errore) const
{
    // A profile of its own: no running LibreOffice of the user is touched, none is waited for.
    QProcess processo;
    processo.setProgram(soffice_);
    processo.setArguments({"-env:UserInstallation=" + QUrl::fromLocalFile(cartella + "/profilo").toString(),
                           "--headless", "--norestore", "--convert-to", estensione, "--outdir", cartella + "/uscita",
                           sorgente});
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start();
    if (!processo.waitForStarted()) {
        errore = processo.errorString();
        return {};
    }
    if (!processo.waitForFinished(AttesaMs)) {
        processo.kill();
        processo.waitForFinished();
        errore = QStringLiteral("soffice: time-out");
        return {};
    }
    const QString fatto = cartella + "/uscita/" + QFileInfo(sorgente).completeBaseName() + "." + estensione;
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0 || !QFileInfo::exists(fatto)) {
        errore = QString::fromLocal8Bit(processo.readAll()).trimmed();
        if (errore.isEmpty())
            errore = QStringLiteral("soffice: %1").arg(processo.exitCode());
        return {};
    }
    return fatto;
}

std::optional<std::string> Convertitori::Importa(const QString& file, QString& errore) const
{
    const FormatoDocumento* formato = FormatoDi(file, true);
    if (!formato) {
        errore = file;
        return std::nullopt;
    }
    QByteArray byte;
    if (!formato->qt.isEmpty()) {
        if (Leggi(file, errore, byte).isEmpty())
            return std::nullopt;
        QTextDocument documento;
        const QString testo = QString::fromUtf8(byte);
        if (formato->qt == "html")
            documento.setHtml(testo);
        else if (formato->qt == "markdown")
            documento.setMarkdown(testo);
        else
            documento.setPlainText(testo);
        return RtfDi(documento);
    }
    QTemporaryDir cartella;
    if (!cartella.isValid()) {
        errore = cartella.errorString();
        return std::nullopt;
    }
    // The source is copied under a plain name: LibreOffice reads names beginning with "-" as
    // options.
    const QString copia = cartella.filePath("documento." + QFileInfo(file).suffix());
    if (!QFile::copy(file, copia)) {
        errore = file;
        return std::nullopt;
    }
    const QString rtf = Soffice(copia, cartella.path(), QStringLiteral("rtf"), errore);
    if (rtf.isEmpty() || Leggi(rtf, errore, byte).isEmpty())
        return std::nullopt;
    return byte.toStdString();
}

bool Convertitori::Esporta(const QTextDocument& documento, const std::string& rtf, const QString& file,
                           const FormatoDocumento& formato, QString& errore) const
{
    // Made in a temporary folder beside the file, then moved over it in one step.
    const QString destinazione = QFileInfo(file).absoluteFilePath();
    QTemporaryDir cartella(QFileInfo(destinazione).absolutePath() + "/.quorel-esporta-XXXXXX");
    if (!cartella.isValid()) {
        errore = cartella.errorString();
        return false;
    }
    QString fatto;
    if (!formato.qt.isEmpty()) {
        fatto = cartella.filePath("documento." + formato.estensione);
        // The writer takes each text block for a paragraph: a long paragraph goes to it whole.
        const std::unique_ptr<QTextDocument> intero(documento.clone());
        platform::joinBlocks(*intero);
        QTextDocumentWriter scrittore(fatto, formato.qt);
        if (!scrittore.write(intero.get())) {
            errore = scrittore.device() ? scrittore.device()->errorString() : destinazione;
            return false;
        }
    } else {
        const QString sorgente = cartella.filePath("documento.rtf");
        QFile f(sorgente);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(rtf.data(), static_cast<qint64>(rtf.size())) != static_cast<qint64>(rtf.size())) {
            errore = f.errorString();
            return false;
        }
        f.close();
        fatto = Soffice(sorgente, cartella.path(), formato.estensione, errore);
        if (fatto.isEmpty())
            return false;
    }
    std::error_code codice;
    std::filesystem::rename(fatto.toStdU16String(), destinazione.toStdU16String(), codice);
    if (codice) {
        errore = QString::fromStdString(codice.message());
        return false;
    }
    return true;
}
