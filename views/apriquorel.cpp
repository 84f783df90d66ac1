/*
 * Opens a browse window on translation t in the MDI area, or returns nullptr when its session
 * cannot be opened; when book 1's "1:1" converts to no reference, the window starts at book 40,
 * chapter 1, verse 1.
 */
#include "views/apriquorel.h"

#include "app/contesto.h"
#include "views/visquorel.h"

TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t)
{
    bool senzaGenesi = false;
    {
        SessioneMotore sessione = contesto.Sessione(t);
        if (!sessione.Aperta())
            return nullptr;
        TTesto& testo = sessione.Testo();
        senzaGenesi = testo.ConverteRiferimento(testo.Libro(1) + "1:1").empty();
    }
    TfVisQuorel* vis =
        senzaGenesi ? new TfVisQuorel(contesto, nullptr, t, 40, 1, 1) : new TfVisQuorel(contesto, nullptr, t);
    vis->MostraInArea();
    return vis;
}
