/*
 * Pure helpers for the word chooser: the page arithmetic behind its scroll bars, and the splicing
 * of a chosen word into the search expression.
 */
#include "views/paginavocari.h"

#include <algorithm>

int PrimaRigaDopoScorrimento(int posizione, int corrente, int prima, int righe, int n)
{
    // This is the first row of the last full page. For example, with n = 100 and righe = 8 it is
    // 93, so rows 93 to 100 fill the page.
    const int ultimaPagina = std::max(1, n + 1 - righe);
    const int passo = posizione - corrente;
    int t = prima;
    if (passo == -1) {
        if (corrente == prima)
            t = prima - 1;
    } else if (passo == 1) {
        // The caret is on the page's bottom row. With prima = 10 and righe = 8 that row is 17, and
        // a step to 18 moves the page to start at 11.
        if (corrente == prima + righe - 1)
            t = prima + 1;
    } else if (passo == -righe) {
        t = prima - righe;
    } else if (passo == righe) {
        t = std::min(prima + righe, ultimaPagina);
    } else if (passo != 0) {
        t = std::min(posizione, ultimaPagina);
    }
    // A lexicon shorter than a page starts at its first entry.
    return std::max(1, t);
}

QString InserisciParola(const QString& testo, const QString& parola, int& cursore)
{
    if (testo.isEmpty()) {
        cursore = int(parola.size());
        return parola;
    }
    // A caret beyond the text, or a negative one, is clamped, so left and mid never cut out of
    // range.
    const int j = std::clamp(cursore, 0, int(testo.size()));
    QString prima = testo.left(j);
    if (j > 0 && !QStringLiteral(" ([*#/\\~^").contains(testo[j - 1]))
        prima += u' ';
    QString dopo = testo.mid(j);
    if (j < testo.size() && !QStringLiteral(" )]").contains(testo[j]))
        dopo.prepend(u' ');
    cursore = int(prima.size() + parola.size());
    return prima + parola + dopo;
}
