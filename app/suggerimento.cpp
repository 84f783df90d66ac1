/*
 * Splits a hint at its first "|" into tooltip and status-tip text, stores the whole hint on
 * actions and widgets, and strips accelerator marks from captions. The setters and Suggerimento
 * share the "suggerimento" property, so the hint given to an action by ImpostaSuggerimento is the
 * one Suggerimento reads back.
 */
#include "app/suggerimento.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

QString SuggerimentoBreve(const QString& suggerimento)
{
    // Only the first "|" splits: "a|b|c" gives "a" as the short part.
    const qsizetype barra = suggerimento.indexOf(u'|');
    return barra < 0 ? suggerimento : suggerimento.left(barra);
}

QString SuggerimentoLungo(const QString& suggerimento)
{
    const qsizetype barra = suggerimento.indexOf(u'|');
    // With "a|b|c" the long part is "b|c"; "a|" gives an empty long part.
    return barra < 0 ? suggerimento : suggerimento.mid(barra + 1);
}

void ImpostaSuggerimento(QAction* azione, const QString& suggerimento)
{
    azione->setProperty("suggerimento", suggerimento);
    azione->setToolTip(SuggerimentoBreve(suggerimento));
    azione->setStatusTip(SuggerimentoLungo(suggerimento));
}

void ImpostaSuggerimento(QWidget* controllo, const QString& suggerimento)
{
    controllo->setProperty("suggerimento", suggerimento);
    controllo->setToolTip(SuggerimentoBreve(suggerimento));
    controllo->setStatusTip(SuggerimentoLungo(suggerimento));
}

QString Suggerimento(const QAction* azione)
{
    // A null action, or one never given a hint, yields an empty string.
    return azione ? azione->property("suggerimento").toString() : QString();
}

QString SenzaAcceleratori(const QString& testo)
{
    QString risultato;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (testo[i] != u'&') {
            risultato += testo[i];
            continue;
        }
        // "&&x" gives "&x" because the second "&" is skipped; "&F" gives "F", and a lone "&" at
        // the end is dropped.
        if (i + 1 < testo.size() && testo[i + 1] == u'&') {
            risultato += u'&';
            ++i;
        }
    }
    return risultato;
}
