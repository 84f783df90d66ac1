#pragma once

// Small functions on 8-bit strings shared by the whole program. Positions are 1-based and 0 means
// not found; no function fails, whatever the arguments.

#include <string>
#include <string_view>

// s without its last n characters: empty when n >= length, s whole when n <= 0.
std::string TogliFine(std::string_view s, int n);
// The text after the first c; s whole when c is absent.
std::string DopoCarattere(std::string_view s, char c);
// The text before the first c; s whole when c is absent.
std::string PrimaDiCarattere(std::string_view s, char c);
// s without `suffisso` when it ends with it (exact comparison), else s.
std::string TogliSuffisso(std::string_view s, std::string_view suffisso);
// s without its leading and trailing blanks.
std::string RifilaSpazi(std::string_view s);
// Every occurrence of `cosa` in t, left to right and not overlapping, replaced by `con`.
void SostituisciTutti(std::string& t, std::string_view cosa, std::string_view con);

bool ECifra(char c);
// An ASCII letter.
bool ELettera(char c);
// An ASCII letter or a Windows-1252 accented letter (bytes 192 to 255 but 215 and 247).
bool ELetteraAnsi(char c);
