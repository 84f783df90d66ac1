/*
 * Holds the application title in a file-level string, empty until set.
 */
#include "shell/titoloapplicazione.h"

namespace {
QString titolo;
}

const QString& TitoloApplicazione()
{
    return titolo;
}

void ImpostaTitoloApplicazione(const QString& nuovo)
{
    titolo = nuovo;
}
