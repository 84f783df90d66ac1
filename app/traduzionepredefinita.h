#pragma once

#include <QStringList>

// The translation a command uses when it has none of its own (a collection's browse window, a
// dropped passage): "C.E.I." wherever it stands, else the last in list order of "Nuova Riveduta",
// "Nuova Diodati", "Riveduta (Luzzi)" and "Revised Standard Version", names compared exactly.
// -1 when none of them is installed.
int ScegliTraduzionePredefinita(const QStringList& traduzioni);
