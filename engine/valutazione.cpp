#include "engine/valutazione.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/espressione.h"

namespace {

bool ECifra(char c)
{
    return c >= '0' && c <= '9';
}

enum class Tipo { Primo, O, Distanza, DuePunti };

struct Operatore {
    Tipo tipo = Tipo::Primo;
    int n = 0;
    bool negato = false;
};

// Writes into `risultato` the entries of `sinistra` that have (or, negated, have not) an entry of
// `destra` within `n` verses. Both lists ascend, so one walk over each suffices. Common words
// meet at random: each step moves the pens by its comparisons instead of a branch.
void Vicini(const std::vector<int>& sinistra, const std::vector<int>& destra, int n, bool negato,
            std::vector<int>& risultato)
{
    // A word near itself (a phrase that repeats it): every entry has its own verse on the other side.
    if (!negato && sinistra == destra) {
        risultato = sinistra;
        return;
    }
    risultato.resize(sinistra.size());
    int* scritto = risultato.data();
    const int* o = sinistra.data();
    const int* const finiti = o + sinistra.size();
    const int* t = destra.data();
    const int* const fineDestra = t + destra.size();
    while (o != finiti && t != fineDestra) {
        const bool indietro = *t < *o - n;
        *scritto = *o;
        scritto += !indietro & ((*t <= *o + n) != negato);
        o += !indietro;
        t += indietro;
    }
    risultato.resize(static_cast<std::size_t>(scritto - risultato.data()));
    if (negato)
        risultato.insert(risultato.end(), o, finiti);
}

// Writes each verse v of `volte` volte[v] times, in order, into `risultato` (sized `totale`). Each
// verse is written into the next `kSempre` places whatever its count, and the count moves the pen:
// counts come and go at random, and a loop over each count would guess wrong at every verse.
template <std::uint32_t kSempre>
void Scrivi(const std::vector<std::uint32_t>& volte, std::size_t totale, std::vector<int>& risultato)
{
    risultato.resize(totale + kSempre);
    int* scritto = risultato.data();
    for (std::size_t v = 0; v < volte.size(); ++v) {
        const int verso = static_cast<int>(v);
        std::fill_n(scritto, kSempre, verso);
        if (volte[v] > kSempre)
            std::fill_n(scritto + kSempre, volte[v] - kSempre, verso);
        scritto += volte[v];
    }
    risultato.resize(totale);
}

// The entries of `voci`, ascending runs one after another (the result so far and its alternatives),
// put in verse order into `risultato` in one pass: the cost grows with the entries, not with
// alternatives × hits. A verse is kept once for every entry of it; with `unaVolta` possibly once in
// all, which the answer tells.
bool InOrdine(std::vector<int>& voci, TScortaRicerca& scorta, std::vector<int>& risultato, bool unaVolta)
{
    risultato.clear();
    if (voci.empty())
        return true;
    // A plain loop, which the compiler turns into vector instructions.
    int minimo = voci[0], massimo = voci[0];
    for (const int v : voci) {
        minimo = std::min(minimo, v);
        massimo = std::max(massimo, v);
    }
    const std::size_t totale = voci.size();
    // Few entries over a long range of verses: sorting them costs less than counting every verse.
    if (minimo < 0 || totale * 16 < static_cast<std::size_t>(massimo)) {
        std::sort(voci.begin(), voci.end());
        risultato.swap(voci);
        return false;
    }
    if (unaVolta) {
        // Only whether a verse is there: a byte stored a hit, with no count to read back first.
        std::vector<unsigned char>& presenti = scorta.presenti;
        presenti.assign(static_cast<std::size_t>(massimo) + 1, 0);
        for (const int v : voci)
            presenti[static_cast<std::size_t>(v)] = 1;
        risultato.resize(presenti.size());
        int* scritto = risultato.data();
        for (std::size_t v = 0; v < presenti.size(); ++v) {
            *scritto = static_cast<int>(v);
            scritto += presenti[v];
        }
        risultato.resize(static_cast<std::size_t>(scritto - risultato.data()));
        return true;
    }
    std::vector<std::uint32_t>& volte = scorta.volte;
    volte.assign(static_cast<std::size_t>(massimo) + 1, 0);
    for (const int v : voci)
        ++volte[static_cast<std::size_t>(v)];
    // Many entries a verse (thousands of alternatives) or a few.
    if (totale > 4 * volte.size())
        Scrivi<16>(volte, totale, risultato);
    else
        Scrivi<4>(volte, totale, risultato);
    return false;
}

// Each verse of the ascending hits once. The pen moves by the comparison instead of a branch: a
// common word's repeats come and go at random, and a branch would guess wrong at every other hit.
void UnaVolta(std::vector<int>& colpi)
{
    if (colpi.empty())
        return;
    std::size_t scritti = 1;
    int precedente = colpi[0];
    for (std::size_t i = 1; i < colpi.size(); ++i) {
        const int v = colpi[i];
        colpi[scritti] = v;
        scritti += v != precedente ? 1 : 0;
        precedente = v;
    }
    colpi.resize(scritti);
}

// A verse's words by number, as the phrase matcher reads them: from a list, or from tokens of three
// bytes whose first two are the word's number, high byte first.
struct ParoleIntere {
    const int* parole;
    std::size_t n;
    std::size_t size() const { return n; }
    int operator[](std::size_t i) const { return parole[i]; }
};

struct ParoleTreByte {
    const unsigned char* byte;
    std::size_t n;
    std::size_t size() const { return n; }
    int operator[](std::size_t i) const { return byte[3 * i] << 8 | byte[3 * i + 1]; }
};

class Valutatore {
public:
    Valutatore(std::string_view espressione, int lingua, const std::vector<TIntervallo>& ambito, TIndiceRicerca& indice,
               TScortaRicerca& scorta, std::vector<std::string>& cercate)
        : inizio_(espressione.data()), lingua_(lingua), op_(TOperatori::Di(lingua)), ambito_(ambito), indice_(indice),
          scorta_(scorta), cercate_(cercate), parentesi_(scorta.parentesi)
    {
        // Where each open closes, found once for the whole text so that no group is scanned again;
        // an open that does not close, at the end of the text.
        parentesi_.clear();
        std::vector<std::size_t> aperte;
        for (std::size_t i = 0; i < espressione.size(); ++i) {
            if (E(espressione[i], op_.apri)) {
                aperte.push_back(parentesi_.size());
                parentesi_.emplace_back(i, espressione.size());
            }
            if (E(espressione[i], op_.chiudi) && !aperte.empty()) {
                parentesi_[aperte.back()].second = i;
                aperte.pop_back();
            }
        }
    }

