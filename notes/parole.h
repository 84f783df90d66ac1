#pragma once

#include <string>
#include <vector>

// The words of a plain text as the word index of a collection takes them: lower case, made of
// letters, digits and "-"; an apostrophe followed by a letter stays with the word before it
// ("l'amore" gives "l'" and "amore").
std::vector<std::string> ParoleDelTesto(const std::string& testo);
