/*
 * Lays out one interlinear verse as two text lines whose words line up by measured width.
 * LeggiDatiInterlineari parses the code bytes into neighbour groups and runs of codes, and
 * ParolePrimaRiga and ParoleSecondaRiga split the two plain texts into words. Compositore then
 * walks the first-line words in order, writing each on line one and the second-line words its
 * codes give on line two, padding whichever line is behind with blanks. uso_ records under which
 * first-line word each second-line word was last shown: this marks repeats with an asterisk, keeps
 * a word that continues from the previous column from being written twice, and lets words never
 * shown be listed at the end after " | ".
 */
#include "engine/interlineare.h"

#include "engine/utilita.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}

// A word number of a neighbour group: above 128 it carries the bit 0x80.
int NumeroGruppo(char c)
{
    // Only bytes above 128 lose the bit: 0x85 gives 5, while 128 itself stays 128.
    return Byte(c) > 128 ? Byte(c) - 128 : Byte(c);
}

// The first-line text of direction 2 made ready for splitting: an elided article becomes a word of
// its own and a dash joins the word before it. Built from the end, as the rules read it.
std::string Preparata(std::string_view s)
{
    // Working backwards, the character after s[j] in reading order is the last one pushed, so
    // "l'uomo" becomes "l' uomo" and "a -b" becomes "a-b". The first and last characters are never
    // changed.
    std::string rovescio;
    rovescio.reserve(s.size() + s.size() / 4);
    for (size_t j = s.size(); j-- > 0;) {
        const bool dentro = j >= 1 && j + 1 < s.size();
        const char dopo = rovescio.empty() ? '\0' : rovescio.back();
        if (dentro && s[j] == '\'' && ELetteraAnsi(s[j - 1]) && ELetteraAnsi(dopo))
            rovescio += ' ';
        if (dentro && s[j] == ' ' && dopo == '-')
            continue;
        rovescio += s[j];
    }
    std::string testo(rovescio.rbegin(), rovescio.rend());
    // A leading "- " loses its blank, since the merge above skips the first character.
    if (testo.size() >= 2 && testo[0] == '-' && testo[1] == ' ')
        testo.erase(1, 1);
    return testo;
}

class Riga {
public:
    Riga(int numero, const LarghezzaTesto& larghezza) : numero_(numero), larghezza_(larghezza) { }

    void Aggiungi(std::string_view pezzo)
    {
        testo_.append(pezzo);
        x_ += larghezza_(numero_, pezzo);
    }
    // Blanks up to `obiettivo`, at least `minimo` of them.
    void RiempiFino(double obiettivo, int minimo = 0)
    {
        const double spazio = larghezza_(numero_, " ");
        int n = minimo;
        if (spazio > 0)
            n = std::max(n, static_cast<int>(std::ceil((obiettivo - x_) / spazio - 1e-9)));
        else if (x_ < obiettivo)
            n = std::max(n, 1);
        if (n <= 0)
            return;
        testo_.append(static_cast<size_t>(n), ' ');
        // x_ is advanced by the blank width rather than remeasured, which relies on widths of
        // pieces adding up.
        x_ += n * spazio;
    }
    void Separa()
    {
        if (!testo_.empty() && testo_.back() != ' ')
            Aggiungi(" ");
    }
    double x() const { return x_; }
    std::string& testo() { return testo_; }
    void Inizia(double x) { x_ = x; }

private:
    int numero_;
    const LarghezzaTesto& larghezza_;
    std::string testo_;
    double x_ = 0;
};

class Compositore {
public:
    // uso_ is sized from seconde_, so seconde_ must stay declared before it. It has one extra slot
    // because word numbers start at 1 and slot 0 is unused.
    Compositore(const VersettoInterlineare& v, const LarghezzaTesto& larghezza)
        : v_(v), dati_(LeggiDatiInterlineari(v.dati)), prime_(ParolePrimaRiga(v.primaRiga, v.direzione)),
          seconde_(ParoleSecondaRiga(v.secondaRiga, v.direzione)), uso_(seconde_.size() + 1, kInutilizzata),
          r1_(1, larghezza), r2_(2, larghezza)
    {
    }

