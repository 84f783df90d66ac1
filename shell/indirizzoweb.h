#pragma once

#include <QString>

// Opens a web address with the desktop's opener (xdg-open). Only http, https and mailto addresses
// are opened, so that a stored address can never start a local program; anything else shows
// warning 8190 with the shell's code for the failure, " (2)." for an address that is not one,
// " (5)." for one the program does not hand on, and false is the answer. An opener that cannot
// start, or whose exit status says that no program took the address, shows the warning once it
// has ended: with the system's reason, or the exit status as the code. The opener may wait for
// the browser to end, so the answer does not wait for it: true when the opener was started.
bool ApriIndirizzoWeb(const QString& indirizzo);
