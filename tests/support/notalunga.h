#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A collection as a user may have one: a note far longer than the bound scripts have on their
// builder (4,194,176 characters), which every path that reads or writes notes must take whole.
namespace testsupport {

inline constexpr std::size_t kCaratteriNotaLunga = 5'500'000;

// An RTF note of kCaratteriNotaLunga characters, paragraph ends counted: lines of the words "alfa"
// to "lambda", and a last line "omega", a word that no other line holds. Made once.
const std::string& notaLunga();
// Whether the plain text `testo` holds the long note whole: every one of its lines, the last one
// after the others.
bool haNotaLunga(const std::string& testo);

// The files of collection `nome` in `cartella`, holding `note` (key, text) in that order, written
// byte by byte as the store keeps them.
void scriviCollezione(const std::filesystem::path& cartella, const std::string& nome,
                      const std::vector<std::pair<std::string, std::string>>& note);

}  // namespace testsupport
