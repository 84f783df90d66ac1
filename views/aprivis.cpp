#include "views/aprivis.h"

#include "app/contesto.h"
#include "views/viscoll.h"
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
    if (senzaGenesi)
        return ApriVisQuorel(contesto, t, 40, 1, 1);
    auto* vis = new TfVisQuorel(contesto, nullptr, t);
    vis->MostraInArea();
    return vis;
}

TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t, int libro, int capitolo, int versetto)
{
    auto* vis = new TfVisQuorel(contesto, nullptr, t, libro, capitolo, versetto);
    vis->MostraInArea();
    return vis;
}

TfVisColl* ApriVisColl(ContestoApplicazione& contesto, const QString& collezione)
{
    auto* vis = new TfVisColl(contesto, nullptr, collezione);
    vis->MostraInArea();
    return vis;
}

TfVisColl* ApriVisColl(ContestoApplicazione& contesto, const QString& collezione, int libro, int capitolo, int versetto)
{
    auto* vis = new TfVisColl(contesto, nullptr, collezione);
    vis->VaiA(libro, capitolo, versetto, false);
    vis->MostraInArea();
    return vis;
}
