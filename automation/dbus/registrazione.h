#pragma once

#include <QString>

// The per-user D-Bus activation files through which the session bus starts the program for a
// client: one file for each of the four names, in `cartella`.
namespace automazione {

struct EsitoRegistrazione {
    bool riuscita = true;
    QString messaggio;  // why it failed
};

// $XDG_DATA_HOME/dbus-1/services, or ~/.local/share/dbus-1/services when that is not set to an
// absolute path.
QString CartellaServizi();

// Writes the four files, each starting `programma` (absolute) with "-Automation"; a file whose
// content would not change is left as it is.
EsitoRegistrazione RegistraServer(const QString& programma, const QString& cartella);
// Removes the four files; one that is not there counts as removed.
EsitoRegistrazione DeregistraServer(const QString& cartella);

}  // namespace automazione
