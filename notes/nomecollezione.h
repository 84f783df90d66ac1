#pragma once

#include <string_view>

// A collection name that may become part of a file name: one that comes from outside (the command
// line, the server's list, a link, a picture map) could otherwise lead out of the data folders.
// Refused: the empty name, "." and "..", separators, control characters, and a name too long to
// make a file name with its extension.
bool NomeCollezioneValido(std::string_view nome);
