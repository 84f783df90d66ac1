#include "engine/valutazione.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/espressione.h"

namespace {

bool ECifra(char c) { return c >= '0' && c <= '9'; }

enum class Tipo { Primo, O, Distanza, DuePunti };

struct Operatore {
    Tipo tipo = Tipo::Primo;
    int n = 0;
    bool negato = false;
};

// Keeps the entries of `sinistra` that have (or, negated, have not) an entry of `destra` within
// `n` verses. Both lists ascend, so one walk over each suffices.
std::vector<int> Vicini(const std::vector<int>& sinistra, const std::vector<int>& destra, int n, bool negato) {
    std::vector<int> risultato;
    std::size_t i = 0, j = 0;
    while (i < sinistra.size() && j < destra.size()) {
        const int o = sinistra[i], t = destra[j];
        if (t < o - n) {
            ++j;
            continue;
        }
        if ((t <= o + n) != negato) risultato.push_back(o);
        ++i;
    }
    if (negato) risultato.insert(risultato.end(), sinistra.begin() + static_cast<std::ptrdiff_t>(i), sinistra.end());
    return risultato;
}

// Both lists merged in verse order; a verse in both is kept twice, the right one's first.
std::vector<int> Unione(const std::vector<int>& sinistra, const std::vector<int>& destra) {
    std::vector<int> risultato;
    risultato.reserve(sinistra.size() + destra.size());
    std::size_t i = 0, j = 0;
    while (i < sinistra.size() && j < destra.size()) {
        if (destra[j] <= sinistra[i])
            risultato.push_back(destra[j++]);
        else
            risultato.push_back(sinistra[i++]);
    }
    risultato.insert(risultato.end(), sinistra.begin() + static_cast<std::ptrdiff_t>(i), sinistra.end());
    risultato.insert(risultato.end(), destra.begin() + static_cast<std::ptrdiff_t>(j), destra.end());
    return risultato;
}

// The result so far and a run of alternatives joined in one pass: the cost grows with the
// occurrences, not with alternatives × hits. A verse is kept once for every entry of it.
std::vector<int> UnioneDi(std::vector<int> risultato, std::vector<std::vector<int>>& alternative) {
    if (alternative.size() == 1) return Unione(risultato, alternative.front());
    std::size_t totale = risultato.size();
    int massimo = risultato.empty() ? 0 : risultato.back();
    for (const auto& a : alternative) {
        totale += a.size();
        if (!a.empty()) massimo = std::max(massimo, a.back());
    }
    // Room for the four places written past the last hit below.
    constexpr std::uint32_t kSempre = 4;
    risultato.reserve(totale + kSempre);
    // Few entries over a long range of verses: sorting them costs less than counting every verse.
    const bool negativi = std::any_of(alternative.begin(), alternative.end(),
                                      [](const std::vector<int>& a) { return !a.empty() && a.front() < 0; }) ||
                          (!risultato.empty() && risultato.front() < 0);
    if (negativi || totale * 16 < static_cast<std::size_t>(massimo)) {
        for (const auto& a : alternative) risultato.insert(risultato.end(), a.begin(), a.end());
        std::sort(risultato.begin(), risultato.end());
        return risultato;
    }
    std::vector<std::uint32_t> volte(static_cast<std::size_t>(massimo) + 1, 0);
    for (const int v : risultato) ++volte[static_cast<std::size_t>(v)];
    for (const auto& a : alternative)
        for (const int v : a) ++volte[static_cast<std::size_t>(v)];
    if (totale > kSempre * volte.size()) {
        // Many entries a verse (thousands of alternatives): the loop over each count runs long.
        risultato.clear();
        for (std::size_t v = 0; v < volte.size(); ++v)
            for (std::uint32_t n = volte[v]; n > 0; --n) risultato.push_back(static_cast<int>(v));
        return risultato;
    }
    // Each verse is written into the next four places whatever its count, and the count moves the
    // pen: verses count 0 to 4 at random, and a loop over the count would guess wrong at every verse.
    risultato.resize(totale + kSempre);
    int* scritto = risultato.data();
    for (std::size_t v = 0; v < volte.size(); ++v) {
        const int verso = static_cast<int>(v);
        std::fill_n(scritto, kSempre, verso);
        if (volte[v] > kSempre) std::fill_n(scritto + kSempre, volte[v] - kSempre, verso);
        scritto += volte[v];
    }
    risultato.resize(totale);
    return risultato;
}

class Valutatore {
public:
    Valutatore(std::string_view espressione, int lingua, const std::vector<TIntervallo>& ambito,
               TIndiceRicerca& indice, std::vector<std::string>& cercate)
        : inizio_(espressione.data()), lingua_(lingua), op_(TOperatori::Di(lingua)), ambito_(ambito), indice_(indice),
          cercate_(cercate) {
        // Where each open closes, found once for the whole text so that no group is scanned again.
        chiude_.assign(espressione.size(), espressione.size());
        std::vector<std::size_t> aperte;
        for (std::size_t i = 0; i < espressione.size(); ++i) {
            if (E(espressione[i], op_.apri)) aperte.push_back(i);
            if (E(espressione[i], op_.chiudi) && !aperte.empty()) {
                chiude_[aperte.back()] = i;
                aperte.pop_back();
            }
        }
    }

