#pragma once

#include <QString>

// Folder names as the program keeps them: ending in "/", so that file names append directly.
QString ConBarra(const QString& cartella);

// False for an empty name.
bool CartellaEsiste(const QString& cartella);