    // The first fault met: an unpaired bracket or a character no operand starts with.
    EsitoRicerca stato;
    // The entries of the whole expression when its hits were left each verse once on the way.
    std::optional<std::size_t> contatiUnaVolta;

    // Appends the hits of `testo` to `destinazione`, worked out in the lists of this level.
    void Valuta(std::string_view testo, int& contatore, bool frase, std::vector<int>& destinazione)
    {
        if (scorta_.livelli.size() <= profondita_)
            scorta_.livelli.emplace_back();
        TScortaRicerca::Livello& l = scorta_.livelli[profondita_];
        l.risultato.clear();
        // A run of alternatives gathers behind the result so far, and is put in order once, when it ends.
        bool corsa = false;
        // Only the whole expression's last run may leave each verse once: whatever comes after a
        // run counts its repeats.
        const bool intero = profondita_ == profonditaIntera_ && !frase;
        auto chiudiCorsa = [&](bool ultima) {
            if (corsa) {
                const bool unaVolta = ultima && intero && scorta_.unaVolta;
                const std::size_t entrate = l.alternative.size();
                if (InOrdine(l.alternative, scorta_, l.risultato, unaVolta) && unaVolta)
                    contatiUnaVolta = entrate;
            }
            corsa = false;
        };
        std::size_t k = 0;
        while (k < testo.size()) {
            const Operatore operatore = LeggiOperatore(testo, k);
            if (k >= testo.size())
                break;
            if (operatore.tipo == Tipo::O) {
                if (!corsa)
                    l.alternative.assign(l.risultato.begin(), l.risultato.end());
                corsa = true;
                LeggiOperando(testo, k, contatore, frase, l.alternative);
                continue;
            }
            l.operando.clear();
            // A group that stands first and runs to the end is the whole value of this level ("#e"
            // is the group of its words), and so may be the whole expression's.
            if (intero && operatore.tipo == Tipo::Primo && E(testo[k], op_.apri) &&
                Chiusura(testo, k) + 1 >= testo.size())
                profonditaIntera_ = profondita_ + 1;
            if (!LeggiOperando(testo, k, contatore, frase, l.operando))
                continue;
            chiudiCorsa(false);
            switch (operatore.tipo) {
            case Tipo::Primo:
                l.risultato.swap(l.operando);
                break;
            case Tipo::Distanza:
            case Tipo::DuePunti:
                // Inside a phrase the phrase matcher applies a negation word by word.
                if (!(frase && operatore.negato)) {
                    Vicini(l.risultato, l.operando, operatore.n, operatore.negato, l.uscita);
                    l.risultato.swap(l.uscita);
                }
                break;
            case Tipo::O:
                break;
            }
        }
        chiudiCorsa(true);
        if (frase) {
            if (!l.risultato.empty())
                CercaFrase(l.risultato, testo, contatore, destinazione);
        } else if (destinazione.empty()) {
            destinazione.swap(l.risultato);
        } else {
            destinazione.insert(destinazione.end(), l.risultato.begin(), l.risultato.end());
        }
    }

private:
    void Errore(EsitoRicerca errore)
    {
        if (stato.ok())
            stato = errore;
    }

