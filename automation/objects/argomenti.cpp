#include "automation/objects/argomenti.h"

#include "app/testomotore.h"
#include "notes/nomecollezione.h"

namespace argomenti {

namespace {

// A name becomes a file's name, 255 bytes at most: a longer text is not looked at.
constexpr qsizetype kMaxNome = 255;
constexpr qsizetype kMaxPercorso = 4096;
// 32,767 characters hold some thousands of passages, more than any list a person writes or a
// program asks for at once. The engine looks a book's name up by ever shorter leading pieces of
// it, at a cost that grows with the square of its length: a longer text is no reference.
constexpr qsizetype kMaxRiferimento = 32767;

}  // namespace

bool NomeCollezione(const QString& nome)
{
    return nome.size() <= kMaxNome && NomeCollezioneValido(AlMotore(nome));
}

bool Percorso(const QString& percorso)
{
    return percorso.size() <= kMaxPercorso && percorso.toLocal8Bit().size() <= kMaxPercorso;
}

bool Riferimento(const QString& riferimento)
{
    return riferimento.size() <= kMaxRiferimento;
}

}  // namespace argomenti
