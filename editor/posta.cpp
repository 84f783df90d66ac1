#include "editor/posta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

InvioPosta::InvioPosta(QObject* parent) : QObject(parent), processo_(new QProcess(this))
{
    processo_->setProgram(QStringLiteral("xdg-email"));
    processo_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(processo_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError errore) {
        // A crash is reported by finished as well.
        if (errore == QProcess::FailedToStart)
            emit Finito(processo_->errorString());
    });
    connect(processo_, &QProcess::finished, this, [this](int codice, QProcess::ExitStatus stato) {
        if (stato != QProcess::NormalExit)
            emit Finito(processo_->errorString());
        else if (codice != 0)
            emit Finito(QStringLiteral("xdg-email: %1").arg(codice));
        else
            emit Finito({});
    });
}

namespace {

// Linux refuses a program an argument of 128 KiB or more, and the mail program hands the address
// on to the mail client, some with a few words of its own around it: an address stays well below.
constexpr qsizetype kMassimoIndirizzo = 120 * 1024;

QByteArray Indirizzo(const QString& oggetto, const QString& testo)
{
    QByteArray indirizzo = "mailto:?subject=" + QUrl::toPercentEncoding(oggetto);
    if (!testo.isEmpty())
        indirizzo += "&body=" + QUrl::toPercentEncoding(testo);
    return indirizzo;
}

}  // namespace

QStringList InvioPosta::Argomenti(const QString& oggetto, const QString& testo, const QString& allegato)
{
    // One mailto address with the fields percent-encoded: the mail program reads every other
    // argument that looks like "--help" or "--version" as its own option, wherever it stands,
    // and it refuses an empty --body. An attached file's path is absolute: never an option.
    if (!allegato.isEmpty())
        return {QStringLiteral("--utf8"), QStringLiteral("--attach"), allegato,
                QString::fromLatin1(Indirizzo(oggetto, {}))};
    return {QStringLiteral("--utf8"), QString::fromLatin1(Indirizzo(oggetto, testo))};
}

bool InvioPosta::NelCorpo(const QString& oggetto, const QString& testo)
{
    return Indirizzo(oggetto, testo).size() < kMassimoIndirizzo;
}

QString InvioPosta::Allegato(const QString& oggetto, const QString& testo)
{
    // The mail client reads the file once its compose window is open, after the mail program has
    // ended: the file stays, in a folder of its own under the system's temporary folder.
    QTemporaryDir cartella(QDir::tempPath() + QStringLiteral("/quorel-posta-XXXXXX"));
    QFile file(cartella.filePath(QString(oggetto).replace(u'/', u'_') + QStringLiteral(".txt")));
    if (!cartella.isValid() || !file.open(QIODevice::WriteOnly) || file.write(testo.toUtf8()) < 0 || !file.flush()) {
        emit Finito(cartella.isValid() ? file.errorString() : cartella.errorString());
        return {};
    }
    cartella.setAutoRemove(false);
    return QFileInfo(file).absoluteFilePath();
}

void InvioPosta::Invia(const QString& oggetto, const QString& testo)
{
    if (NelCorpo(oggetto, testo)) {
        processo_->setArguments(Argomenti(oggetto, testo));
    } else {
        const QString allegato = Allegato(oggetto, testo);
        if (allegato.isEmpty())
            return;
        processo_->setArguments(Argomenti(oggetto, testo, allegato));
    }
    processo_->start();
}
