/*
 * Maps a help context number to a help topic by a linear search of a table of inclusive ranges,
 * where the first range that holds the number wins. A narrow range placed before a wider one that
 * covers it takes its numbers out of the wider one. Numbers in no range fall back to the contents.
 */
#include "shell/argomentiguida.h"

namespace {

// The contexts of a window and of its controls lie in one range; a control whose topic is another
// window's comes before its window's range, as the first range that holds a context decides.
struct Intervallo {
    int primo;
    int ultimo;
    const char* argomento;
};

// Order matters here: 3180 matches {3180, 3180} before {3100, 3199} and gives "note", 3175 gives
// "segnalibri" and 3150 gives "sfogliare". 5150 gives "opzioni#esempio" rather than "ricerca".
constexpr Intervallo kArgomenti[] = {
    {1500, 1599, "editor"},
    {2000, 2099, "principale#file"},
    {2300, 2399, "importa"},
    {2600, 2699, "editor#stampa"},
    {3130, 3149, "principale#navigazione"},
    {3180, 3180, "note"},
    {3170, 3179, "segnalibri"},
    {3100, 3199, "sfogliare"},
    {3257, 3257, "note#albero"},
    {3200, 3299, "note#scegliere"},
    {3300, 3399, "immagini"},
    {3400, 3499, "segnalibri"},
    {4100, 4199, "script"},
    {5130, 5130, "linguaggio"},
    {5150, 5150, "opzioni#esempio"},
    {5170, 5199, "ricerca#gruppi"},
    {5100, 5169, "ricerca"},
    {5220, 5220, "riferimenti#elenco"},
    {5200, 5299, "versetti"},
    {5300, 5399, "chiavi"},
    {5400, 5499, "chiavi#ordinare"},
    {5500, 5599, "vocabolario"},
    {5600, 5649, "misure"},
    {5650, 5689, "sinottici"},
    {5690, 5699, "barrainfo"},
    {5700, 5799, "note#gestione"},
    {5800, 5899, "ricerca#guidata"},
    {5900, 5949, "riferimenti#elenco"},
    {5950, 5999, "riferimenti#scegliere"},
    {6100, 6199, "editor#paragrafo"},
    {7100, 7199, "index"},
    {7400, 7499, "principale#suggerimenti"},
    {8050, 8099, "opzioni#esempio"},
    {8100, 8199, "opzioni#testo"},
    {8200, 8299, "opzioni#stili"},
    {8300, 8399, "opzioni#risultati"},
    {8400, 8499, "opzioni#traduzioni"},
    {8580, 8599, "opzioni#menu"},
    {8500, 8579, "opzioni#interfaccia"},
    {8600, 8699, "opzioni#libri"},
    {8700, 8799, "opzioni#riferimenti"},
    {8800, 8899, "opzioni#internet"},
    {8900, 8900, "sfogliare"},
    {9100, 9199, "principale#finestre"},
};

}  // namespace

QString ArgomentoGuida(int contesto)
{
    for (const Intervallo& i : kArgomenti)
        if (contesto >= i.primo && contesto <= i.ultimo)
            return i.argomento;
    // Reached for any number outside every range, for example 0 or 9999.
    return "index";
}