    static bool E(char c, int ruolo) { return ruolo >= 0 && static_cast<unsigned char>(c) == ruolo; }

    Operatore LeggiOperatore(std::string_view testo, std::size_t& k) const
    {
        Operatore operatore;
        const char c = testo[k];
        if (E(c, op_.non)) {
            operatore = {Tipo::Distanza, 0, true};
            ++k;
        } else if (ECifra(c) && k + 1 < testo.size() && ECifra(testo[k + 1])) {
            // Two digits are a number read as a term.
        } else if (ECifra(c) || E(c, op_.duePunti)) {
            operatore.tipo = ECifra(c) ? Tipo::Distanza : Tipo::DuePunti;
            operatore.n = ECifra(c) ? c - '0' : 0;
            ++k;
            if (k < testo.size() && E(testo[k], op_.non)) {
                operatore.negato = true;
                ++k;
            }
        } else if (E(c, op_.o)) {
            operatore.tipo = Tipo::O;
            ++k;
        }
        return operatore;
    }

    std::size_t Assoluta(std::string_view testo, std::size_t k) const
    {
        return static_cast<std::size_t>(testo.data() - inizio_) + k;
    }

    // Where the group opened at `k` closes; the end of the text when it does not close inside it.
    std::size_t Chiusura(std::string_view testo, std::size_t k) const
    {
        const std::size_t apre = Assoluta(testo, k);
        const auto p = std::lower_bound(parentesi_.begin(), parentesi_.end(), apre,
                                        [](const auto& coppia, std::size_t posto) { return coppia.first < posto; });
        if (p == parentesi_.end() || p->first != apre)
            return testo.size();
        return std::min(p->second - Assoluta(testo, 0), testo.size());
    }

