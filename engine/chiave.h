#pragma once

#include "engine/rifcodificato.h"

#include <functional>
#include <string>
#include <vector>

class TTesto;

// Keys: the concordance of a set of verses in the current translation, one RTF line per word or
// root with the number of its occurrences and their references, and the sort of a key's lines by
// that number.

// Called after each word, root or line with the number done and the total; false stops the work,
// which then returns what it built so far.
using PassoChiave = std::function<bool(int fatti, int totale)>;

// The built-in common words, left out of a key on request.
const std::vector<std::string>& ParoleComuniPredefinite();

// `testo` with "\", "{" and "}" escaped, so that a word of any script (the Hebrew coding uses
// all three as letters) cannot end or open an RTF group.
std::string ProteggiRtf(const std::string& testo);

// The reference form of a key over `brani`: 4 (chapter and verse) when every verse lies in the
// book of the first, 2 (abbreviated book) otherwise.
int ModoChiave(const ElencoBrani& brani);

// The merge of two ascending verse lists; a verse in both is written twice.
ElencoVersetti UnisciRiferimenti(const ElencoVersetti& a, const ElencoVersetti& b);

// One key line: the entry in the font of the current translation's language, "," the number of
// occurrences ": ", the references separated by ";" (one green underlined run with
// `collegamenti`, whose first reference always names its book) and "\par ".
std::string RigaChiave(TTesto& testo, const std::string& voce, const ElencoVersetti& occorrenze, int modo,
                       bool collegamenti);

// The key lines of every word (of every root) of the current translation that occurs in `brani`,
// in the lexicon's order. A word whose root is in `comuni`, or a root in `comuni`, is left out
// (compared without regard to case); the pseudo-root "*" of words without a root is never listed.
std::string ChiaveParole(TTesto& testo, const ElencoBrani& brani, const std::vector<std::string>& comuni,
                         bool collegamenti, int modo, const PassoChiave& passo = {});
std::string ChiaveRadici(TTesto& testo, const ElencoBrani& brani, const std::vector<std::string>& comuni,
                         bool collegamenti, int modo, const PassoChiave& passo = {});

// A key's plain-text lines sorted by count, largest first, equal counts in their order: a line
// holding "," and ":" gives its entry (before the first ",") and count (between the first "," and
// the first ":"; 0 when that is no number); those below `minimo` and every other line are dropped.
// Each kept line is written "count<TAB>entry\par ", the entry escaped and in the font of `lingua`
// (the Hebrew font sized for `fontDimensione` points).
std::string OrdinaChiave(const std::vector<std::string>& righe, int minimo, int lingua, int fontDimensione,
                         const PassoChiave& passo = {});

// The language of a key from its heading line: the last of the notes of Greek (101), Mongolian
// (110), Hebrew (100), Romanian (111) written after "(" in it; 0 for none. `note` holds those four
// notes in that order.
int LinguaDiChiave(const std::string& intestazione, const std::string (&note)[4]);
