#pragma once

#include "engine/suffissoonline.h"

#include <string>
#include <vector>

// One line of the server's list "versioni.txt": "name,kind,books,installed name".
struct TVoceOnline {
    std::string Nome;            // the name on the server
    char Tipo = 'v';             // 'v' a translation, 'c' a note collection
    int nLibri = 0;              // books of a translation; 0 when the field is not a number
    std::string NomeInstallato;  // an installed translation that makes this one unnecessary

    // The installed name to look for: the fourth field, or the name itself when that is empty.
    const std::string& NomeSostituto() const { return NomeInstallato.empty() ? Nome : NomeInstallato; }
    // The name inside the program: the server's name followed by the online suffix.
    std::string NomeLista() const { return Nome + std::string(kSuffissoOnline); }
};

// The usable lines of the list, in order. A line with fewer than three commas, or of a kind other
// than "v" and "c", is skipped; the fourth field is the rest of the line and may hold commas. A
// translation whose book count no translation can have is skipped too, its line appended to
// `scartate` when given.
std::vector<TVoceOnline> LeggiElencoOnline(const std::string& testo, std::vector<std::string>* scartate = nullptr);

// The online translations to add to a program that has the translations `installate`: each "v"
// entry whose installed name is not among them (nor among the entries added before it).
std::vector<TVoceOnline> VersioniOnlineDaAggiungere(const std::vector<TVoceOnline>& elenco,
                                                    std::vector<std::string> installate);
