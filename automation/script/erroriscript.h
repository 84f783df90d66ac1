#pragma once

#include "automation/jscript/erroremotore.h"

#include <QString>

// The text of the script error box: source, description, then the position when there is one.
QString MessaggioErroreScript(const ErroreScript& errore);
// Shows the script error box.
void MostraErroreScript(const ErroreScript& errore);
