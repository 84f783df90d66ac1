/*
 * Enables the Back and Forward buttons from the history's entries and current index.
 */
#include "shell/cronologia.h"

#include "app/suggerimento.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/principale.h"

#include <QToolButton>

void AggiornaPulsantiCronologia(TfPrincipale& principale)
{
    const QStringList& cronologia = principale.Contesto().Cronologia().Voci();
    const int indice = principale.Contesto().Cronologia().Indice();
    auto aggiorna = [](QToolButton* pulsante, bool attivo, int testo, const QString& voce) {
        pulsante->setEnabled(attivo);
        ImpostaSuggerimento(pulsante,
                            attivo ? TestoInterfaccia(testo) + TestoInterfaccia(7087) + voce : TestoInterfaccia(testo));
    };
    // value() gives an empty string out of range, so index 0 or -1 looks up nothing.
    aggiorna(principale.Pulsante("tbutNavIndietro"), indice > 0, 7080, cronologia.value(indice - 1));
    // With 3 entries and index 2, Forward is disabled; an index of -1 disables both buttons.
    aggiorna(principale.Pulsante("tbutNavAvanti"), indice >= 0 && indice < cronologia.size() - 1, 7085,
             cronologia.value(indice + 1));
}
