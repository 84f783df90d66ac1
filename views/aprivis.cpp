#include "views/aprivis.h"

#include "app/contesto.h"
#include "app/traduzionenonaperta.h"
#include "views/viscoll.h"
#include "views/visquorel.h"

#include <algorithm>

TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t)
{
    // A translation without Genesis opens at the first book it holds (Matthew for a New Testament):
    // a book it does not hold would show an empty pane.
    int primoLibro = 1;
    {
        SessioneMotore sessione = contesto.Sessione(t);
        if (!sessione.Aperta()) {
            AvvisaTraduzioneNonAperta(contesto, t);
            return nullptr;
        }
        TTesto& testo = sessione.Testo();
        int p = 1;
        while (p < testo.nLibri() && testo.nCapitoli(p) < 1)
            ++p;
        primoLibro = std::max(1, testo.LibroDiPosizione(p));
    }
    if (primoLibro != 1)
        return ApriVisQuorel(contesto, t, primoLibro, 1, 1);
    auto* vis = new TfVisQuorel(contesto, nullptr, t);
    vis->MostraInArea();
    return vis;
}

TfVisQuorel* ApriVisQuorel(ContestoApplicazione& contesto, int t, int libro, int capitolo, int versetto)
{
    // A window on a translation that cannot be read would stay empty.
    if (!contesto.Sessione(t).Aperta()) {
        AvvisaTraduzioneNonAperta(contesto, t);
        return nullptr;
    }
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
    vis->PostoEsistente(libro, capitolo, versetto);
    vis->VaiA(libro, capitolo, versetto, false);
    vis->MostraInArea();
    return vis;
}
