/*
 * Builds concordance keys for the current translation by asking TTesto for each word's occurrences
 * in the chosen verses, or for each root the merged occurrences of its words, and turning each
 * non-empty list into one RTF line with RigaChiave. Verse lists are strings of 3-byte codes kept
 * ascending as unsigned bytes, which UnisciRiferimenti and the pairwise UnisciTutti rely on.
 * OrdinaChiave reads the count back from plain-text key lines and sorts by it. Every loop calls
 * the optional PassoChiave after each item and stops early, keeping its partial result, when it
 * returns false.
 */
#include "engine/chiave.h"

#include "engine/testo.h"
#include "platform/text/case1252.h"

#include <algorithm>
#include <charconv>

namespace {

// Every code in a verse list is this many bytes, so all offsets and counts here step by it.
constexpr size_t kLungoRif = 3;

// Codes 101, 110, 111 and 100 switch to fonts f3, f4, f6 and f5 and return to f2 after the entry.
// The f5 case sets its size in RTF half-points inside its own group: for fontDimensione 10, 2 * 10
// + 12 gives \fs32. Any other code leaves the entry in the current font.
std::string VoceInFont(const std::string& voce, int lingua, int fontDimensione)
{
    const std::string protetta = ProteggiRtf(voce);
    switch (lingua) {
    case 101:
        return "\\f3 " + protetta + "\\f2";
    case 110:
        return "\\f4 " + protetta + "\\f2";
    case 100:
        return "{\\f5\\fs" + std::to_string(2 * fontDimensione + 12) + " " + protetta + "}\\f2";
    case 111:
        return "\\f6 " + protetta + "\\f2";
    default:
        return protetta;
    }
}

// A case-insensitive match against any listed word; an empty list matches nothing.
bool Comune(const std::vector<std::string>& comuni, const std::string& voce)
{
    return std::any_of(comuni.begin(), comuni.end(),
                       [&voce](const std::string& c) { return platform::equalNoCase1252(c, voce); });
}

bool Continua(const PassoChiave& passo, int fatti, int totale)
{
    // Without a callback the work always runs to the end.
    return !passo || passo(fatti, totale);
}

// Merges ascending lists pairwise, level by level: every occurrence is copied once per level,
// so a root with many words costs its occurrences times the levels, never times the words.
ElencoVersetti UnisciTutti(std::vector<ElencoVersetti> elenchi)
{
    // Each pass halves the number of lists, carrying an odd last one over unmerged: 5 lists give
    // 3, then 2, then 1. No lists give an empty result.
    while (elenchi.size() > 1) {
        std::vector<ElencoVersetti> livello;
        livello.reserve((elenchi.size() + 1) / 2);
        for (size_t i = 0; i + 1 < elenchi.size(); i += 2)
            livello.push_back(UnisciRiferimenti(elenchi[i], elenchi[i + 1]));
        if (elenchi.size() % 2 != 0)
            livello.push_back(std::move(elenchi.back()));
        elenchi = std::move(livello);
    }
    return elenchi.empty() ? ElencoVersetti() : std::move(elenchi.front());
}

}  // namespace

const std::vector<std::string>& ParoleComuniPredefinite()
{
    static const std::vector<std::string> comuni = {"*", "a",      "avere", "che", "con", "da", "di",
                                                    "e", "essere", "in",    "non", "per", "uno"};
    return comuni;
}

std::string ProteggiRtf(const std::string& testo)
{
    std::string protetto;
    // This is only a first guess at the size; each escaped character adds one byte.
    protetto.reserve(testo.size());
    for (char c : testo) {
        if (c == '\\' || c == '{' || c == '}')
            protetto += '\\';
        protetto += c;
    }
    return protetto;
}

int ModoChiave(const ElencoBrani& brani)
{
    // Only the first byte of each code is compared with the first byte of the first code. An empty
    // list skips the loop and gives 4.
    for (size_t i = 0; i < brani.size(); i += kLungoRif)
        if (brani[i] != brani[0])
            return 2;
    return 4;
}

ElencoVersetti UnisciRiferimenti(const ElencoVersetti& a, const ElencoVersetti& b)
{
    // Codes are compared as unsigned bytes; a damaged list loses its incomplete last code.
    const size_t fineA = a.size() - a.size() % kLungoRif;
    const size_t fineB = b.size() - b.size() % kLungoRif;
    ElencoVersetti unito;
    unito.reserve(fineA + fineB);
    size_t i = 0, j = 0;
    // On equal codes this returns false, so the code from `b` is written first.
    auto minore = [](const std::string& x, size_t px, const std::string& y, size_t py) {
        return std::lexicographical_compare(
            x.begin() + px, x.begin() + px + kLungoRif, y.begin() + py, y.begin() + py + kLungoRif,
            [](char c, char d) { return static_cast<unsigned char>(c) < static_cast<unsigned char>(d); });
    };
    while (i < fineA && j < fineB) {
        if (minore(a, i, b, j)) {
            unito.append(a, i, kLungoRif);
            i += kLungoRif;
        } else {
            unito.append(b, j, kLungoRif);
            j += kLungoRif;
        }
    }
    // Whichever list still has codes supplies the rest; the other append adds nothing.
    unito.append(a, i, fineA - i);
    unito.append(b, j, fineB - j);
    return unito;
}

