#pragma once

#include "engine/rapportoimportazione.h"

#include <QStringList>

#include <string>
#include <vector>

// The report of an import run as the user reads it: interface text 2888, an
// empty line, then each line with its interface texts worded; no line at all
// for an empty report.
QStringList RigheRapporto(const std::vector<RigaRapporto>& rapporto);

// Lines as an RTF document of the engine (Windows-1252 bytes); their
// backslashes and braces stay text.
std::string DocumentoRighe(const QStringList& righe);
