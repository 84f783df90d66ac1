#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// Writes `testo` as the whole content of the file: into a new file in the same folder, flushed to
// the disk, then renamed over the old one, so that a failure leaves the old file whole. True when
// every byte was written (an empty text makes an empty file). `testo` is emptied in every case,
// so that a large buffer is released at once. A failure puts the system's reason in `motivo` when
// given.
bool SalvaTesto(std::string& testo, const std::filesystem::path& percorso, std::error_code* motivo = nullptr);
