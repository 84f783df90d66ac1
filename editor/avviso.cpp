/*
 * Shows a warning of interface text, with the reason below it in brackets.
 */
#include "editor/avviso.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

void AvvisoConMotivo(int testo, const QString& motivo)
{
    platform::showMessage(
        {TestoInterfaccia(testo) + "\n(" + motivo + ")", TestoInterfaccia(15), platform::MessageIcon::Warning});
}
