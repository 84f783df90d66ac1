// The word and root lexicon: texts by number, numbers by text, roots of words, words of roots and
// occurrence counts.
#include "engine/datitraduzione.h"
#include "engine/testo.h"
#include "engine/traduzione.h"

std::string TcTraduzione::VocaroORadice(int flag, int n)
{
    if (flag == 1) {
        if (n < 1 || n > nParole)
            return {};
        const int inizio = FineParole[n - 1];
        const int fine = FineParole[n];
        if (inizio > fine || fine > static_cast<int>(Parole.size()))
            return {};
        return Parole.substr(inizio, fine - inizio);
    }
    if (n < 1 || n > nRadici)
        return {};
    std::uint32_t inizio = 0;
    std::uint32_t fine = RadiciInd.Numero2Da(0);
    if (n >= 2) {
        inizio = RadiciInd.Numero2Da(2ull * n - 4);
        fine = RadiciInd.Numero2Da(2ull * n - 2);
    }
    inizio = Dati::FineRadice(n, inizio);
    fine = Dati::FineRadice(n, fine);
    // A damaged index could ask for a huge or negative run: a root is never longer than this.
    if (fine < inizio || fine - inizio > Dati::LunghezzaRadice)
        return {};
    return RadiciLst.LeggiDa(inizio, fine - inizio);
}

int TcTraduzione::NumeroRadice(int n)
{
    if (n < 1 || n > nParole || nRadici == 0)
        return 0;
    return static_cast<int>(Pararad.Numero2Da(2ull * n - 2));
}

int TcTraduzione::NumeroVocaroDiRadice(int i)
{
    if (i < 1 || nRadici == 0)
        return 0;
    return static_cast<int>(Radapar.Numero2Da(2ull * i - 2));
}

void TcTraduzione::VociRadice(int r, int& primo, int& ultimo)
{
    primo = ultimo = 0;
    if (r < 1 || r > nRadici)
        return;
    primo = r == 1 ? 1 : static_cast<int>(Nvolter.Numero2Da(2ull * r - 4)) + 1;
    ultimo = static_cast<int>(Nvolter.Numero2Da(2ull * r - 2));
}

int TcTraduzione::nVolteFinoA(int n)
{
    if (n < 1 || n > nParole)
        return 0;
    return static_cast<int>(Nvoltep.Numero3Da(3ull * n - 3));
}
