#pragma once

#include "engine/esporta.h"

#include <QString>

class ContestoApplicazione;

// Exports translation `traduzione` of the context into the folder "Testo" + its
// name inside `base`, under the progress window, and tells the user where it
// went or why it did not. The exported translation becomes the current one; the
// next import offers what was exported.
EsitoEsportazione Esporta(ContestoApplicazione& contesto, int traduzione, FormaEsportazione forma, const QString& base);

class QMenu;

// Makes the items of the two export submenus (one per translation, captioned
// with its name) run the export of their translation into `base`.
void CollegaEsportazione(ContestoApplicazione& contesto, QMenu& testo, QMenu& osis, const QString& base);
