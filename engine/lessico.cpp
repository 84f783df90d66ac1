// The word and root lexicon: texts by number, numbers by text, roots of words, words of roots and
// occurrence counts.
#include "engine/datitraduzione.h"
#include "engine/greco.h"
#include "engine/testo.h"
#include "engine/traduzione.h"
#include "platform/text/case1252.h"
#include "platform/text/hebrewfont.h"

#include <algorithm>
#include <array>
#include <string_view>

std::string TcTraduzione::VocaroORadice(int flag, int n)
{
    if (flag == 1)
        return std::string(Vocaro(n));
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

namespace {

constexpr int kEbraico = 100;
constexpr int kGreco = 101;
constexpr int kEbraicoTraslitterato = 10;
constexpr int kMongolo = 110;
constexpr int kRomeno = 111;

// Position (1-based) of each byte in an alphabet, 0 for bytes outside it.
struct Alfabeto {
    std::array<unsigned char, 256> posizione{};

    explicit Alfabeto(std::string_view lettere)
    {
        for (std::size_t i = 0; i < lettere.size(); ++i)
            posizione[static_cast<unsigned char>(lettere[i])] = static_cast<unsigned char>(i + 1);
    }
};

const Alfabeto* AlfabetoDi(int lingua)
{
    static const Alfabeto greco("abgdezhqiklmnxoprjstufcyw");
    static const Alfabeto mongolo("gd.u;-crpna[lbykf'jvmeoqhwxi+]s,t/z");
    static const Alfabeto romeno("abcdefghi+jklmnopqrstuvwxyz");
    static const Alfabeto ebraico(platform::kHebrewAlphabet);
    switch (lingua) {
    case kGreco:
        return &greco;
    case kMongolo:
        return &mongolo;
    case kRomeno:
        return &romeno;
    case kEbraico:
        return &ebraico;
    default:
        return nullptr;
    }
}

// The base letter of a byte of the Greek font: a vowel with its accents and breathings, and the
// final forms, become the plain letter.
char BaseGreca(unsigned char c)
{
    if (c == 118 || (c >= 161 && c <= 182))
        return 'a';
    if (c == 86 || (c >= 185 && c <= 207))
        return 'h';
    if (c == 74 || (c >= 230 && c <= 251))
        return 'w';
    if (c == 106)
        return 's';
    if (c >= 131 && c <= 144)
        return 'i';
    if ((c >= 152 && c <= 159) || c == 252)
        return 'e';
    if ((c >= 208 && c <= 215) || c == 253)
        return 'o';
    if (c >= 216 && c <= 229)
        return 'u';
    if (c == 183 || c == 184)
        return 'r';
    return static_cast<char>(c);
}

int ConfrontaByte(std::string_view a, std::string_view b)
{
    const int esito = a.compare(b);  // char_traits<char> compares as unsigned char
    return esito < 0 ? -1 : esito > 0 ? 1 : 0;
}

}  // namespace

int TTesto::nParole() const
{
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->nParole : 0;
}

int TTesto::nRadici() const
{
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->nRadici : 0;
}

std::string TTesto::VocaroORadice(int flag, int n)
{
    TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->VocaroORadice(flag, n) : std::string();
}

std::string TTesto::Vocaro(int n)
{
    return VocaroORadice(1, n);
}
std::string TTesto::Radice(int n)
{
    return VocaroORadice(0, n);
}

int TTesto::NumeroRadice(int n)
{
    TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->NumeroRadice(n) : 0;
}

int TTesto::NumeroVocaroDiRadice(int i)
{
    TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->NumeroVocaroDiRadice(i) : 0;
}

void TTesto::VociRadice(int r, int& primo, int& ultimo)
{
    primo = ultimo = 0;
    if (TcTraduzione* traduzione = Traduzione())
        traduzione->VociRadice(r, primo, ultimo);
}

int TTesto::nVolteFinoA(int n)
{
    TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->nVolteFinoA(n) : 0;
}

int TTesto::nVolteVocaro(int n)
{
    if (n < 1 || n > nParole())
        return 0;
    return nVolteFinoA(n) - nVolteFinoA(n - 1);
}

std::string TTesto::NormalizzaVoce(const std::string& testo) const
{
    switch (VersioneLingua()) {
    case kEbraico:
        return testo;
    case kGreco:
        return GrecoMinuscolo(testo, true);
    default: {
        std::string voce = platform::lower1252(testo);
        // The typographic apostrophes are the word list's "'", which a user types ("lord's" for the
        // "lord’s" of a text); in transliterated Hebrew they are letters of their own.
        if (VersioneLingua() != kEbraicoTraslitterato)
            std::replace_if(
                voce.begin(), voce.end(), [](char c) { return c == '\x91' || c == '\x92'; }, '\'');
        return voce;
    }
    }
}

std::string TTesto::GrecoSenzaSegni(const std::string& testo) const
{
    if (VersioneLingua() != kGreco)
        return testo;
    std::string base = testo;
    for (char& c : base)
        c = BaseGreca(static_cast<unsigned char>(c));
    return base;
}

std::string TTesto::ChiaveAlfabetica(const std::string& testo) const
{
    const Alfabeto* alfabeto = AlfabetoDi(VersioneLingua());
    if (!alfabeto)
        return testo;
    std::string chiave = testo;
    for (char& c : chiave)
        c = static_cast<char>(32 + alfabeto->posizione[static_cast<unsigned char>(c)]);
    return chiave;
}

int TTesto::ConfrontaVoci(const std::string& a, const std::string& b) const
{
    // Outside Greek and the languages with an alphabet of their own a word is its own key: the bytes
    // decide at once, with no copies (a prefix search compares every word it finds).
    if (VersioneLingua() != kGreco && !AlfabetoDi(VersioneLingua()))
        return 2 * ConfrontaByte(a, b);
    const int chiavi = ConfrontaByte(ChiaveAlfabetica(GrecoSenzaSegni(a)), ChiaveAlfabetica(GrecoSenzaSegni(b)));
    if (chiavi != 0)
        return 2 * chiavi;
    const bool greco = VersioneLingua() == kGreco;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const char x = a[i];
        const char y = b[i];
        if (x == y)
            continue;
        // In Greek "J" comes after "w" and "V" after "h", although their bytes are lower.
        if (greco && ((x == 'J' && y == 'w') || (x == 'V' && y == 'h')))
            return 1;
        if (greco && ((x == 'w' && y == 'J') || (x == 'h' && y == 'V')))
            return -1;
        return static_cast<unsigned char>(x) > static_cast<unsigned char>(y) ? 1 : -1;
    }
    return ConfrontaByte(a, b);
}

