/*
 * Picks and flags the start-up translation from parallel lists of names and flag words, then opens
 * it through the caller's callback, falling back to the first one that opens.
 */
#include "shell/traduzionecorrente.h"

int FlagDelNome(const std::string& nome)
{
    if (nome.starts_with("Interlineare a "))
        return FlagInterlineareA;
    if (nome.starts_with("Interlineare da "))
        return FlagInterlineareDa;
    return 0;
}

int ScegliTraduzioneCorrente(const std::vector<std::string>& nomi, std::vector<int>& flag,
                             const std::function<bool(int)>& apri)
{
    int corrente = -1;
    int preferita = -1;
    bool elencata = false;
    // One pass keeps the first current mark, clears later ones, finds the preferred name and notes
    // whether any translation is listed; "Nuova Riveduta" replaces an earlier fallback match.
    for (int i = 0; i < static_cast<int>(nomi.size()); ++i) {
        int& f = flag[static_cast<size_t>(i)];
        if (f & FlagCorrente) {
            if (corrente == -1)
                corrente = i;
            else
                f &= ~FlagCorrente;
        } else if (nomi[static_cast<size_t>(i)] == "Nuova Riveduta") {
            preferita = i;
        } else if (preferita == -1 &&
                   (nomi[static_cast<size_t>(i)] == "Nuova Diodati" || nomi[static_cast<size_t>(i)] == "C.E.I." ||
                    nomi[static_cast<size_t>(i)] == "Riveduta (Luzzi)")) {
            preferita = i;
        }
        if (f & FlagMostrare)
            elencata = true;
    }
    // This check comes after the loop, which runs zero times on an empty list, so flag is never
    // indexed then.
    if (nomi.empty())
        return -1;
    if (corrente == -1) {
        corrente = preferita == -1 ? 0 : preferita;
        flag[static_cast<size_t>(corrente)] |= FlagCorrente;
    }
    if (!elencata)
        flag[static_cast<size_t>(corrente)] |= FlagMostrare;
    if (apri(corrente))
        return corrente;
    for (int i = 0; i < static_cast<int>(nomi.size()); ++i)
        if (apri(i))
            return i;
    return -1;
}
