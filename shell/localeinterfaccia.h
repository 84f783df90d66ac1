#pragma once

#include <QString>

// Dates and numbers in the interface language `lingua` ("it", "en", ...), whatever the system's
// locale: in the program's own windows and in Qt's dialogs, the file dialogs included.
void ImpostaLocaleInterfaccia(const QString& lingua);
