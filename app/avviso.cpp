/*
 * Shows a warning box captioned with interface text 15.
 */
#include "app/avviso.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

void Avviso(const QString& testo)
{
    platform::showMessage({testo, TestoInterfaccia(15), platform::MessageIcon::Warning});
}
