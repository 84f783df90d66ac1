#include "editor/convertitori.h"

#include "app/limitifile.h"
#include "app/progresso.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/ui/formattext.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/testointerfaccia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <memory>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// A conversion shorter than this goes without the progress window.
constexpr qint64 kConvertitoreSenzaFinestraMs = 1000;
// How much of a file the format check reads.
constexpr qint64 kInizioLetto = 4096;

// Ends every process of a converter's process group when it goes: LibreOffice's starter leaves
// its office process running when it is itself ended.
class GruppoProcessi {
public:
    explicit GruppoProcessi(qint64 capo) : capo_(static_cast<pid_t>(capo)) { }
    ~GruppoProcessi()
    {
        if (capo_ > 0)
            ::kill(-capo_, SIGKILL);
    }
    GruppoProcessi(const GruppoProcessi&) = delete;
    GruppoProcessi& operator=(const GruppoProcessi&) = delete;

private:
    pid_t capo_;
};

// Shows the progress window for the life of the object, and gives the program back when it goes,
// unless the window went first.
class FinestraProgresso {
public:
    FinestraProgresso(TfProgresso& progresso, const QString& nome) : progresso_(&progresso)
    {
        progresso.Inizia();
        progresso.SetMassimo(0);  // a converter tells nothing of how far it is
        progresso.SetStato(nome);
    }
    ~FinestraProgresso()
    {
        if (progresso_) {
            progresso_->SetMassimo(100);
            progresso_->Termina();
        }
    }
    FinestraProgresso(const FinestraProgresso&) = delete;
    FinestraProgresso& operator=(const FinestraProgresso&) = delete;

    bool Fermata() const { return !progresso_ || progresso_->Tag != 0; }

private:
    QPointer<TfProgresso> progresso_;
};

// Waits for the converter, the program's events running meanwhile; past a second the progress
// window shows with `nome`. True once the converter has ended; false when Close was pressed, or the
// program left its event loops, first.
bool AttendiConvertitore(QProcess& processo, TfProgresso* progresso, const QString& nome)
{
    const platform::NestedWait attesa;
    const QPointer<TfProgresso> finestra(progresso);
    std::optional<FinestraProgresso> inCorso;
    QEventLoop ciclo;
    QObject::connect(&processo, &QProcess::finished, &ciclo, &QEventLoop::quit);
    QElapsedTimer orologio;
    orologio.start();
    bool fermata = false;
    QTimer controllo;
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (!inCorso && finestra && orologio.elapsed() >= kConvertitoreSenzaFinestraMs)
            inCorso.emplace(*finestra, nome);
        if (inCorso && inCorso->Fermata()) {
            fermata = true;
            ciclo.quit();
        }
    });
    controllo.start(100);
    if (processo.state() != QProcess::NotRunning)
        ciclo.exec();
    return !fermata && processo.state() == QProcess::NotRunning;
}

// Whether the file begins as its format does: a converter handed another file shows its own raw
// error, or reads the bytes as text.
bool FormatoCorretto(const FormatoDocumento& formato, const QByteArray& inizio)
{
    if (formato.firme.isEmpty())
        return !inizio.contains('\0');
    for (const QByteArray& firma : formato.firme) {
        if (inizio.startsWith(firma))
            return true;
    }
    return false;
}

QString Leggi(const QString& file, QString& errore, QByteArray& byte)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = f.errorString();
        return {};
    }
    if (f.size() > static_cast<qint64>(kMassimoDocumento)) {
        errore = platform::formatText(TestoInterfaccia(30823), file);
        return {};
    }
    byte = f.readAll();
    return file;
}