int TTesto::TrovaVoce(const std::string& testo, int flag)
{
    if (testo.empty())
        return 0;
    const int quante = flag == 1 ? nParole() : nRadici();
    if (quante <= 0)
        return 0;
    const std::string voce = NormalizzaVoce(testo);
    auto chiave = [this](const std::string& t) { return ChiaveAlfabetica(GrecoSenzaSegni(t)); };
    auto voceNormalizzata = [this, flag](int n) { return NormalizzaVoce(VocaroORadice(flag, n)); };
    const std::string chiaveVoce = chiave(voce);

    int basso = 1;
    int alto = quante;
    int medio = 1;
    std::string trovata;
    do {
        medio = (basso + alto) / 2;
        trovata = voceNormalizzata(medio);
        if (ConfrontaVoci(voce, trovata) < 0)
            alto = medio;
        else
            basso = medio;
    } while (voce != trovata && alto - basso > 1);
    if (voce == trovata)
        return medio;

    // Not there as typed: a neighbour with the same base letters (a Greek word typed without its
    // accents) is taken instead.
    const int vicine[] = {medio > 1 ? medio - 1 : 0, medio < quante ? medio + 1 : 0, medio, alto, basso};
    for (int n : vicine) {
        if (n > 0 && chiave(voceNormalizzata(n)) == chiaveVoce)
            return n;
    }
    return ConfrontaVoci(voce, voceNormalizzata(basso)) < 0 ? -1 : -alto;
}

int TTesto::TrovaVocaro(const std::string& testo)
{
    return TrovaVoce(testo, 1);
}
int TTesto::TrovaRadice(const std::string& testo)
{
    return TrovaVoce(testo, 0);
}

std::string TTesto::RadiceDiVocaro(const std::string& testo)
{
    const int vocaro = TrovaVocaro(testo);
    return vocaro > 0 ? Radice(NumeroRadice(vocaro)) : std::string();
}

std::string TTesto::ParoleDiRadice(const std::string& testo)
{
    const int radice = TrovaRadice(testo);
    if (radice <= 0)
        return {};
    int primo = 0;
    int ultimo = 0;
    VociRadice(radice, primo, ultimo);
    std::string parole;
    for (int i = primo; i <= ultimo && i <= nParole(); ++i)
        parole += Vocaro(NumeroVocaroDiRadice(i)) + " ";
    if (!parole.empty())
        parole.pop_back();
    return parole;
}
