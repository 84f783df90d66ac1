#pragma once

#include "engine/onlinelista.h"

#include <string>
#include <vector>

// The server's names become menu captions, settings names, file names and query values: only a
// name that is safe for all of them is taken. Not empty, at most 64 bytes, no path separator, no
// "..", no control character, no character that quotes or escapes a value.
bool NomeOnlineSicuro(const std::string& nome);

// The list as LeggiElencoOnline reads it, at most `maxRighe` lines of it, without the entries
// whose name (or installed name) is not safe; the lines skipped for their book count go to
// `scartate` when given.
std::vector<TVoceOnline> LeggiElencoOnlineSicuro(const std::string& testo, std::size_t maxRighe = 1000,
                                                 std::vector<std::string>* scartate = nullptr);
