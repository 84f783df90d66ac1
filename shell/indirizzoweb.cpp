#include "shell/indirizzoweb.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// The shell's codes for a target it does not open: not found, access denied, no program for it.
constexpr int kNonTrovato = 2;
constexpr int kNegato = 5;
constexpr int kNessunProgramma = 31;

int Esito(const QUrl& url)
{
    if (!url.isValid())
        return kNonTrovato;
    const QString schema = url.scheme().toLower();
    if (schema != "http" && schema != "https" && schema != "mailto")
        return kNegato;
    // The desktop tells only that nothing took the address.
    return QDesktopServices::openUrl(url) ? 0 : kNessunProgramma;
}

}  // namespace

bool ApriIndirizzoWeb(const QString& indirizzo)
{
    const int esito = Esito(QUrl(indirizzo, QUrl::StrictMode));
    if (esito == 0)
        return true;
    platform::Message m;
    // No system text tells why: the detail is the code.
    m.text = TestoInterfaccia(8190) + " (" + QString::number(esito) + ").";
    m.caption = TestoInterfaccia(15);
    m.icon = platform::MessageIcon::Warning;
    platform::showMessage(m);
    return false;
}
