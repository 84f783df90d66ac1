/*
 * Checks what a version page offers before the program trusts it: the version, the download
 * address and the readme address come from the page's meta lines, a version too long or with
 * control characters is dropped, an address passes only with the program site's scheme, host and
 * port, and a downloaded file keeps only its last path segment as name.
 */
#include "shell/regoleaggiornamento.h"

#include "app/testomotore.h"
#include "platform/http/metalines.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <vector>

InfoVersione LeggiPaginaVersione(const std::string& pagina)
{
    constexpr std::size_t lunghezzaVersione = 32;
    const std::vector<std::string> valori = platform::readMetaLines(pagina, {"Versione", "Indirizzo", "LeggiMi"});
    const std::string& versione = valori[0];
    // A version over 32 bytes or holding a control character or DEL is read as empty.
    const bool ammessa = versione.size() <= lunghezzaVersione &&
        std::none_of(versione.begin(), versione.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    return {ammessa ? DaMotore(versione) : QString(), DaMotore(valori[1]), DaMotore(valori[2])};
}

bool VersionePiuNuova(const QString& attuale, const QString& pagina)
{
    // std::string compares its characters as unsigned bytes.
    return AlMotore(pagina) > AlMotore(attuale);
}

bool IndirizzoAggiornamentoAmmesso(const QString& indirizzo, const QString& sito)
{
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QUrl proprio(sito);
    const QString schema = url.scheme();
    return url.isValid() && (schema == "https" || schema == "http") && schema == proprio.scheme() &&
        url.userInfo().isEmpty() && url.host().compare(proprio.host(), Qt::CaseInsensitive) == 0 &&
        url.port(schema == "https" ? 443 : 80) == proprio.port(schema == "https" ? 443 : 80);
}

QString NomeFileScaricato(const QString& indirizzo)
{
    QString nome = QUrl(indirizzo).path();
    // Both separators are cut: "a/b\c.zip" gives "c.zip"; "." and ".." give an empty name.
    nome = nome.mid(nome.lastIndexOf('/') + 1);
    nome = nome.mid(nome.lastIndexOf('\\') + 1);
    static const QRegularExpression controllo("[\\x00-\\x1f\\x7f]");
    nome.remove(controllo);
    return nome == "." || nome == ".." ? QString() : nome;
}
