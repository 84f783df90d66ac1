#pragma once

#include <QString>

#include <filesystem>

namespace testsupport {

// A path as the windows and the platform layer take it.
inline QString percorsoQt(const std::filesystem::path& percorso)
{
    return QString::fromStdString(percorso.string());
}

}  // namespace testsupport