// What LibreOffice says of a conversion it could not make: its own lines that begin "Error:", each
// once; the rest of what it writes (Java, fonts, the desktop's settings) tells of other things.
QString ErroriLibreOffice(const QByteArray& uscita)
{
    QStringList errori;
    for (const QByteArray& riga : uscita.split('\n')) {
        const QString testo = QString::fromLocal8Bit(riga).trimmed();
        if (!testo.startsWith(QLatin1String("Error:")))
            continue;
        const QString errore = testo.mid(6).trimmed();
        if (!errore.isEmpty() && !errori.contains(errore))
            errori << errore;
    }
    return errori.join(QStringLiteral("; "));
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
    // The signatures of a zip archive, an OLE2 compound file (and RTF, which Word also saves as
    // .doc) and a WordPerfect document.
    const QByteArray zip("PK\x03\x04", 4);
    formati_[0].importa = true;
    formati_[0].qt.clear();
    formati_[0].firme = {zip};
    formati_.insert(
        formati_.begin(),
        {{"Word", "docx", {}, {}, true, true, {zip}},
         {"Word 97-2003", "doc", {}, {}, true, true, {QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), "{\\rtf"}},
         {"WordPerfect", "wpd", {}, {}, true, false, {QByteArray("\xFFWPC", 4)}}});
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
                              const QString& nome, TfProgresso* progresso, QString& errore) const
{
    // A profile of its own: no running LibreOffice of the user is touched, none is waited for.
    QProcess processo;
    // A process group of its own, ended whole with the conversion; should the program die, the
    // converter dies with it.
    processo.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    processo.setProgram(soffice_);
    processo.setArguments({"-env:UserInstallation=" + QUrl::fromLocalFile(cartella + "/profilo").toString(),
                           "--headless", "--norestore", "--convert-to", estensione, "--outdir", cartella + "/uscita",
                           sorgente});
    processo.start();
    if (!processo.waitForStarted()) {
        errore = TestoInterfaccia(30833).arg(QDir::toNativeSeparators(soffice_));
        return {};
    }
    const GruppoProcessi gruppo(processo.processId());
    if (!AttendiConvertitore(processo, progresso, nome)) {
        processo.kill();
        processo.waitForFinished();
        errore.clear();
        return {};
    }
    const QString fatto = cartella + "/uscita/" + QFileInfo(sorgente).completeBaseName() + "." + estensione;
    if (processo.exitStatus() != QProcess::NormalExit) {
        errore = TestoInterfaccia(30832).arg(nome);
        return {};
    }
    if (processo.exitCode() != 0 || !QFileInfo::exists(fatto)) {
        const QString propri =
            ErroriLibreOffice(processo.readAllStandardOutput() + '\n' + processo.readAllStandardError());
        errore = propri.isEmpty() ? TestoInterfaccia(30831).arg(nome, QString::number(processo.exitCode()))
                                  : TestoInterfaccia(30830).arg(nome, propri);
        return {};
    }
    return fatto;
}

std::optional<std::string> Convertitori::Importa(const QString& file, QString& errore, TfProgresso* progresso) const
{
    const FormatoDocumento* formato = FormatoDi(file, true);
    if (!formato) {
        errore = file;
        return std::nullopt;
    }
    QFile sorgente(file);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        errore = sorgente.errorString();
        return std::nullopt;
    }
    if (!FormatoCorretto(*formato, sorgente.read(kInizioLetto))) {
        errore = file + QStringLiteral(": Format invalid");
        return std::nullopt;
    }
    sorgente.close();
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
    const QString rtf =
        Soffice(copia, cartella.path(), QStringLiteral("rtf"), QFileInfo(file).fileName(), progresso, errore);
    if (rtf.isEmpty() || Leggi(rtf, errore, byte).isEmpty())
        return std::nullopt;
    return byte.toStdString();
}

bool Convertitori::Esporta(const QTextDocument& documento, const std::string& rtf, const QString& file,
                           const FormatoDocumento& formato, QString& errore, TfProgresso* progresso) const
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
        fatto = Soffice(sorgente, cartella.path(), formato.estensione, QFileInfo(destinazione).fileName(), progresso,
                        errore);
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