    // The operand at `k`; none for a character no operand starts with (only the keyboards checked
    // for their character set let one through): that is a fault, and it is passed over so the
    // evaluation still ends. Inside a phrase a group is one place's alternatives.
    bool LeggiOperando(std::string_view testo, std::size_t& k, int& contatore, bool inFrase,
                       std::vector<int>& destinazione)
    {
        const char c = testo[k];
        if (E(c, op_.apri)) {
            std::size_t fine = Chiusura(testo, k);
            if (fine == testo.size())
                Errore(RicercaErrore::Parentesi);
            // The check wraps the alternatives of a phrase once for every "|": brackets that only
            // enclose another pair change nothing, and are passed rather than counted as levels.
            std::size_t apre = k;
            while (inFrase && apre + 2 < fine && E(testo[apre + 1], op_.apri) &&
                   Chiusura(testo, apre + 1) == fine - 1) {
                ++apre;
                --fine;
            }
            const bool letto = Gruppo(testo, apre, fine, contatore, false, destinazione);
            fine += apre - k;
            k = std::min(fine + 1, testo.size());
            return letto;
        }
        if (E(c, op_.apriFrase)) {
            std::size_t fine = k + 1;
            while (fine < testo.size() && !E(testo[fine], op_.chiudiFrase))
                ++fine;
            if (fine == testo.size())
                Errore(RicercaErrore::ParentesiQuadrate);
            contatore = 0;
            const bool letta = Gruppo(testo, k, fine, contatore, true, destinazione);
            k = std::min(fine + 1, testo.size());
            return letta;
        }
        TermineNormale letto = LeggiTermine(lingua_, testo, k);
        std::string& termine = letto.testo;
        if (letto.lunghezza == 0) {
            if (E(c, op_.chiudi))
                Errore(RicercaErrore::Parentesi);
            else if (E(c, op_.chiudiFrase))
                Errore(RicercaErrore::ParentesiQuadrate);
            else
                Errore({RicercaErrore::Sintassi, static_cast<int>(&testo[k] - inizio_) + 1});
            ++k;
            return false;
        }
        k += letto.lunghezza;
        ++contatore;
        // Only a word with an apostrophe may be in pieces: thousands of alternatives have none.
        std::vector<std::string> pezzi;
        if (std::any_of(termine.begin(), termine.end(), [](char c) { return c == '\'' || c == '\x92'; }))
            pezzi = PezziElisi(lingua_, termine);
        // Italian: the check parts "dell'uomo" into "dell'" 0 "uomo"; read together, they are one
        // typed word again.
        while (!inFrase && lingua_ == LinguaItaliano && !pezzi.empty() && pezzi.back().ends_with('\'') &&
               k + 1 < testo.size() && testo[k] == '0' && !ECifra(testo[k + 1])) {
            const std::string seguito = TermineDa(lingua_, testo, k + 1);
            if (seguito.empty())
                break;
            k += 1 + seguito.size();
            pezzi.push_back(seguito);
        }
        if (pezzi.size() > 1) {
            if (inFrase)
                VersettiDeiPezzi(pezzi, destinazione);
            else
                FraseDeiPezzi(pezzi, destinazione);
            return true;
        }
        const int parola = indice_.TrovaVocaro(termine);
        if (parola <= 0)
            return true;
        cercate_.push_back(std::move(termine));
        RicercaVocaro(parola, destinazione);
        return true;
    }

    // A word the import stored in pieces, searched as the phrase of its pieces.
    void FraseDeiPezzi(const std::vector<std::string>& pezzi, std::vector<int>& destinazione)
    {
        std::string frase = pezzi[0];
        for (std::size_t i = 1; i < pezzi.size(); ++i)
            frase += '0' + pezzi[i];
        int contatore = 0;
        ++profondita_;
        Valuta(frase, contatore, true, destinazione);
        --profondita_;
    }

