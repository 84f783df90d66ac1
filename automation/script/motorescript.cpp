/*
 * Maps a script language to a new engine with the given dialogs; Nessuno gives nullptr.
 */
#include "automation/script/motorescript.h"

#include "automation/script/motorejscript.h"
#include "automation/script/motorevbscript.h"

std::unique_ptr<MotoreScript> CreaMotoreScript(TipoScript tipo, DialoghiScript dialoghi)
{
    switch (tipo) {
    case TipoScript::VBScript:
        return std::make_unique<MotoreVBScript>(std::move(dialoghi));
    case TipoScript::JScript:
        return std::make_unique<MotoreJScript>(std::move(dialoghi));
    case TipoScript::Nessuno:
        break;
    }
    return nullptr;
}
