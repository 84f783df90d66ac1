#include "shell/indirizzoweb.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

#include <QDesktopServices>
#include <QUrl>

bool ApriIndirizzoWeb(const QString& indirizzo)
{
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    const bool ammesso = url.isValid() && (schema == "http" || schema == "https" || schema == "mailto");
    if (ammesso && QDesktopServices::openUrl(url))
        return true;
    platform::Message m;
    // The desktop gives no reason, only that it failed: the detail is the code form.
    m.text = TestoInterfaccia(8190) + " (0).";
    m.caption = TestoInterfaccia(15);
    m.icon = platform::MessageIcon::Warning;
    platform::showMessage(m);
    return false;
}
