#pragma once

#include <QString>

#include <filesystem>

// The windows and the settings hold paths as text, UTF-8 on the file system's side.
std::filesystem::path PercorsoDaTesto(const QString& testo);
QString TestoDaPercorso(const std::filesystem::path& percorso);
