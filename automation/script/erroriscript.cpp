/*
 * Builds the script error box's text from an ErroreScript and shows it as a warning.
 */
#include "automation/script/erroriscript.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/testointerfaccia.h"

QString MessaggioErroreScript(const ErroreScript& errore)
{
    QString messaggio;
    if (!errore.sorgente.isEmpty())
        messaggio += errore.sorgente + ":\n";
    if (!errore.descrizione.isEmpty())
        messaggio += "    " + errore.descrizione + "\n";
    // The position heading appears only when a row, column or source text follows it: row 3 with
    // column 0 gives the heading and the row alone.
    if (errore.riga > 0 || errore.colonna > 0 || !errore.testo.isEmpty())
        messaggio += TestoInterfaccia(8753) + ":\n";
    if (errore.riga > 0)
        messaggio += "    " + TestoInterfaccia(8755) + ": " + QString::number(errore.riga) + "\n";
    if (errore.colonna > 0)
        messaggio += "    " + TestoInterfaccia(8757) + ": " + QString::number(errore.colonna) + "\n";
    if (!errore.testo.isEmpty())
        messaggio += "    \"" + errore.testo + "\"\n";
    return messaggio;
}

void MostraErroreScript(const ErroreScript& errore)
{
    platform::showMessage({MessaggioErroreScript(errore), TestoInterfaccia(8750), platform::MessageIcon::Warning});
}
