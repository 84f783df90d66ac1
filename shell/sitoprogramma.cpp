/*
 * Derives the program's site address from the settings, and the addresses that the Internet menu
 * items open.
 */
#include "shell/sitoprogramma.h"

#include "app/impostazioni.h"
#include "shell/versione.h"

#include <QUrl>

QString IndirizzoSito(const platform::Settings& registro)
{
    QString sito = Leggi(registro, impostazioni::Sito).trimmed();
    if (sito.isEmpty())
        sito = SitoProgramma;
    const QUrl url(sito, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != "http" && schema != "https") || url.host().isEmpty())
        return {};
    // The trailing slash lets IndirizzoVoceWeb append page names directly; when sito is empty,
    // items 1 to 3 give the bare page name.
    return sito.endsWith('/') ? sito : sito + '/';
}

QString IndirizzoVoceWeb(int voce, const QString& sito)
{
    switch (voce) {
    case 1:
        return sito + "novita.php";
    case 2:
        return sito + "programma/scaricw.php";
    case 3:
        return sito + "ml.php";
    case 4:
        return QStringLiteral("https://www.quorel.net/links/");
    case 5:
        return QStringLiteral("https://www.quorel.org/autore.html");
    case 6:
        return QStringLiteral("mailto:autore@quorel.org");
    default:
        return {};
    }
}
