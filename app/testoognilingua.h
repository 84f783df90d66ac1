#pragma once

#include <QString>

class ContestoApplicazione;

// Whether `testo` is interface text `numero` in the language in use or in any language file of the
// program's folder. What is stored under an interface text (the window over all the collections at
// exit, the new-bookmark placeholder, a script's name for that window) was written in the language
// of its day: it is known again in any other.
bool TestoInQualcheLingua(const ContestoApplicazione& contesto, int numero, const QString& testo);
