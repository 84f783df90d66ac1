#pragma once

#include "app/contesto.h"

// The tests set the engine's options up as the shell does, before they open the windows they try.
struct PermessoMotoreProva {
    static TTesto& Motore(const ContestoApplicazione& contesto) { return contesto.MotoreModificabile({}); }
};

inline TTesto& MotoreModificabile(const ContestoApplicazione& contesto)
{
    return PermessoMotoreProva::Motore(contesto);
}
