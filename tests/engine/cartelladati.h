#pragma once

#include <filesystem>

// The installed data folder: book names, the synoptic table.
inline const std::filesystem::path kCartellaDati = std::filesystem::path(QUOREL_INSTALL_DIR) / "data";