    // Inside a phrase, the occurrences of its first piece in the verses that hold every piece: the
    // candidates its pieces typed one by one would give; the phrase matcher then reads them in order.
    void VersettiDeiPezzi(const std::vector<std::string>& pezzi, std::vector<int>& destinazione)
    {
        std::vector<int> risultato, operando, uscita;
        for (std::size_t i = 0; i < pezzi.size(); ++i) {
            operando.clear();
            if (const int parola = indice_.TrovaVocaro(pezzi[i]); parola > 0) {
                cercate_.push_back(pezzi[i]);
                RicercaVocaro(parola, operando);
            }
            if (i == 0) {
                risultato.swap(operando);
            } else {
                Vicini(risultato, operando, 0, false, uscita);
                risultato.swap(uscita);
            }
        }
        destinazione.insert(destinazione.end(), risultato.begin(), risultato.end());
    }

    // The text between the brackets at `apre` and `chiude`. Each level is one more call, so a text
    // nested beyond any real expression is a fault at its first opening too deep.
    bool Gruppo(std::string_view testo, std::size_t apre, std::size_t chiude, int& contatore, bool frase,
                std::vector<int>& destinazione)
    {
        if (profondita_ >= kMassimaProfondita) {
            Errore({RicercaErrore::Sintassi, static_cast<int>(&testo[apre] - inizio_) + 1});
            return false;
        }
        ++profondita_;
        Valuta(testo.substr(apre + 1, chiude - apre - 1), contatore, frase, destinazione);
        --profondita_;
        return true;
    }

    // Appends the occurrences of word `parola` inside the passages searched.
    void RicercaVocaro(int parola, std::vector<int>& destinazione)
    {
        if (ambito_.empty()) {
            indice_.Posti(parola, destinazione);
            return;
        }
        std::vector<int>& posti = scorta_.posti;
        posti.clear();
        indice_.Posti(parola, posti);
        for (const TIntervallo& brano : ambito_) {
            const auto da = std::lower_bound(posti.begin(), posti.end(), brano.primo);
            const auto a = std::upper_bound(da, posti.end(), brano.ultimo);
            destinazione.insert(destinazione.end(), da, a);
        }
    }

    // The phrase's words with the operator in front of each, read back from its text, gathered in
    // groups: a word and the alternatives that follow it stand for one place.
    void LeggiFrase(std::string_view testo, int quanti)
    {
        gruppi_.clear();
        int letti = 0;
        std::size_t k = 0;
        auto saltaGruppi = [&] {
            while (k < testo.size() && (E(testo[k], op_.apri) || E(testo[k], op_.chiudi)))
                ++k;
        };
        while (letti < quanti && k < testo.size()) {
            saltaGruppi();
            Operatore operatore;
            if (k < testo.size() && (ECifra(testo[k]) || E(testo[k], op_.duePunti))) {
                operatore.tipo = ECifra(testo[k]) ? Tipo::Distanza : Tipo::DuePunti;
                operatore.n = ECifra(testo[k]) ? testo[k] - '0' : 0;
                ++k;
                if (k < testo.size() && E(testo[k], op_.non)) {
                    operatore.negato = true;
                    ++k;
                }
            } else if (k < testo.size() && E(testo[k], op_.o)) {
                operatore.tipo = Tipo::O;
                ++k;
            }
            saltaGruppi();
            const TermineNormale letto = LeggiTermine(lingua_, testo, k);
            const std::string& termine = letto.testo;
            if (letto.lunghezza == 0) {
                ++k;
                continue;
            }
            k += letto.lunghezza;
            if (letti++ == 0)
                operatore = {};
            if (gruppi_.empty() || operatore.tipo != Tipo::O)
                gruppi_.push_back({operatore, {}, {}});
            // A word stored in pieces is one alternative of its place: its pieces, one right after
            // the other.
            const std::vector<std::string> pezzi = PezziElisi(lingua_, termine);
            if (pezzi.size() == 1) {
                if (const int parola = indice_.TrovaVocaro(termine); parola > 0)
                    gruppi_.back().Aggiungi(static_cast<std::size_t>(parola));
                continue;
            }
            std::vector<int> sequenza;
            for (const std::string& pezzo : pezzi)
                if (const int parola = indice_.TrovaVocaro(pezzo); parola > 0)
                    sequenza.push_back(parola);
            // A piece the lexicon lacks: the alternative is never there.
            if (sequenza.size() == pezzi.size())
                gruppi_.back().sequenze.push_back(std::move(sequenza));
        }
    }

