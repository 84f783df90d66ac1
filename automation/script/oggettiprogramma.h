#pragma once

#include "automation/script/esecutorescript.h"

#include <memory>
#include <vector>

class ContestoApplicazione;
class QObject;
class QString;

// The program's four automation objects as the runner hands them to a script, in the order they
// are added: "Editor" on the editor window used last (a new document when there is none),
// "Visualizza" with the open browse windows, "QuorelTesto" on the program's engine, "RTF" with a
// builder of its own.
std::vector<OggettoScript> OggettiProgramma(ContestoApplicazione& contesto);

// CreateObject of a script: a new object of one of the four ProgIDs (in any case), bound to
// nothing, as another program would get it; null for any other name.
std::unique_ptr<QObject> CreaOggettoProgramma(ContestoApplicazione& contesto, const QString& progId);