    // The first fault met: an unpaired bracket or a character no operand starts with.
    int stato = qrlRicercaErroreNessuno;

    std::vector<int> Valuta(std::string_view testo, int& contatore, bool frase) {
        std::vector<int> risultato;
        // A run of alternatives is joined once, when the run ends.
        std::vector<std::vector<int>> alternative;
        auto unisci = [&] {
            if (alternative.empty()) return;
            risultato = UnioneDi(std::move(risultato), alternative);
            alternative.clear();
        };
        std::size_t k = 0;
        while (k < testo.size()) {
            const Operatore operatore = LeggiOperatore(testo, k);
            if (k >= testo.size()) break;
            std::optional<std::vector<int>> operando = LeggiOperando(testo, k, contatore, frase);
            if (!operando) continue;
            std::vector<int>& destra = *operando;
            if (operatore.tipo == Tipo::O) {
                alternative.push_back(std::move(destra));
                continue;
            }
            unisci();
            switch (operatore.tipo) {
            case Tipo::Primo:
                risultato = std::move(destra);
                break;
            case Tipo::Distanza:
            case Tipo::DuePunti:
                // Inside a phrase the phrase matcher applies a negation word by word.
                if (!(frase && operatore.negato)) risultato = Vicini(risultato, destra, operatore.n, operatore.negato);
                break;
            case Tipo::O:
                break;
            }
        }
        unisci();
        if (frase && !risultato.empty()) risultato = CercaFrase(risultato, testo, contatore);
        return risultato;
    }

private:
    void Errore(int errore) {
        if (stato == qrlRicercaErroreNessuno) stato = errore;
    }

    static bool E(char c, int ruolo) { return ruolo >= 0 && static_cast<unsigned char>(c) == ruolo; }