    // The candidates whose verse holds the phrase; the words are compared by number, so a word the
    // lexicon found by its key matches too. Every read stays inside the candidate verse. They are
    // appended to `risultato`.
    void CercaFrase(const std::vector<int>& candidati, std::string_view testo, int quanti, std::vector<int>& risultato)
    {
        LeggiFrase(testo, quanti);
        if (gruppi_.empty())
            return;
        const std::size_t richieste = EntrateRichieste(testo);
        for (std::size_t k = 0; k < candidati.size();) {
            const int versetto = candidati[k];
            const std::size_t prima = k;
            while (k < candidati.size() && candidati[k] == versetto)
                ++k;
            const std::size_t entrate = k - prima;
            if (entrate < richieste)
                continue;
            // Tokens of three bytes are read where they lie; any others are turned into a list first.
            if (const std::string_view token = indice_.TokenTreByte(versetto); !token.empty()) {
                CercaNelVersetto(ParoleTreByte{reinterpret_cast<const unsigned char*>(token.data()), token.size() / 3},
                                 versetto, entrate, risultato);
            } else {
                indice_.ParoleDelVersetto(versetto, parole_);
                CercaNelVersetto(ParoleIntere{parole_.data(), parole_.size()}, versetto, entrate, risultato);
            }
        }
    }

    // Appends the verse once for each of its first `entrate` places where the phrase starts and goes on.
    template <typename Parole>
    void CercaNelVersetto(const Parole& testo, int versetto, std::size_t entrate, std::vector<int>& risultato)
    {
        NuovoVersetto(testo.size());
        // Each entry of a verse takes the next place the phrase may start at.
        const std::size_t inizi = std::min(entrate, gruppi_[0].Inizi(testo, inizi_));
        for (std::size_t i = 0; i < inizi; ++i) {
            bool segue = false;
            gruppi_[0].PerOgniAlternativa(testo, inizi_[i], [&](std::size_t dopo) {
                segue = segue || gruppi_.size() == 1 || CercaSeguito(testo, 1, dopo);
            });
            if (segue)
                risultato.push_back(versetto);
        }
    }

    // How many entries a verse needs among the candidates before its words are worth reading. When
    // the phrase starts with a word and every operand is a word looked up whole, a verse has an entry
    // for each occurrence of its first place's words (or more, with alternatives); when that place is
    // one word, each later place that is the same word takes another occurrence of it. The places
    // after a negated one are not read, and do not count. Anything else may leave a verse fewer
    // entries than occurrences, or entries of other words: a group, an inner phrase, a word in
    // pieces, an operator in front, a number (read as a word here, as a distance by the matcher).
    // Then one entry is enough, as for any phrase.
    std::size_t EntrateRichieste(std::string_view testo) const
    {
        const GruppoFrase& primo = gruppi_[0];
        if (primo.unica <= 0 || !primo.sequenze.empty())
            return 1;
        std::size_t dopo = 0;
        if (LeggiOperatore(testo, dopo).tipo != Tipo::Primo || dopo != 0 || TermineDa(lingua_, testo, 0).empty())
            return 1;
        if (std::any_of(testo.begin(), testo.end(),
                        [&](char c) { return E(c, op_.apri) || E(c, op_.apriFrase) || c == '\'' || c == '\x92'; }))
            return 1;
        if (std::adjacent_find(testo.begin(), testo.end(), [](char a, char b) { return ECifra(a) && ECifra(b); }) !=
            testo.end())
            return 1;
        std::size_t richieste = 0;
        for (const GruppoFrase& g : gruppi_) {
            if (g.operatore.negato)
                break;
            richieste += g.sequenze.empty() && g.unica == primo.unica ? 1 : 0;
        }
        return richieste;
    }

