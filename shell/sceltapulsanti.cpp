/*
 * Keeps a toolbar's separators in step with its visible buttons when one button is shown or
 * hidden. Mostra and Nascondi walk the places outward from n and stop at a place marked fine.
 */
#include "shell/sceltapulsanti.h"

namespace {

bool PulsanteVisibile(const PostoBarra& p)
{
    return p.visibile && !p.separatore;
}

void Mostra(std::vector<PostoBarra>& posti, int n)
{
    const int quanti = static_cast<int>(posti.size());
    int ricordato = -1;
    for (int i = n + 1; i < quanti && !posti[i].fine; ++i) {
        if (PulsanteVisibile(posti[i])) {
            if (ricordato >= 0)
                posti[ricordato].visibile = true;
            break;
        }
        if (!posti[i].separatore)
            continue;
        if (ricordato < 0)
            ricordato = i;
        else if (!posti[i].visibile)
            posti[ricordato].visibile = true;
    }
    // Walking backwards, the nearest hidden separator before any visible button is shown again;
    // the walk stops at place 1 and leaves place 0 untouched.
    for (int i = n - 1; i >= 1; --i) {
        if (PulsanteVisibile(posti[i]))
            break;
        if (posti[i].separatore && !posti[i].visibile) {
            posti[i].visibile = true;
            break;
        }
    }
}

// Example with the places button, separator, button n, separator, button: hiding n finds the
// separator before it visible and remembers it, then hides the separator after it, which is the
// first visible place going forward.
void Nascondi(std::vector<PostoBarra>& posti, int n)
{
    int ricordato = -1;
    for (int i = n; i >= 0; --i) {
        if (!posti[i].visibile)
            continue;
        if (!posti[i].separatore)
            return;  // the group keeps a button
        ricordato = i;
        break;
    }
    for (int i = n; i < static_cast<int>(posti.size()); ++i) {
        if (posti[i].fine) {
            if (ricordato >= 0)
                posti[ricordato].visibile = false;
            return;
        }
        if (!posti[i].visibile)
            continue;
        if (posti[i].separatore)
            posti[i].visibile = false;
        return;
    }
}

}  // namespace

void MostraNascondiPulsante(std::vector<PostoBarra>& posti, int n, bool mostra)
{
    if (n < 0 || n >= static_cast<int>(posti.size()))
        return;
    posti[n].visibile = mostra;
    if (mostra)
        Mostra(posti, n);
    else
        Nascondi(posti, n);
}
