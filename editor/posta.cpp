#include "editor/posta.h"

#include <QProcess>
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

QStringList InvioPosta::Argomenti(const QString& oggetto, const QString& testo)
{
    // One mailto address with the fields percent-encoded: the mail program reads every other
    // argument that looks like "--help" or "--version" as its own option, wherever it stands,
    // and it refuses an empty --body.
    QByteArray indirizzo = "mailto:?subject=" + QUrl::toPercentEncoding(oggetto);
    if (!testo.isEmpty())
        indirizzo += "&body=" + QUrl::toPercentEncoding(testo);
    return {QStringLiteral("--utf8"), QString::fromLatin1(indirizzo)};
}

void InvioPosta::Invia(const QString& oggetto, const QString& testo)
{
    processo_->setArguments(Argomenti(oggetto, testo));
    processo_->start();
}