    RigheInterlineari Componi()
    {
        // Line one holds no verse number, so only its position starts at inizio, while line two
        // gets real blanks, at least one, up to that point.
        r1_.Inizia(v_.inizio);
        if (v_.inizio > 0)
            r2_.RiempiFino(v_.inizio, 1);
        if (v_.direzione == 2) {
            for (const auto& g : dati_.gruppi) {
                // Second-line words that a group names are marked as shown by a neighbour verse.
                // Being negative, the mark neither stars them nor leaves them in the unused list.
                if (Esiste(g.n))
                    uso_[static_cast<size_t>(g.n)] = kPrecedente;
            }
        }
        const int n1 = static_cast<int>(prime_.size());
        for (int c = 1; c <= n1; ++c) {
            r1_.Aggiungi(prime_[static_cast<size_t>(c - 1)]);
            if (c < n1)
                r1_.Aggiungi(" ");
            const double obiettivo = r1_.x();
            // When the next first-line word goes on with a second-line word written now, no
            // padding is done, so that word spans both columns.
            const bool continua = v_.direzione == 2 ? SottoDirezione2(c) : SottoDirezione1(c);
            if (c < n1 && !continua) {
                if (r2_.x() < obiettivo) {
                    r2_.RiempiFino(obiettivo);
                } else {
                    // The next word's line-two text starts where this one ends: a blank keeps
                    // the two from running into one word.
                    r2_.Separa();
                    // Line two has run past this word, so line one is padded to meet it instead.
                    r1_.RiempiFino(r2_.x());
                }
            }
        }
        Inutilizzate();
        return {std::move(r1_.testo()), std::move(r2_.testo())};
    }

private:
    static constexpr int kInutilizzata = -1;
    static constexpr int kPrecedente = -2;
    static constexpr int kSeguente = -3;

    bool Esiste(int k) const { return k >= 1 && k <= static_cast<int>(seconde_.size()); }
    const std::string& Seconda(int k) const { return seconde_[static_cast<size_t>(k - 1)]; }
    int& Uso(int k) { return uso_[static_cast<size_t>(k)]; }

    std::string Vicino(bool precedente, int parola) const
    {
        // For example, chapter 3, separator ':', verse 16, a previous-verse code and word 4 give
        // "3:15/4".
        return std::to_string(v_.capitolo) + v_.separatore + std::to_string(v_.versetto + (precedente ? -1 : 1)) + "/" +
            std::to_string(parola);
    }

    // Codes in order, one run per first-line word; true when the next first-line word goes on
    // with a word written now.
    bool SottoDirezione2(int c)
    {
        // A first-line word with no run of codes shows "?".
        if (static_cast<size_t>(c) > dati_.serie.size()) {
            r2_.Aggiungi("?");
            return false;
        }
        const auto& serie = dati_.serie[static_cast<size_t>(c - 1)];
        for (size_t i = 0; i < serie.size(); ++i) {
            const auto& codice = serie[i];
            bool scritto = true;
            if (seconde_.empty() || codice.valore == 124) {
                r2_.Aggiungi("-");
            } else if (codice.valore == 126 || codice.valore == 127) {
                r2_.Aggiungi(Vicino(codice.valore == 126, codice.parola));
            } else if (!Esiste(codice.valore)) {
                r2_.Aggiungi("?");
            } else {
                const int k = codice.valore;
                // The word was last shown under the previous first-line word, so it continues
                // there and is not repeated. Because marks are negative and columns start at 1,
                // column 1 never matches.
                if (Uso(k) == c - 1) {
                    scritto = false;
                } else {
                    r2_.Aggiungi(Seconda(k));
                    if (Uso(k) >= 0)
                        r2_.Aggiungi("*");
                }
                Uso(k) = c;
            }
            // The blank between codes is only written after a code that wrote text.
            if (scritto && i + 1 < serie.size())
                r2_.Aggiungi(" ");
        }
        if (static_cast<size_t>(c) >= dati_.serie.size() || dati_.serie[static_cast<size_t>(c)].empty())
            return false;
        // The next column goes on with this one when its last code is a word just marked with c.
        const int ultima = dati_.serie[static_cast<size_t>(c)].back().valore;
        return ultima <= 123 && Esiste(ultima) && Uso(ultima) == c;
    }

    // Runs keyed on the second-line words; true when a word was kept back for the next first-line
    // word.
    bool SottoDirezione1(int c)
    {
        bool nominata = false;
        bool differita = false;
        for (const auto& g : dati_.gruppi) {
            if (g.n != c)
                continue;
            // Words of a neighbour verse that a group puts under column c are written as
            // references, each followed by a blank.
            r2_.Aggiungi(Vicino(g.precedente, g.w) + " ");
            nominata = true;
        }
        int k = 1;
        // Here the run k-1 belongs to second-line word k and lists the first-line words it stands
        // under. Runs beyond the count of second-line words are ignored by the inner condition.
        for (const auto& serie : dati_.serie) {
            for (size_t i = 0; i < serie.size() && Esiste(k); ++i) {
                const int valore = serie[i].valore;
                if (valore == 126 || valore == 127) {
                    // A word belonging to a neighbour verse is marked so that it is not listed as
                    // unused.
                    Uso(k) = valore == 126 ? kPrecedente : kSeguente;
                    continue;
                }
                if (valore != c)
                    continue;
                nominata = true;
                // If the same run also names column c+1, the word is kept back and written in the
                // next column. Once that happens, differita stays set, so no later word under c is
                // written during this call.
                const bool prosegue = std::any_of(serie.begin() + static_cast<std::ptrdiff_t>(i) + 1, serie.end(),
                                                  [c](const auto& altro) { return altro.valore == c + 1; });
                if (prosegue)
                    differita = true;
                if (!differita) {
                    r2_.Aggiungi(Seconda(k));
                    // The star is left off when the word was last under the previous column,
                    // because that is a continuation, not a repeat.
                    if (Uso(k) >= 0 && Uso(k) != c - 1)
                        r2_.Aggiungi("*");
                    r2_.Aggiungi(" ");
                }
                Uso(k) = c;
            }
            ++k;
        }
        if (!nominata)
            r2_.Aggiungi("- ");
        return differita;
    }

