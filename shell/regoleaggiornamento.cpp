#include "shell/regoleaggiornamento.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

InfoVersione LeggiPaginaVersione(const QString& html)
{
    static const QRegularExpression meta(R"re(<meta\s+name\s*=\s*"([^"]*)"\s+content\s*=\s*"([^"]*)")re",
                                         QRegularExpression::CaseInsensitiveOption);
    InfoVersione info;
    for (auto it = meta.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QString nome = m.captured(1).toLower();
        const QString valore = m.captured(2).trimmed();
        if (nome == "versione")
            info.versione = valore;
        else if (nome == "indirizzo")
            info.indirizzo = valore;
        else if (nome == "leggimi")
            info.leggimi = valore;
    }
    return info;
}

namespace {

QVersionNumber Numero(const QString& testo)
{
    qsizetype fine = 0;
    const QVersionNumber numero = QVersionNumber::fromString(testo.trimmed(), &fine);
    return fine == testo.trimmed().size() ? numero : QVersionNumber();
}

}  // namespace

bool VersionePiuNuova(const QString& attuale, const QString& pagina)
{
    const QVersionNumber nuova = Numero(pagina);
    return !nuova.isNull() && nuova > Numero(attuale);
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
    nome = nome.mid(nome.lastIndexOf('/') + 1);
    nome = nome.mid(nome.lastIndexOf('\\') + 1);
    static const QRegularExpression controllo("[\\x00-\\x1f\\x7f]");
    nome.remove(controllo);
    return nome == "." || nome == ".." ? QString() : nome;
}
