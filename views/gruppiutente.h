#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Settings;
}

// A book group of the user's: a name and a range in the engine's reference syntax.
struct GruppoUtente {
    QString nome;
    QString intervallo;
};

// The stored lines "name=range" as groups. A line without "=", with an empty name or range, or
// with a name already taken is left out and added to `scartate`, so the rest still works; an empty
// line is passed over silently.
QList<GruppoUtente> GruppiDaRighe(const QStringList& righe, QStringList* scartate);

// The user's groups from the settings (section "Libri\Gruppi").
QStringList LeggiRigheGruppi(const platform::Settings& impostazioni);
// Stores the groups, trimmed; a group with an empty name or range is dropped.
void ScriviGruppi(platform::Settings& impostazioni, const QList<GruppoUtente>& gruppi);