    Operatore LeggiOperatore(std::string_view testo, std::size_t& k) const {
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

    std::size_t Assoluta(std::string_view testo, std::size_t k) const {
        return static_cast<std::size_t>(testo.data() - inizio_) + k;
    }

    // Where the group opened at `k` closes; the end of the text when it does not close inside it.
    std::size_t Chiusura(std::string_view testo, std::size_t k) const {
        const std::size_t fine = chiude_[Assoluta(testo, k)] - Assoluta(testo, 0);
        return std::min(fine, testo.size());
    }

    // The operand at `k`; none for a character no operand starts with (only the keyboards checked
    // for their character set let one through): that is a fault, and it is passed over so the
    // evaluation still ends. Inside a phrase a group is one place's alternatives.
    std::optional<std::vector<int>> LeggiOperando(std::string_view testo, std::size_t& k, int& contatore,
                                                  bool inFrase) {
        const char c = testo[k];
        if (E(c, op_.apri)) {
            std::size_t fine = Chiusura(testo, k);
            if (fine == testo.size()) Errore(qrlRicercaErroreParentesi);
            // The check wraps the alternatives of a phrase once for every "|": brackets that only
            // enclose another pair change nothing, and are passed rather than counted as levels.
            std::size_t apre = k;
            while (inFrase && apre + 2 < fine && E(testo[apre + 1], op_.apri) && Chiusura(testo, apre + 1) == fine - 1) {
                ++apre;
                --fine;
            }
            auto gruppo = Gruppo(testo, apre, fine, contatore, false);
            fine += apre - k;
            k = std::min(fine + 1, testo.size());
            return gruppo;
        }
        if (E(c, op_.apriFrase)) {
            std::size_t fine = k + 1;
            while (fine < testo.size() && !E(testo[fine], op_.chiudiFrase)) ++fine;
            if (fine == testo.size()) Errore(qrlRicercaErroreParentesiQuadrate);
            contatore = 0;
            auto frase = Gruppo(testo, k, fine, contatore, true);
            k = std::min(fine + 1, testo.size());
            return frase;
        }
        const std::string termine = TermineDa(lingua_, testo, k);
        if (termine.empty()) {
            if (E(c, op_.chiudi))
                Errore(qrlRicercaErroreParentesi);
            else if (E(c, op_.chiudiFrase))
                Errore(qrlRicercaErroreParentesiQuadrate);
            else
                Errore(qrlRicercaErroreSintassi + static_cast<int>(&testo[k] - inizio_) + 1);
            ++k;
            return std::nullopt;
        }
        k += termine.size();
        ++contatore;
        const int parola = indice_.TrovaVocaro(termine);
        if (parola <= 0) return std::vector<int>{};
        cercate_.push_back(termine);
        return RicercaVocaro(parola);
    }

    // The text between the brackets at `apre` and `chiude`. Each level is one more call, so a text
    // nested beyond any real expression is a fault at its first opening too deep.
    std::optional<std::vector<int>> Gruppo(std::string_view testo, std::size_t apre, std::size_t chiude, int& contatore,
                                           bool frase) {
        if (profondita_ >= kMassimaProfondita) {
            Errore(qrlRicercaErroreSintassi + static_cast<int>(&testo[apre] - inizio_) + 1);
            return std::nullopt;
        }
        ++profondita_;
        auto colpi = Valuta(testo.substr(apre + 1, chiude - apre - 1), contatore, frase);
        --profondita_;
        return colpi;
    }

    std::vector<int> RicercaVocaro(int parola) {
        std::vector<int> posti = indice_.Posti(parola);
        if (ambito_.empty()) return posti;
        std::vector<int> nelBrano;
        for (const TIntervallo& brano : ambito_) {
            const auto da = std::lower_bound(posti.begin(), posti.end(), brano.primo);
            const auto a = std::upper_bound(da, posti.end(), brano.ultimo);
            nelBrano.insert(nelBrano.end(), da, a);
        }
        return nelBrano;
    }

    // The phrase's words with the operator in front of each, read back from its text, gathered in
    // groups: a word and the alternatives that follow it stand for one place.
    void LeggiFrase(std::string_view testo, int quanti) {
        gruppi_.clear();
        int letti = 0;
        std::size_t k = 0;
        auto saltaGruppi = [&] {
            while (k < testo.size() && (E(testo[k], op_.apri) || E(testo[k], op_.chiudi))) ++k;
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
            const std::string termine = TermineDa(lingua_, testo, k);
            if (termine.empty()) {
                ++k;
                continue;
            }
            k += termine.size();
            if (letti++ == 0) operatore = {};
            if (gruppi_.empty() || operatore.tipo != Tipo::O) gruppi_.push_back({operatore, {}});
            const int parola = indice_.TrovaVocaro(termine);
            if (parola > 0) gruppi_.back().Aggiungi(static_cast<std::size_t>(parola));
        }
    }

    // The candidates whose verse holds the phrase; the words are compared by number, so a word the
    // lexicon found by its key matches too. Every read stays inside the candidate verse.
    std::vector<int> CercaFrase(const std::vector<int>& candidati, std::string_view testo, int quanti) {
        LeggiFrase(testo, quanti);
        if (gruppi_.empty()) return {};
        std::vector<int> risultato;
        int precedente = 0;
        std::size_t posizione = 0;
        for (const int candidato : candidati) {
            if (candidato != precedente) {
                parole_ = indice_.ParoleDelVersetto(candidato);
                seguiti_.assign(gruppi_.size() * (parole_.size() + 1), 0);
                posizione = 0;
                precedente = candidato;
            }
            while (posizione < parole_.size() && !gruppi_[0].Contiene(parole_[posizione])) ++posizione;
            if (posizione >= parole_.size()) continue;
            ++posizione;
            if (gruppi_.size() == 1 || CercaSeguito(1, posizione)) risultato.push_back(candidato);
        }
        return risultato;
    }

    // Whether the phrase goes on from group g at `posizione` of the verse. The answer depends on
    // those two alone and is kept for the verse: a phrase of repeated words would otherwise try
    // every combination of their places, which does not end in any useful time.
    bool CercaSeguito(std::size_t g, std::size_t posizione) {
        signed char& noto = seguiti_[g * (parole_.size() + 1) + posizione];
        if (noto == 0) noto = Seguito(g, posizione) ? 1 : -1;
        return noto > 0;
    }

    bool Seguito(std::size_t g, std::size_t posizione) {
        const Operatore& operatore = gruppi_[g].operatore;
        int risposta = operatore.negato ? 3 : 0;
        int letti = 0;
        while (posizione < parole_.size() && risposta != 1 && risposta != 2 &&
               (operatore.tipo == Tipo::DuePunti || letti < operatore.n + 1)) {
            const int parola = parole_[posizione++];
            ++letti;
            if (!gruppi_[g].Contiene(parola)) continue;
            risposta = operatore.negato ? 2 : 1;
            if (risposta == 1 && g + 1 < gruppi_.size()) risposta = CercaSeguito(g + 1, posizione) ? 1 : 0;
        }
        return risposta % 2 == 1;
    }

    // One place of a phrase: its operator and the set of its words by number.
    struct GruppoFrase {
        Operatore operatore;
        std::vector<bool> parole;
        void Aggiungi(std::size_t parola) {
            if (parola >= parole.size()) parole.resize(parola + 1, false);
            parole[parola] = true;
        }
        bool Contiene(int parola) const {
            return parola > 0 && static_cast<std::size_t>(parola) < parole.size() && parole[parola];
        }
    };

    static constexpr int kMassimaProfondita = 200;

    const char* inizio_;
    int profondita_ = 0;
    int lingua_;
    const TOperatori& op_;
    const std::vector<TIntervallo>& ambito_;
    TIndiceRicerca& indice_;
    std::vector<std::string>& cercate_;
    std::vector<std::size_t> chiude_;
    std::vector<GruppoFrase> gruppi_;
    std::vector<int> parole_;
    // The answers of CercaSeguito for the current verse by group and place: 0 not yet known.
    std::vector<signed char> seguiti_;
};

}  // namespace

std::vector<int> ValutaEspressione(const std::string& espressione, int lingua, const std::vector<TIntervallo>& ambito,
                                   TIndiceRicerca& indice, std::vector<std::string>& cercate, int& stato) {
    Valutatore valutatore(espressione, lingua, ambito, indice, cercate);
    int contatore = 0;
    std::vector<int> colpi = valutatore.Valuta(espressione, contatore, false);
    stato = valutatore.stato;
    if (stato != qrlRicercaErroreNessuno) colpi.clear();
    return colpi;
}
