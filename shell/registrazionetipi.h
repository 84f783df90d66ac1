#pragma once

#include <QString>

// What the registration of the note collection file types wrote.
struct EsitoRegistrazione {
    bool desktop = false;  // the desktop entry was written
    bool mime = false;     // the shared-mime-info package was written
    bool errore = false;   // a file could not be written (no message: the start goes on)
};

// Registers, for this user only, the program as the opener of note collection files: a desktop
// entry under `datiUtente`/applications and a shared-mime-info package under `datiUtente`/mime
// (`datiUtente` is $XDG_DATA_HOME). Each file is written, atomically, only when its content
// differs from what is there; the desktop and MIME caches are then refreshed by their tools, when
// installed.
EsitoRegistrazione RegistraTipiFile(const QString& datiUtente, const QString& programma);

// The desktop entry for `programma`, quoted so that no character of the path can change the command.
QString VoceDesktop(const QString& programma);