    // Whether the phrase goes on from group g at `posizione` of the verse. The answer depends on
    // those two alone and is kept for the verse: a phrase of repeated words would otherwise try
    // every combination of their places, which does not end in any useful time.
    template <typename Parole>
    bool CercaSeguito(const Parole& testo, std::size_t g, std::size_t posizione)
    {
        // The last place within a few words: read at once, it costs less than keeping its answer.
        const Operatore& operatore = gruppi_[g].operatore;
        if (g + 1 == gruppi_.size() && operatore.tipo == Tipo::Distanza && !operatore.negato)
            return Seguito(testo, g, posizione);
        std::uint32_t& noto = seguiti_[g * (testo.size() + 1) + posizione];
        if (noto >> 1 != versetto_)
            noto = versetto_ << 1 | (Seguito(testo, g, posizione) ? 1u : 0u);
        return (noto & 1) != 0;
    }

    // The answers kept for the verse before are told apart by its number, not wiped out.
    void NuovoVersetto(std::size_t parole)
    {
        const std::size_t posti = gruppi_.size() * (parole + 1);
        if (++versetto_ == kVersetti) {
            versetto_ = 1;
            std::fill(seguiti_.begin(), seguiti_.end(), 0);
        }
        if (seguiti_.size() < posti)
            seguiti_.resize(posti, 0);
    }

    template <typename Parole>
    bool Seguito(const Parole& testo, std::size_t g, std::size_t posizione)
    {
        const Operatore& operatore = gruppi_[g].operatore;
        int risposta = operatore.negato ? 3 : 0;
        int letti = 0;
        while (posizione < testo.size() && risposta != 1 && risposta != 2 &&
               (operatore.tipo == Tipo::DuePunti || letti < operatore.n + 1)) {
            const std::size_t qui = posizione++;
            ++letti;
            if (!gruppi_[g].Inizia(testo, qui))
                continue;
            if (operatore.negato) {
                risposta = 2;
                continue;
            }
            bool segue = false;
            gruppi_[g].PerOgniAlternativa(testo, qui, [&](std::size_t dopo) {
                segue = segue || g + 1 == gruppi_.size() || CercaSeguito(testo, g + 1, dopo);
            });
            risposta = segue ? 1 : 0;
        }
        return risposta % 2 == 1;
    }

