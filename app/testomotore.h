#pragma once

#include <QString>

#include <string>

// Engine text is Windows-1252; the windows and the settings speak Unicode.
QString DaMotore(const std::string& testo);
std::string AlMotore(const QString& testo);
// Interface text `numero`, for text the engine builds.
std::string TestoMotore(int numero);
