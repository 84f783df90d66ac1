#pragma once

#include <QString>

// What a client or a script hands an object as a string names something: a collection, a
// reference, a file. Each is checked against what it names before any work, at a cost linear in
// its length and small; one that cannot be what it names is refused as it comes, and the member
// does nothing.
namespace argomenti {

// A note collection's name (see NomeCollezioneValido).
bool NomeCollezione(const QString& nome);
// A file's path: at most what the system takes, 4096 bytes.
bool Percorso(const QString& percorso);
// A reference as a person writes it, a list of passages (see kMaxRiferimento).
bool Riferimento(const QString& riferimento);

}  // namespace argomenti