    // One place of a phrase: its operator, the set of its one-word alternatives by number, and the
    // alternatives of words stored in pieces, each the word numbers of its pieces.
    struct GruppoFrase {
        Operatore operatore;
        // A byte a word, not a bit: every token of every candidate verse is looked up here.
        std::vector<unsigned char> parole;
        std::vector<std::vector<int>> sequenze;
        // The one word of a place that has no other one-word alternative: 0 before the first, -1
        // once there are several.
        int unica = 0;
        void Aggiungi(std::size_t parola)
        {
            if (parola >= parole.size())
                parole.resize(parola + 1, 0);
            parole[parola] = 1;
            if (unica == 0)
                unica = static_cast<int>(parola);
            else if (unica != static_cast<int>(parola))
                unica = -1;
        }
        bool Contiene(int parola) const
        {
            return static_cast<std::size_t>(parola) < parole.size() && parole[static_cast<std::size_t>(parola)] != 0;
        }
        template <typename Parole>
        bool Sequenza(const Parole& testo, std::size_t qui, const std::vector<int>& sequenza) const
        {
            if (qui + sequenza.size() > testo.size())
                return false;
            for (std::size_t i = 0; i < sequenza.size(); ++i)
                if (testo[qui + i] != sequenza[i])
                    return false;
            return true;
        }
        // Whether an alternative of the place starts at `qui` of the verse's words.
        template <typename Parole>
        bool Inizia(const Parole& testo, std::size_t qui) const
        {
            if (Contiene(testo[qui]))
                return true;
            return !sequenze.empty() && std::any_of(sequenze.begin(), sequenze.end(), [&](const std::vector<int>& s) {
                return Sequenza(testo, qui, s);
            });
        }
        // The places of the verse's words where an alternative starts, in order, at the head of
        // `inizi`; their number is returned. A common word starts at random places: the list is
        // written without a branch on each word.
        template <typename Parole>
        std::size_t Inizi(const Parole& testo, std::vector<std::uint32_t>& inizi) const
        {
            if (inizi.size() < testo.size())
                inizi.resize(testo.size());
            std::size_t n = 0;
            if (sequenze.empty() && unica > 0) {
                for (std::size_t i = 0; i < testo.size(); ++i) {
                    inizi[n] = static_cast<std::uint32_t>(i);
                    n += testo[i] == unica;
                }
            } else if (sequenze.empty() && !parole.empty()) {
                const std::size_t fuori = parole.size();
                for (std::size_t i = 0; i < testo.size(); ++i) {
                    const auto parola = static_cast<std::size_t>(testo[i]);
                    const bool dentro = parola < fuori;
                    inizi[n] = static_cast<std::uint32_t>(i);
                    n += dentro & (parole[dentro ? parola : 0] != 0);
                }
            } else {
                for (std::size_t i = 0; i < testo.size(); ++i)
                    if (Inizia(testo, i))
                        inizi[n++] = static_cast<std::uint32_t>(i);
            }
            return n;
        }
        // Calls `dopo` with the place after each alternative that starts at `qui`.
        template <typename Parole, typename F>
        void PerOgniAlternativa(const Parole& testo, std::size_t qui, F dopo) const
        {
            if (Contiene(testo[qui]))
                dopo(qui + 1);
            for (const std::vector<int>& s : sequenze)
                if (Sequenza(testo, qui, s))
                    dopo(qui + s.size());
        }
    };

    static constexpr std::size_t kMassimaProfondita = 200;

    const char* inizio_;
    std::size_t profondita_ = 0;
    // The level whose value is the whole expression's: the outermost, or a group that is all of it.
    std::size_t profonditaIntera_ = 0;
    int lingua_;
    const TOperatori& op_;
    const std::vector<TIntervallo>& ambito_;
    TIndiceRicerca& indice_;
    TScortaRicerca& scorta_;
    std::vector<std::string>& cercate_;
    std::vector<std::pair<std::size_t, std::size_t>>& parentesi_;
    std::vector<GruppoFrase> gruppi_;
    std::vector<int> parole_;
    // Where the phrase's first place may start in the current verse.
    std::vector<std::uint32_t> inizi_;
    // The answers of CercaSeguito by group and place, each the number of its verse (counted from
    // phrase to phrase) shifted left and the answer in the lowest bit.
    static constexpr std::uint32_t kVersetti = 1u << 31;
    std::uint32_t versetto_ = 0;
    std::vector<std::uint32_t> seguiti_;
};

}  // namespace

std::vector<int>& ValutaEspressione(const std::string& espressione, int lingua, const std::vector<TIntervallo>& ambito,
                                    TIndiceRicerca& indice, TScortaRicerca& scorta, std::vector<std::string>& cercate,
                                    EsitoRicerca& stato)
{
    Valutatore valutatore(espressione, lingua, ambito, indice, scorta, cercate);
    int contatore = 0;
    scorta.colpi.clear();
    valutatore.Valuta(espressione, contatore, false, scorta.colpi);
    stato = valutatore.stato;
    if (!stato.ok())
        scorta.colpi.clear();
    scorta.contati = scorta.colpi.size();
    if (stato.ok() && valutatore.contatiUnaVolta) {
        scorta.contati = *valutatore.contatiUnaVolta;
    } else if (scorta.unaVolta) {
        UnaVolta(scorta.colpi);
    }
    return scorta.colpi;
}
