#pragma once

#include <QString>

// Opens a web address with the desktop's handler. Only http, https and mailto addresses are
// opened, so that a stored address can never start a local program; anything else, or a desktop
// that cannot open it, shows warning 8190 with the shell's code for the failure: 2 for an address
// that is not one, 5 for one the program does not hand on, 31 when no program took it. False when
// nothing was opened.
bool ApriIndirizzoWeb(const QString& indirizzo);
