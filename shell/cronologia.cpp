#include "shell/cronologia.h"

#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"
#include "shell/suggerimento.h"

#include <QToolButton>

void AggiornaPulsantiCronologia()
{
    const QStringList& cronologia = fPrincipale->Cronologia;
    const int indice = fPrincipale->IndiceCronologia;
    auto aggiorna = [](QToolButton* pulsante, bool attivo, int testo, const QString& voce) {
        pulsante->setEnabled(attivo);
        ImpostaSuggerimento(pulsante, attivo ? TestoInterfaccia(testo) + TestoInterfaccia(7087) + voce
                                             : TestoInterfaccia(testo));
    };
    aggiorna(fPrincipale->Pulsante("tbutNavIndietro"), indice > 0, 7080, cronologia.value(indice - 1));
    aggiorna(fPrincipale->Pulsante("tbutNavAvanti"), indice >= 0 && indice < cronologia.size() - 1, 7085,
             cronologia.value(indice + 1));
}
