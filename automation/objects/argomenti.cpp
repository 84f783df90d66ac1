#include "automation/objects/argomenti.h"

#include "app/testomotore.h"
#include "notes/nomecollezione.h"

namespace argomenti {

namespace {

// A name becomes a file's name, 255 bytes at most: a longer text is not looked at.
constexpr qsizetype kMaxNome = 255;
constexpr qsizetype kMaxPercorso = 4096;

}  // namespace

bool NomeCollezione(const QString& nome)
{
    return nome.size() <= kMaxNome && NomeCollezioneValido(AlMotore(nome));
}

bool Percorso(const QString& percorso)
{
    return percorso.size() <= kMaxPercorso && percorso.toLocal8Bit().size() <= kMaxPercorso;
}

}  // namespace argomenti
