#include "app/traduzionepredefinita.h"

// Returns the index of "C.E.I." at once; otherwise the highest index holding a preferred name. For
// {"Nuova Diodati", "X", "Nuova Riveduta"} the result is 2: list order decides, not the order of
// preferite.
int ScegliTraduzionePredefinita(const QStringList& traduzioni)
{
    static const QStringList preferite = {"Nuova Riveduta", "Nuova Diodati", "Riveduta (Luzzi)",
                                          "Revised Standard Version"};
    int scelta = -1;
    for (qsizetype i = 0; i < traduzioni.size(); ++i) {
        if (traduzioni[i] == "C.E.I.")
            return static_cast<int>(i);
        if (preferite.contains(traduzioni[i]))
            scelta = static_cast<int>(i);
    }
    return scelta;
}
