#include "engine/valutazione.h"

#include <algorithm>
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

class Valutatore {
public:
    Valutatore(std::string_view espressione, int lingua, const std::vector<TIntervallo>& ambito,
               TIndiceRicerca& indice, std::vector<std::string>& cercate)
        : inizio_(espressione.data()), lingua_(lingua), op_(TOperatori::Di(lingua)), ambito_(ambito), indice_(indice),
          cercate_(cercate) {}

    // The first fault met: an unpaired bracket or a character no operand starts with.
    int stato = qrlRicercaErroreNessuno;

    std::vector<int> Valuta(std::string_view testo, int& contatore, bool frase) {
        std::vector<int> risultato;
        std::size_t k = 0;
        while (k < testo.size()) {
            const Operatore operatore = LeggiOperatore(testo, k);
            if (k >= testo.size()) break;
            std::optional<std::vector<int>> operando = LeggiOperando(testo, k, contatore);
            if (!operando) continue;
            std::vector<int>& destra = *operando;
            switch (operatore.tipo) {
            case Tipo::Primo:
                risultato = std::move(destra);
                break;
            case Tipo::O:
                risultato = Unione(risultato, destra);
                break;
            case Tipo::Distanza:
            case Tipo::DuePunti:
                // Inside a phrase the phrase matcher applies a negation word by word.
                if (!(frase && operatore.negato)) risultato = Vicini(risultato, destra, operatore.n, operatore.negato);
                break;
            }
        }
        if (frase && !risultato.empty()) risultato = CercaFrase(risultato, testo, contatore);
        return risultato;
    }

private:
    void Errore(int errore) {
        if (stato == qrlRicercaErroreNessuno) stato = errore;
    }

    bool E(char c, int ruolo) const { return ruolo >= 0 && static_cast<unsigned char>(c) == ruolo; }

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

    // Where the group opened at `k` closes; the end of the text when it never does.
    std::size_t Chiusura(std::string_view testo, std::size_t k) const {
        int livello = 0;
        for (std::size_t i = k; i < testo.size(); ++i) {
            if (E(testo[i], op_.apri)) ++livello;
            if (E(testo[i], op_.chiudi) && --livello == 0) return i;
        }
        return testo.size();
    }

    // The operand at `k`; none for a character no operand starts with (only the keyboards checked
    // for their character set let one through): that is a fault, and it is passed over so the
    // evaluation still ends.
    std::optional<std::vector<int>> LeggiOperando(std::string_view testo, std::size_t& k, int& contatore) {
        const char c = testo[k];
        if (E(c, op_.apri)) {
            const std::size_t fine = Chiusura(testo, k);
            if (fine == testo.size()) Errore(qrlRicercaErroreParentesi);
            auto gruppo = Valuta(testo.substr(k + 1, fine - k - 1), contatore, false);
            k = std::min(fine + 1, testo.size());
            return gruppo;
        }
        if (E(c, op_.apriFrase)) {
            std::size_t fine = k + 1;
            while (fine < testo.size() && !E(testo[fine], op_.chiudiFrase)) ++fine;
            if (fine == testo.size()) Errore(qrlRicercaErroreParentesiQuadrate);
            contatore = 0;
            auto frase = Valuta(testo.substr(k + 1, fine - k - 1), contatore, true);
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

    // The phrase's words with the operator in front of each, read back from its text.
    void LeggiFrase(std::string_view testo, int quanti) {
        termini_.clear();
        operatori_.clear();
        std::size_t k = 0;
        auto saltaGruppi = [&] {
            while (k < testo.size() && (E(testo[k], op_.apri) || E(testo[k], op_.chiudi))) ++k;
        };
        while (static_cast<int>(termini_.size()) < quanti && k < testo.size()) {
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
            if (termini_.empty()) operatore = {};
            termini_.push_back(indice_.TrovaVocaro(termine));
            operatori_.push_back(operatore);
        }
    }

    std::size_t FineGruppo(std::size_t g) const {
        std::size_t fine = g + 1;
        while (fine < operatori_.size() && operatori_[fine].tipo == Tipo::O) ++fine;
        return fine;
    }

    bool NelGruppo(int parola, std::size_t g) const {
        const std::size_t fine = FineGruppo(g);
        for (std::size_t i = g; i < fine; ++i)
            if (termini_[i] > 0 && termini_[i] == parola) return true;
        return false;
    }

    // The candidates whose verse holds the phrase; the words are compared by number, so a word the
    // lexicon found by its key matches too. Every read stays inside the candidate verse.
    std::vector<int> CercaFrase(const std::vector<int>& candidati, std::string_view testo, int quanti) {
        LeggiFrase(testo, quanti);
        if (termini_.empty()) return {};
        std::vector<int> risultato;
        int precedente = 0;
        std::size_t posizione = 0;
        for (const int candidato : candidati) {
            if (candidato != precedente) {
                parole_ = indice_.ParoleDelVersetto(candidato);
                posizione = 0;
                precedente = candidato;
            }
            while (posizione < parole_.size() && !NelGruppo(parole_[posizione], 0)) ++posizione;
            if (posizione >= parole_.size()) continue;
            ++posizione;
            const std::size_t seguente = FineGruppo(0);
            if (seguente >= termini_.size() || CercaSeguito(seguente, posizione)) risultato.push_back(candidato);
        }
        return risultato;
    }

    bool CercaSeguito(std::size_t g, std::size_t posizione) const {
        const Operatore& operatore = operatori_[g];
        const std::size_t seguente = FineGruppo(g);
        int risposta = operatore.negato ? 3 : 0;
        int letti = 0;
        while (posizione < parole_.size() && risposta != 1 && risposta != 2 &&
               (operatore.tipo == Tipo::DuePunti || letti < operatore.n + 1)) {
            const int parola = parole_[posizione++];
            ++letti;
            if (!NelGruppo(parola, g)) continue;
            risposta = operatore.negato ? 2 : 1;
            if (risposta == 1 && seguente < termini_.size()) risposta = CercaSeguito(seguente, posizione) ? 1 : 0;
        }
        return risposta % 2 == 1;
    }

    const char* inizio_;
    int lingua_;
    const TOperatori& op_;
    const std::vector<TIntervallo>& ambito_;
    TIndiceRicerca& indice_;
    std::vector<std::string>& cercate_;
    std::vector<int> termini_;
    std::vector<Operatore> operatori_;
    std::vector<int> parole_;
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
