#pragma once

#include <QString>

#include <filesystem>
#include <system_error>

// Why writing `file` failed, in the interface's language, to follow a message that it failed: a
// read-only file, a folder that takes no new files, a full or read-only disk, or else what the
// system said. Empty when there is no reason to give.
QString MotivoErrore(const std::error_code& errore, const std::filesystem::path& file);
