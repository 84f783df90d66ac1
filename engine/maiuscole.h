#pragma once

#include <cstddef>
#include <string>

// The capitals of a word written from its stored lower-case form and its case flag: 1 or 4 the
// first letter; 2 the word up to its first "-" or apostrophe (so "LORD's" keeps its small "s");
// 3 the first letter and each letter after a "-"; 6 up to the first letter after the first "-"
// (the first letter when there is none). Greek capitals write a first vowel's accent apart. One
// rule for every reader of the flags: the passages, the export, the dump.
std::string Capitali(const std::string& parola, char flag, int lingua);

// The same capitals written over the word's own `n` bytes, for any language but Greek: there a
// capital takes exactly its letter's place.
void CapitaliSulPosto(char* parola, std::size_t n, char flag, int lingua);
