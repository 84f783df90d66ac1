/*
 * Tells whether a font is installed: the engine's name, converted by DaMotore, must match some
 * family the font database lists, ignoring case.
 */
#include "shell/elencofontdesktop.h"

#include "app/testomotore.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

bool ElencoFontDesktop::Installato(const std::string& nome) const
{
    const QString cercato = DaMotore(nome);
    const QStringList famiglie = QFontDatabase::families();
    return std::any_of(famiglie.begin(), famiglie.end(),
                       [&cercato](const QString& f) { return f.compare(cercato, Qt::CaseInsensitive) == 0; });
}
