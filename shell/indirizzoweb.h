#pragma once

#include <QString>

// Opens a web address with the desktop's handler. Only http, https and mailto addresses are
// opened, so that a stored address can never start a local program; anything else, or a desktop
// that cannot open it, shows warning 8190. False when nothing was opened.
bool ApriIndirizzoWeb(const QString& indirizzo);
