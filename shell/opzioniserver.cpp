#include "shell/opzioniserver.h"

namespace {

QString NomeOpzione(const QString& argomento)
{
    if (argomento.startsWith("--"))
        return argomento.mid(2);
    if (argomento.startsWith(u'-') || argomento.startsWith(u'/'))
        return argomento.mid(1);
    return {};
}

}  // namespace

OpzioniServer LeggiOpzioniServer(const QStringList& argomenti)
{
    OpzioniServer opzioni;
    for (const QString& argomento : argomenti) {
        const QString nome = NomeOpzione(argomento);
        if (nome.compare("regserver", Qt::CaseInsensitive) == 0)
            opzioni.registra = true;
        else if (nome.compare("unregserver", Qt::CaseInsensitive) == 0)
            opzioni.deregistra = true;
        else if (nome.compare("automation", Qt::CaseInsensitive) == 0 ||
                 nome.compare("embedding", Qt::CaseInsensitive) == 0)
            opzioni.automazione = true;
    }
    return opzioni;
}
