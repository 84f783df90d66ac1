#include "views/gruppiutente.h"

#include <QSet>

#include <algorithm>

#include "app/impostazioni.h"
#include "platform/ui/settings.h"

namespace {

const QString Sezione = QStringLiteral("Libri\\Gruppi");
const QString Numero = QStringLiteral("Numero");

}  // namespace

QList<GruppoUtente> GruppiDaRighe(const QStringList& righe, QStringList* scartate)
{
    QList<GruppoUtente> gruppi;
    QSet<QString> nomi;
    for (const QString& riga : righe) {
        // An empty line is kept in the settings as the user left it; it defines nothing to drop.
        if (riga.trimmed().isEmpty())
            continue;
        const qsizetype uguale = riga.indexOf(u'=');
        const GruppoUtente gruppo{riga.left(uguale).trimmed(), riga.mid(uguale + 1).trimmed()};
        if (uguale < 0 || gruppo.nome.isEmpty() || gruppo.intervallo.isEmpty() || nomi.contains(gruppo.nome)) {
            if (scartate)
                scartate->append(riga);
            continue;
        }
        nomi.insert(gruppo.nome);
        gruppi.append(gruppo);
    }
    return gruppi;
}

QStringList LeggiRigheGruppi(const platform::Settings& impostazioni)
{
    // A line missing among the stored ones reads as empty, and those after it still count; a
    // damaged count must not make the start read for ever: the lines end at the last one stored.
    int ultima = -1;
    for (const QString& nome : impostazioni.names(Sezione))
        if (int i = 0; platform::Settings::parseInteger(nome, i))
            ultima = std::max(ultima, i);
    const int n = std::min(impostazioni.readInteger(Sezione, Numero, 0, Conteggio), ultima + 1);
    QStringList righe;
    for (int i = 0; i < n; ++i)
        righe.append(impostazioni.readString(Sezione, QString::number(i), {}));
    return righe;
}

void ScriviGruppi(platform::Settings& impostazioni, const QList<GruppoUtente>& gruppi)
{
    int n = 0;
    for (const GruppoUtente& g : gruppi) {
        const QString nome = g.nome.trimmed();
        const QString intervallo = g.intervallo.trimmed();
        if (nome.isEmpty() || intervallo.isEmpty())
            continue;
        impostazioni.writeString(Sezione, QString::number(n++), nome + u'=' + intervallo);
    }
    impostazioni.writeInteger(Sezione, Numero, n);
}
