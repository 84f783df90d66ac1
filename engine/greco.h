#pragma once

// Upper and lower case of words in the coding of the program's font "Greek": plain letters are
// ASCII letters, a vowel carrying an accent or breathing (mark number 1 to 14) is one precomposed
// byte, the vowel's base code plus the mark number; in front of a capital the mark stands as a
// character of its own.

#include <string>
#include <string_view>

// The word in capitals; with `separa` a precomposed first vowel is written as its mark character
// followed by the capital letter, without it byte 247 becomes 215.
std::string GrecoMaiuscolo(std::string_view parola, bool separa);
// The word in lower case; with `unisci` a mark character followed by a vowel becomes the one
// precomposed byte.
std::string GrecoMinuscolo(std::string_view parola, bool unisci);
