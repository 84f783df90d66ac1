#include "shell/indirizzoweb.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace {

// The shell's codes for a target it does not open: not found, access denied.
constexpr int kNonTrovato = 2;
constexpr int kNegato = 5;

// `dettaglio`: ": " and the system's reason, or " (" the code ").".
void AvvisoNonAperto(const QString& dettaglio)
{
    platform::Message m;
    m.text = TestoInterfaccia(8190) + dettaglio;
    m.caption = TestoInterfaccia(15);
    m.icon = platform::MessageIcon::Warning;
    platform::showMessage(m);
}

QString Codice(int codice)
{
    return " (" + QString::number(codice) + ").";
}

}  // namespace

bool ApriIndirizzoWeb(const QString& indirizzo)
{
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != "http" && schema != "https" && schema != "mailto")) {
        AvvisoNonAperto(Codice(url.isValid() ? kNegato : kNonTrovato));
        return false;
    }
    // The address starts with its scheme, so the opener never reads it as an option of its own.
    auto* apritore = new QProcess(QCoreApplication::instance());
    apritore->setProgram(QStringLiteral("xdg-open"));
    apritore->setArguments({url.toString(QUrl::FullyEncoded)});
    apritore->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(apritore, &QProcess::errorOccurred, apritore, [apritore](QProcess::ProcessError errore) {
        // A crash is reported by finished as well.
        if (errore != QProcess::FailedToStart)
            return;
        apritore->deleteLater();
        AvvisoNonAperto(": " + apritore->errorString());
    });
    QObject::connect(apritore, &QProcess::finished, apritore, [apritore](int codice, QProcess::ExitStatus stato) {
        apritore->deleteLater();
        if (stato != QProcess::NormalExit)
            AvvisoNonAperto(": " + apritore->errorString());
        else if (codice != 0)
            AvvisoNonAperto(Codice(codice));
    });
    apritore->start();
    return true;
}
