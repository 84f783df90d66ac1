/*
 * Remembers the current translation's name when built and makes it current again when destroyed.
 */
#include "engine/sessione.h"

SessioneMotore::SessioneMotore(TTesto& testo)
    : testo_(testo), versione_(testo.VersioneNome(testo.VersioneAttuale())), formato_(testo.Formato)
{
}

SessioneMotore::SessioneMotore(TTesto& testo, const std::string& versione) : SessioneMotore(testo)
{
    aperta_ = testo_.CambiaVersione(versione);
}

SessioneMotore::~SessioneMotore()
{
    // An empty name means none was current, so nothing is switched back.
    if (!versione_.empty())
        testo_.CambiaVersione(versione_);
}
