/*
 * Derives status-bar hints from other windows' field labels and command captions by trimming the
 * strings and stripping accelerator marks with SenzaAcceleratori.
 */
#include "shell/testibarra.h"

#include "app/suggerimento.h"

QString SuggerimentoFontTipo(const QString& etichetta)
{
    QString testo = etichetta;
    const qsizetype p = testo.indexOf(u'&');
    if (p >= 0) {
        const qsizetype spazio = testo.indexOf(u' ', p + 1);
        if (spazio >= 0)
            testo.truncate(spazio);
        // For example, "Nome del &carattere:" has no space after the mark, so this drops "Nome del
        // " and the text ends as "Carattere".
        if (testo.contains(u' '))
            testo.remove(0, p);
        testo = SenzaAcceleratori(testo);
    }
    if (testo.endsWith(u':'))
        testo.chop(1);
    if (!testo.isEmpty())
        testo[0] = testo[0].toUpper();
    return testo;
}

QString SuggerimentoFontDim(const QString& etichetta)
{
    QString testo = SenzaAcceleratori(etichetta);
    testo.chop(1);
    return testo;
}

QString SuggerimentoAutoRif(const QString& didascalia)
{
    QString testo = SenzaAcceleratori(didascalia);
    if (testo.endsWith("..."))
        testo.chop(3);
    return testo;
}
