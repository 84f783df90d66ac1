#include "automation/jscript/ambientejscript.h"

#include "automation/jscript/guardiajscript.h"
#include "automation/jscript/riscritturajscript.h"

#include <QFile>

// The resource lives in a static library: it is registered by hand, outside any namespace.
static void CaricaRisorsaAmbiente()
{
    Q_INIT_RESOURCE(ambientejscript);
}

QString CodiceAmbienteJScript()
{
    // Read once: every new engine runs it.
    static const QString codice = [] {
        CaricaRisorsaAmbiente();
        QFile file(QStringLiteral(":/quorel/jscript/") + QLatin1String(kFileAmbienteJScript));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll())
            .replace(QLatin1String("%TIPO%"), QLatin1String(kTipoJScript))
            .replace(QLatin1String("%CLASSICO%"), QLatin1String(kErroreClassicoJScript))
            .replace(QLatin1String("%EVAL%"), QLatin1String(kCodiceEvalJScript))
            .replace(QLatin1String("%ESPANSIONE%"), QLatin1String(kEspansioneJScript))
            .replace(QLatin1String("%PROFONDITA%"), QString::number(kProfonditaMassima));
    }();
    return codice;
}