    void Inutilizzate()
    {
        std::string elenco;
        for (int k = 1; Esiste(k); ++k) {
            // Only words never marked at all are collected here, in their own order.
            if (Uso(k) != kInutilizzata)
                continue;
            if (!elenco.empty())
                elenco += ' ';
            elenco += Seconda(k);
        }
        if (!elenco.empty())
            r2_.Aggiungi(" | " + elenco);
    }

    const VersettoInterlineare& v_;
    DatiInterlineari dati_;
    std::vector<std::string> prime_;
    std::vector<std::string> seconde_;
    std::vector<int> uso_;  // 1-based; the first-line word a word was last shown under, or one of the marks
    Riga r1_;
    Riga r2_;
};

}  // namespace

DatiInterlineari LeggiDatiInterlineari(std::string_view dati)
{
    DatiInterlineari risultato;
    size_t i = 0;
    while (i < dati.size() && (Byte(dati[i]) == 0xFF || Byte(dati[i]) == 0xFE)) {
        // A group cut short returns with the groups read so far and no runs.
        if (i + 2 >= dati.size())
            return risultato;
        risultato.gruppi.push_back({Byte(dati[i]) == 0xFF, NumeroGruppo(dati[i + 1]), NumeroGruppo(dati[i + 2])});
        i += 3;
    }
    if (i + 1 < dati.size() && Byte(dati[i]) == 0x80 && Byte(dati[i + 1]) == 0xFE)
        ++i;
    std::vector<DatiInterlineari::Codice> serie;
    while (i < dati.size()) {
        const unsigned char b = Byte(dati[i++]);
        // The low 7 bits give the value, and the high bit means another code of the same run
        // follows. For example, bytes 0x83 0x05 make the run {3, 5}.
        DatiInterlineari::Codice codice{b & 0x7F, 0};
        bool altri = (b & 0x80) != 0;
        // For codes 126 and 127 the next byte gives the word, and that byte's high bit takes over
        // the continuation flag. A word byte missing at the end drops the code.
        if (codice.valore == 126 || codice.valore == 127) {
            if (i >= dati.size())
                break;
            const unsigned char parola = Byte(dati[i++]);
            codice.parola = parola & 0x7F;
            altri = (parola & 0x80) != 0;
        }
        serie.push_back(codice);
        if (!altri)
            risultato.serie.push_back(std::exchange(serie, {}));
    }
    // A run whose last code still had its continuation bit set is kept as it is.
    if (!serie.empty())
        risultato.serie.push_back(std::move(serie));
    return risultato;
}

std::vector<std::string> ParolePrimaRiga(std::string_view testo, int direzione)
{
    const std::string rifilato = RifilaSpazi(direzione == 2 ? Preparata(testo) : std::string(testo));
    if (rifilato.empty())
        return {};
    std::vector<std::string> parole;
    size_t da = 0;
    // The text is split at each single blank, after the surrounding blanks have been trimmed.
    for (size_t blank = rifilato.find(' '); blank != std::string::npos; blank = rifilato.find(' ', da)) {
        parole.push_back(rifilato.substr(da, blank - da));
        da = blank + 1;
    }
    parole.push_back(rifilato.substr(da));
    return parole;
}

std::vector<std::string> ParoleSecondaRiga(std::string_view testo, int direzione)
{
    std::vector<std::string> parole;
    std::string parola;
    auto chiudi = [&] {
        if (!parola.empty())
            parole.push_back(std::exchange(parola, {}));
    };
    for (char c : testo) {
        const unsigned char b = Byte(c);
        if (direzione == 1) {
            if (ELetteraAnsi(c)) {
                parola += c;
            } else if (c == '\'' && !parola.empty()) {
                parola += c;
                chiudi();
            } else {
                chiudi();
            }
            continue;
        }
        // Brackets are dropped without ending the word, so "a[b]c" gives "abc".
        if (c == '[' || c == ']')
            continue;
        if (ELettera(c) || (b >= 0x83 && b <= 0xFD) || c == '\'' || c == '`')
            parola += c;
        else
            chiudi();
    }
    chiudi();
    return parole;
}

RigheInterlineari ComponiInterlineare(const VersettoInterlineare& versetto, const LarghezzaTesto& larghezza)
{
    // A fresh Compositore is built for each call because Componi moves its lines out.
    return Compositore(versetto, larghezza).Componi();
}