std::string RigaChiave(TTesto& testo, const std::string& voce, const ElencoVersetti& occorrenze, int modo,
                       bool collegamenti)
{
    const size_t n = occorrenze.size() / kLungoRif;
    std::string riga =
        VoceInFont(voce, testo.VersioneLingua(), testo.Formato.FontDimensione()) + "," + std::to_string(n) + ": ";
    if (collegamenti)
        riga += "\\ul\\cf1 ";
    for (size_t k = 0; k < n; ++k) {
        // Each code is passed twice to FormattaRiferimento, as one six-byte string.
        const std::string versetto = occorrenze.substr(k * kLungoRif, kLungoRif);
        if (k > 0)
            riga += ';';
        // With links, the first reference uses mode 2 so that the underlined run begins with a
        // book name.
        riga +=
            testo.FormattaRiferimento(versetto + versetto, collegamenti && k == 0 ? 2 : modo, TRTFStream::LimiteEditor);
    }
    if (collegamenti)
        riga += "\\cf0\\ul0 ";
    return riga + "\\par ";
}

std::string ChiaveParole(TTesto& testo, const ElencoBrani& brani, const std::vector<std::string>& comuni,
                         bool collegamenti, int modo, const PassoChiave& passo)
{
    std::string righe;
    const int totale = testo.nParole();
    // Lexicon entries are numbered from 1 to nParole.
    for (int i = 1; i <= totale; ++i) {
        const std::string voce = testo.Vocaro(i);
        if (comuni.empty() || !Comune(comuni, testo.RadiceDiVocaro(voce))) {
            const ElencoVersetti occorrenze = testo.RicercaVocaro(i, brani, TRTFStream::LimiteEditor);
            if (!occorrenze.empty())
                righe += RigaChiave(testo, voce, occorrenze, modo, collegamenti);
        }
        if (!Continua(passo, i, totale))
            break;
    }
    return righe;
}

std::string ChiaveRadici(TTesto& testo, const ElencoBrani& brani, const std::vector<std::string>& comuni,
                         bool collegamenti, int modo, const PassoChiave& passo)
{
    std::string righe;
    const int totale = testo.nRadici();
    // A "*" in first place is the pseudo-root and is never listed.
    const int primo = testo.Radice(1) == "*" ? 2 : 1;
    for (int i = primo; i <= totale; ++i) {
        const std::string radice = testo.Radice(i);
        if (!comuni.empty() && Comune(comuni, radice))
            continue;
        std::vector<ElencoVersetti> elenchi;
        const std::string parole = testo.ParoleDiRadice(radice);
        // ParoleDiRadice gives space-separated words, split here. A word that TrovaVocaro does not
        // number above 0 is skipped.
        for (size_t inizio = 0; inizio < parole.size();) {
            size_t fine = parole.find(' ', inizio);
            if (fine == std::string::npos)
                fine = parole.size();
            const int numero = testo.TrovaVocaro(parole.substr(inizio, fine - inizio));
            if (numero > 0) {
                ElencoVersetti occorrenze = testo.RicercaVocaro(numero, brani, TRTFStream::LimiteEditor);
                if (!occorrenze.empty())
                    elenchi.push_back(std::move(occorrenze));
            }
            // Past the last word this goes beyond the string's size and ends the loop.
            inizio = fine + 1;
        }
        const ElencoVersetti tutte = UnisciTutti(std::move(elenchi));
        if (!tutte.empty())
            righe += RigaChiave(testo, radice, tutte, modo, collegamenti);
        if (!Continua(passo, i, totale))
            break;
    }
    return righe;
}

std::string OrdinaChiave(const std::vector<std::string>& righe, int minimo, int lingua, int fontDimensione,
                         const PassoChiave& passo)
{
    struct Voce {
        int conto;
        std::string testo;
    };
    std::vector<Voce> voci;
    const int totale = static_cast<int>(righe.size());
    for (int k = 0; k < totale; ++k) {
        const std::string& riga = righe[k];
        const size_t virgola = riga.find(',');
        const size_t duePunti = riga.find(':');
        if (virgola != std::string::npos && duePunti != std::string::npos) {
            int conto = 0;
            // For "luce,12: …" the digits between the comma and the colon give 12. A colon before
            // the comma, or anything but digits between them, gives 0.
            if (duePunti > virgola) {
                const char* da = riga.data() + virgola + 1;
                const char* a = riga.data() + duePunti;
                const auto [fine, errore] = std::from_chars(da, a, conto);
                if (errore != std::errc() || fine != a)
                    conto = 0;
            }
            // With `minimo` 0 or less, lines whose count is 0 are kept as well.
            if (conto >= minimo)
                voci.push_back({conto, riga.substr(0, virgola)});
        }
        if (!Continua(passo, k + 1, totale))
            break;
    }
    // A stable sort keeps lines with equal counts in their input order.
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& x, const Voce& y) { return x.conto > y.conto; });
    // For code 101, the whole list also starts in f3, so the counts are written in that font too.
    std::string uscita = lingua == 101 ? "\\f3 " : "";
    for (const Voce& v : voci)
        uscita += std::to_string(v.conto) + "\t" + VoceInFont(v.testo, lingua, fontDimensione) + "\\par ";
    return uscita;
}

int LinguaDiChiave(const std::string& intestazione, const std::string (&note)[4])
{
    static constexpr int lingue[4] = {101, 110, 100, 111};
    int lingua = 0;
    // A later match overwrites an earlier one, so the winner is the last match in this array
    // order, not the one that comes last in the heading.
    for (int k = 0; k < 4; ++k)
        if (!note[k].empty() && intestazione.find("(" + note[k]) != std::string::npos)
            lingua = lingue[k];
    return lingua;
}
