/*
 * Checks a search expression typed by the user, rewrites it into the form the search reads, and
 * reports the outcome as an EsitoRicerca. ControllaEspressione runs the steps in order: trimming;
 * key remapping for some languages (Mongolian and Romanian stop after their own check); lexicon
 * normalisation; blank removal; one Scansione that inserts the implicit zero distances and wraps
 * alternatives and negations inside phrases; and EspandiPrefissi, which replaces each prefix
 * operator and its term with a group of lexicon words. The term readers LunghezzaTermine,
 * TermineDa, LeggiTermine and PezziElisi share the per-language letter rules of ELetteraLingua and
 * Prende.
 */
#include "engine/espressione.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/utilita.h"
#include "platform/text/case1252.h"
#include "platform/text/hebrewfont.h"

namespace {

using u8 = unsigned char;

bool EAscii(u8 c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool ECifra(u8 c)
{
    return ::ECifra(static_cast<char>(c));
}
bool ELetteraAnsi(u8 c)
{
    return ::ELetteraAnsi(static_cast<char>(c));
}
bool In(std::string_view insieme, u8 c)
{
    return insieme.find(static_cast<char>(c)) != std::string_view::npos;
}

// Each list fills the roles of TOperatori in field order. A role at -1 has no key in Hebrew, and
// E, which needs a non-negative role, never matches it.
constexpr TOperatori OperatoriNormali{'(', ')', '[', ']', '*', '#', ':', '/', '\\', '|', '~', '\'', 0x91, 0x92, '-'};
constexpr TOperatori OperatoriEbraici{0x84, 0x96, 0xD5, 0xC0, 0xA8, -1, 0xD4, 0xD6, -1, '{', 0xF4, -1, -1, -1, 'A'};

// The length of the term TermineDa reads at `posizione`.
std::size_t LunghezzaTermine(int lingua, std::string_view testo, std::size_t posizione);

// Only blanks are trimmed. An all-blank string becomes empty, which ControllaEspressione reports
// as an empty expression.
void Trim(std::string& s)
{
    const auto primo = s.find_first_not_of(' ');
    if (primo == std::string::npos) {
        s.clear();
        return;
    }
    s = s.substr(primo, s.find_last_not_of(' ') - primo + 1);
}

// The keyboard of Mongolian translations types the operators on other keys.
EsitoRicerca ControllaMongolo(std::string& e)
{
    // Each byte found in `da` becomes the byte at the same place in `a`, in one pass, so a
    // replaced byte is never mapped again: "(" becomes "~" and "0" becomes "*". A blank after the
    // first byte becomes the distance "0".
    static constexpr std::string_view da = "()\"?><:+}{_0|`5!1#$%^&*";
    static constexpr std::string_view a = "~|'/.,;=][-*():12456789";
    for (std::size_t i = 0; i < e.size(); ++i) {
        const auto k = da.find(e[i]);
        if (k != std::string_view::npos)
            e[i] = a[k];
        else if (e[i] == ' ' && i > 0)
            e[i] = '0';
    }
    e = platform::lower1252(e);
    // The check runs on the lowered text. The first byte that is neither a Mongolian letter nor a
    // listed operator fails, and its 1-based place is reported.
    for (std::size_t i = 0; i < e.size(); ++i) {
        const u8 c = e[i];
        if (!ELetteraLingua(LinguaMongolo, c) && !In("'()*,-./0123456789:;=[]|~", c))
            return {RicercaErrore::Sintassi, static_cast<int>(i) + 1};
    }
    return RicercaErrore::Nessuno;
}

EsitoRicerca ControllaRomeno(std::string& e)
{
    // '*' becomes '+', which Prende reads as part of a Romanian term, and '[' becomes '*'. Each
    // byte is changed at most once.
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] == '*')
            e[i] = '+';
        else if (e[i] == '[')
            e[i] = '*';
        else if (e[i] == ' ' && i > 0)
            e[i] = '0';
    }
    e = platform::lower1252(e);
    for (std::size_t i = 0; i < e.size(); ++i) {
        const u8 c = e[i];
        // The check runs after lowering, and the first byte outside the allowed set fails with its
        // 1-based place.
        const bool ammesso = c < 0x80 || c >= 0xBE || c == 0x8A || (c >= 0x8C && c <= 0x8F) || c == 0x9A ||
            (c >= 0x9C && c <= 0x9F) || c == 0xAA || c == 0xAF || c == 0xB0 || c == 0xB9 || c == 0xBA || c == 0xBC;
        if (!ammesso)
            return {RicercaErrore::Sintassi, static_cast<int>(i) + 1};
    }
    return RicercaErrore::Nessuno;
}

bool OperatoreEbraico(u8 c)
{
    // Digits count as operators here because they are distances, so blanks beside them are dropped
    // too.
    return In("\x84\x96\xD5\xC0{\xD4\xA8\xD6\xF4", c) || ECifra(c);
}

// Hebrew is first checked for characters of its own keyboard; blanks next to operators go.
EsitoRicerca ControllaEbraicoPrima(std::string& e)
{
    for (std::size_t i = 0; i < e.size(); ++i) {
        const u8 c = e[i];
        if (!ELetteraLingua(LinguaEbraico, c) && c != ' ' && !OperatoreEbraico(c))
            return {RicercaErrore::Sintassi, static_cast<int>(i) + 1};
    }
    std::string out;
    out.reserve(e.size());
    // `accanto` looks back at the output, not the input, so after an operator every blank in a run
    // is dropped. A blank between two letters stays, and Scansione::Passo later turns it into
    // distance 0.
    for (std::size_t i = 0; i < e.size(); ++i) {
        const bool accanto =
            i > 0 && (OperatoreEbraico(out.back()) || (i + 1 < e.size() && OperatoreEbraico(e[i + 1])));
        if (!(e[i] == ' ' && accanto))
            out += e[i];
    }
    e = std::move(out);
    return RicercaErrore::Nessuno;
}

// A blank between operands is the distance 0; any other blank is layout and goes.
void TogliSpaziSuperflui(std::string& e, int lingua)
{
    // Bytes 0x61 to 0x7F include '|' and '~', which is why the tests below exclude them again.
    auto termine = [lingua](u8 c) {
        return (c >= 0x61 && c <= 0x7F) || c == '\'' || c == '-' || ELetteraLingua(lingua, c);
    };
    std::string out;
    out.reserve(e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        // A leading blank is copied. Each later blank is judged against the last byte kept and the
        // next input byte, so runs collapse: "a  b" keeps one blank, "a ~b" keeps none, and "(a)
        // [b" keeps it.
        if (i == 0 || e[i] != ' ') {
            out += e[i];
            continue;
        }
        const u8 prima = out.back();
        const u8 dopo = i + 1 < e.size() ? static_cast<u8>(e[i + 1]) : 0;
        const bool primaTermine = (termine(prima) || prima == ']' || prima == ')') && !In("~|:", prima);
        const bool dopoTermine = (termine(dopo) || dopo == '(' || dopo == '[') && !In(":|~", dopo);
        if (primaTermine && dopoTermine)
            out += ' ';
    }
    e = std::move(out);
}

// The scan of the normalised expression: inserts the implicit zeros, wraps alternatives and
// negations inside phrases and records the faults it meets. It reads the text once: what the
// wrapping puts behind the scan is kept aside and put in at the end, what it puts ahead is counted
// at the place where the scan will meet it, so no insertion moves the rest of the text.
class Scansione {
public:
    // Holds `e` by reference, so the string must outlive the scan. ControllaEspressione moves the
    // result into it only after Esegui returns.
    Scansione(const std::string& e, int lingua) : in_(e), lingua_(lingua), op_(TOperatori::Di(lingua)) { }

    // The normalised text.
    std::string Esegui()
    {
        // An empty input gives empty output, and no fault is recorded.
        if (in_.empty())
            return {};
        const std::size_t n = in_.size();
        chiusePrima_.assign(n + 1, 0);
        prossimaFine_.assign(n + 1, n);
        // The table is filled from the back, so each entry reuses the one after it. The extra slot
        // n stands for the end.
        for (std::size_t i = n; i-- > 0;)
            prossimaFine_[i] = Fine(in_[i]) ? i : prossimaFine_[i + 1];
        out_.reserve(n + n / 4);
        // The first character has no predecessor, so Primo checks it alone. Passo always reads
        // out_.back(), which is why the loop starts at 1.
        Primo(in_[0]);
        // The loop runs to n inclusive so that closes due at the end are still written. A pending
        // open goes before the pending closes, and both go before the input byte. All of them pass
        // through Passo, so they are counted and checked like typed ones.
        for (j_ = 1; j_ <= n; ++j_) {
            if (apertaAvanti_) {
                apertaAvanti_ = false;
                Passo(static_cast<u8>(op_.apri));
            }
            for (; chiusePrima_[j_] > 0; --chiusePrima_[j_])
                Passo(static_cast<u8>(op_.chiudi));
            if (j_ < n)
                Passo(in_[j_]);
        }
        std::string e;
        e.reserve(out_.size() + aperteDietro_.size());
        std::size_t a = 0;
        // An entry i in aperteDietro_ puts an open before out_[i], and i equal to out_.size() puts
        // it at the end. Equal entries give several opens in a row.
        for (std::size_t i = 0; i <= out_.size(); ++i) {
            for (; a < aperteDietro_.size() && aperteDietro_[a] == i; ++a)
                e += static_cast<char>(op_.apri);
            if (i < out_.size())
                e += out_[i];
        }
        return e;
    }

    // The 1-based place in the final text of the last fault met, or 0 when there is none. Each new
    // fault overwrites the one before.
    int errore = 0;
    // Opens and closes met, inserted ones included, and the current phrase depth.
    // ControllaEspressione compares these after the scan.
    int aperte = 0, chiuse = 0, profondita = 0;
    // flagParentesi is set when closes outnumber opens or a phrase closes while more opens than
    // closes are counted. flagQuadre is set when phrases nest, when depth falls below 0, or when
    // an open comes inside a phrase after another open was counted.
    bool flagParentesi = false, flagQuadre = false;

private:
    bool Lettera(u8 c) const { return ELetteraLingua(lingua_, c); }
    static bool E(u8 c, int ruolo) { return ruolo >= 0 && c == ruolo; }
    bool Prefisso(u8 c) const
    {
        return E(c, op_.barra) || E(c, op_.barraInversa) || E(c, op_.stella) || E(c, op_.cancelletto);
    }
    // The place of the current character in the text as it stands, insertions included.
    std::size_t Qui() const { return out_.size() + aperteDietro_.size(); }
    void Errore() { errore = static_cast<int>(Qui()) + 1; }
    void Scrivi(u8 c)
    {
        out_ += static_cast<char>(c);
        // Tracking the latest start lets an alternative group open right after it.
        if (Inizio(c))
            dopoInizio_ = out_.size();
    }
    void InserisciZero() { Scrivi('0'); }
    bool Fine(u8 c) const { return E(c, op_.chiudiFrase) || ECifra(c) || E(c, op_.duePunti); }
    bool Inizio(u8 c) const { return E(c, op_.apriFrase) || ECifra(c) || E(c, op_.duePunti); }

    void Primo(u8 c)
    {
        if (E(c, op_.apri))
            ++aperte;
        if (E(c, op_.apriFrase))
            ++profondita;
        // The first character must open something, start a term or be a prefix. Anything else is a
        // fault at place 1.
        const bool ammesso = E(c, op_.apri) || E(c, op_.apriFrase) || Lettera(c) || E(c, op_.apostrofo) ||
            E(c, op_.virgolettaSinistra) || E(c, op_.virgolettaDestra) || Prefisso(c);
        if (!ammesso)
            Errore();
        Scrivi(c);
    }

    void Passo(u8 c)
    {
        // The last byte written, including inserted zeros and emitted opens and closes, but not
        // the opens put behind.
        const u8 p = out_.back();
        if (c == ' ') {
            // Blanks left by the earlier steps become distance 0 with no further check.
            c = '0';
        } else if (E(c, op_.trattino) || E(c, op_.apostrofo)) {
            if (!Lettera(p))
                Errore();
        } else if (Prefisso(c)) {
            // Two prefixes in a row are a fault. A prefix straight after a letter or close gets a
            // '0' written before it.
            if (Prefisso(p))
                Errore();
            else if (!(E(p, op_.o) || E(p, op_.duePunti) || E(p, op_.non) || ECifra(p) || E(p, op_.apri) ||
                       E(p, op_.apriFrase)))
                InserisciZero();
        } else if (E(c, op_.apri)) {
            ++aperte;
            // aperte counts every open met so far, not only those still open.
            if (profondita > 0 && aperte > 1)
                flagQuadre = true;
            // An open after a prefix or colon is a fault. After a term or close it gets an
            // implicit zero, so the group joins the word before it at distance 0.
            if (Prefisso(p) || E(p, op_.duePunti))
                Errore();
            else if (!(E(p, op_.o) || E(p, op_.non) || E(p, op_.apri) || E(p, op_.apriFrase) || ECifra(p)))
                InserisciZero();
        } else if (E(c, op_.chiudi)) {
            ++chiuse;
            if (chiuse > aperte)
                flagParentesi = true;
            // The range test compares bytes as signed chars, so bytes of 0x80 and above count as
            // negative.
            const auto s = static_cast<signed char>(p);
            const bool traBarraEDuePunti =
                s >= static_cast<signed char>(op_.barra) && s <= static_cast<signed char>(op_.duePunti);
            if (traBarraEDuePunti || E(p, op_.o) || Prefisso(p) || E(p, op_.non))
                Errore();
        } else if (E(c, op_.apriFrase)) {
            ++profondita;
            if (profondita > 1)
                flagQuadre = true;
            if (Prefisso(p) || E(p, op_.duePunti))
                Errore();
            else if (!(E(p, op_.o) || E(p, op_.non) || ECifra(p)))
                InserisciZero();
        } else if (E(c, op_.chiudiFrase)) {
            --profondita;
            if (profondita < 0)
                flagQuadre = true;
            // Closing a phrase while more opens than closes are counted marks the groups as
            // unbalanced.
            if (chiuse < aperte)
                flagParentesi = true;
            if (ECifra(p) || E(p, op_.duePunti) || E(p, op_.o) || Prefisso(p) || E(p, op_.non))
                Errore();
        } else if (E(c, op_.o) || ECifra(c)) {
            if (!(E(p, op_.chiudi) || E(p, op_.chiudiFrase) || Lettera(p)))
                Errore();
            // Only an or at phrase depth 1 is wrapped. Deeper phrases are already flagged.
            if (E(c, op_.o) && profondita == 1)
                AvvolgiAlternative();
        } else if (E(c, op_.duePunti)) {
            // A colon is allowed only inside a phrase, after a letter or a close.
            if (!((E(p, op_.chiudi) || Lettera(p)) && profondita != 0))
                Errore();
        } else if (E(c, op_.non)) {
            Non(p);
        } else if (Lettera(c) || E(c, op_.virgolettaSinistra) || E(c, op_.virgolettaDestra)) {
            // A word directly after a group or phrase close gets an implicit zero between them.
            if (E(p, op_.chiudi) || E(p, op_.chiudiFrase))
                InserisciZero();
        } else {
            // Any other byte is a fault, but it is still written so that later places stay right.
            Errore();
        }
        Scrivi(c);
    }

    void Non(u8 p)
    {
        // A negation is a fault after an open, a phrase open, a colon, an or, another negation or
        // a prefix. It is also a fault at phrase depth 1 once any open has been counted. Passo
        // still writes the byte.
        if (E(p, op_.apri) || E(p, op_.apriFrase) || E(p, op_.duePunti) || E(p, op_.o) || E(p, op_.non) ||
            Prefisso(p) || (profondita == 1 && aperte > 0)) {
            Errore();
            return;
        }
        // After a letter, a close, or a byte whose signed value is above the phrase close code,
        // the negation gets an implicit zero before it.
        if (E(p, op_.chiudi) || Lettera(p) || static_cast<signed char>(p) > static_cast<signed char>(op_.chiudiFrase))
            InserisciZero();
        if (profondita == 1)
            AvvolgiNegato();
    }

    // A close before the first phrase close, digit or colon from input character `da` on (or at the end).
    void ChiudiAvanti(std::size_t da) { ++chiusePrima_[prossimaFine_[da]]; }

    // [a b|c] → [a0(b|c)]: the alternatives of one place in a phrase become a group, opened after
    // the last phrase open, digit or colon behind the or.
    void AvvolgiAlternative()
    {
        // Trace of "[a b|c]": at the or (input 4), dopoInizio_ is 3, just after the '0' made from
        // the blank, so the open goes at out_ place 3. The close is due before input 6, the phrase
        // close.
        ChiudiAvanti(j_ + 1);
        aperteDietro_.push_back(dopoInizio_);
        // The open put behind never passes through Passo, so it is counted here. Its close is
        // counted when Passo writes it.
        ++aperte;
    }

    // [a ~b] → [a0~(b)]: the negated words of a phrase become a group.
    void AvvolgiNegato()
    {
        const std::size_t n = in_.size();
        // Nothing follows the negation, so there is nothing to wrap.
        if (j_ + 1 >= n && chiusePrima_[n] == 0)
            return;
        // This is the byte the scan will write next; a due close would come before the input byte.
        const u8 dopo = chiusePrima_[j_ + 1] > 0 ? static_cast<u8>(op_.chiudi) : static_cast<u8>(in_[j_ + 1]);
        const bool termine = Lettera(dopo) || E(dopo, op_.cancelletto) || E(dopo, op_.barra) ||
            E(dopo, op_.barraInversa) || (op_.stella >= 0 && dopo < op_.stella);
        if (!termine)
            return;
        // The open is written just before the next input byte, and its close before the next
        // phrase close, digit or colon. "[a ~b]" reaches the scan as "[a~b]": the open goes before
        // input 3 and the close before input 4.
        apertaAvanti_ = true;
        ChiudiAvanti(j_ + 1);
    }

    const std::string& in_;
    int lingua_;
    const TOperatori& op_;
    std::size_t j_ = 0;                      // the input character being read
    std::string out_;                        // the text read so far, without the opens put behind
    std::vector<std::size_t> aperteDietro_;  // where in out_ each open put behind goes, ascending
    std::size_t dopoInizio_ = 0;             // out_'s place after its last phrase open, digit or colon
    std::vector<int> chiusePrima_;           // closes due before each input character (and the end)
    std::vector<std::size_t> prossimaFine_;  // the next phrase close, digit or colon from each input character
    bool apertaAvanti_ = false;              // an open due before the next input character
};

// Splits on blanks and drops empty pieces, so runs of blanks and blanks at either end add no word.
std::vector<std::string> Dividi(const std::string& parole)
{
    std::vector<std::string> elenco;
    std::size_t inizio = 0;
    while (inizio < parole.size()) {
        auto fine = parole.find(' ', inizio);
        if (fine == std::string::npos)
            fine = parole.size();
        if (fine > inizio)
            elenco.push_back(parole.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return elenco;
}

// ConfrontaVoci results from -1 to 1 count as a match. ParoleCheIniziano moves its search right on
// -2 and stops on anything else.
bool StessaChiave(int confronto)
{
    return confronto >= -1 && confronto <= 1;
}

// The words that begin with `termine`, found by their key from the first candidate on.
std::vector<std::string> ParoleCheIniziano(const std::string& termine, TLessicoEspressione& lessico)
{
    const int n = lessico.nParole();
    if (n < 1)
        return {};
    auto confronta = [&](int i) {
        return lessico.ConfrontaVoci(std::string(lessico.Vocaro(i).substr(0, termine.size())), termine);
    };
    // Each word is compared by its first termine.size() bytes. When word 1 does not match, a last
    // word at -2 means none can. Otherwise the search keeps basso on a non-match and alto off -2,
    // and it ends on the first word past the -2 run.
    int candidato = 1;
    if (!StessaChiave(confronta(1))) {
        if (confronta(n) == -2)
            return {};
        int basso = 1, alto = n;
        while (alto - basso > 1) {
            const int medio = (basso + alto) / 2;
            if (confronta(medio) == -2)
                basso = medio;
            else
                alto = medio;
        }
        candidato = alto;
    }
    std::vector<std::string> parole;
    // Matching words are taken while they run on, up to the first mismatch or word n. Words are
    // numbered from 1.
    for (int i = candidato; i <= n && StessaChiave(confronta(i)); ++i)
        parole.emplace_back(lessico.Vocaro(i));
    return parole;
}

std::vector<std::string> ParoleCheContengono(const std::string& termine, TLessicoEspressione& lessico)
{
    std::vector<std::string> parole;
    const int n = lessico.nParole();
    // A full scan of words 1 to n that matches the term anywhere in a word.
    for (int i = 1; i <= n; ++i) {
        const std::string_view parola = lessico.Vocaro(i);
        if (parola.find(termine) != std::string_view::npos)
            parole.emplace_back(parola);
    }
    return parole;
}

// Replaces each prefix operator and its term by the group of the words it stands for; false,
// with `e` as it was, when they stand for more than LimiteAlternative words together.
bool EspandiPrefissi(std::string& e, int lingua, TLessicoEspressione& lessico)
{
    const TOperatori& op = TOperatori::Di(lingua);
    auto e_ = [](u8 c, int ruolo) { return ruolo >= 0 && c == ruolo; };
    std::string out;
    out.reserve(e.size());
    std::size_t alternative = 0;
    std::size_t k = 0;
    // The last byte is never taken as a prefix, since no term could follow it. The append below
    // copies it and any tail left after the loop.
    for (; k + 1 < e.size(); ++k) {
        const u8 c = e[k];
        if (!(e_(c, op.barraInversa) || e_(c, op.barra) || e_(c, op.stella) || e_(c, op.cancelletto))) {
            out += e[k];
            continue;
        }
        // The term is read from the byte after the prefix, using the language's term rules.
        const std::string termine = TermineDa(lingua, e, k + 1);
        std::vector<std::string> parole;
        // barraInversa takes the words of the typed word's root, barra the words of the root named
        // by the term, stella the words beginning with the term, and cancelletto the words
        // containing it.
        if (e_(c, op.barraInversa))
            parole = Dividi(lessico.ParoleDiRadice(lessico.RadiceDiVocaro(termine)));
        else if (e_(c, op.barra))
            parole = Dividi(lessico.ParoleDiRadice(termine));
        else if (e_(c, op.stella))
            parole = ParoleCheIniziano(termine, lessico);
        else
            parole = ParoleCheContengono(termine, lessico);
        // The limit applies to the total over all prefixes. On failure `e` is untouched, because
        // only `out` was written.
        alternative += parole.size();
        if (alternative > LimiteAlternative)
            return false;
        out += static_cast<char>(op.apri);
        for (std::size_t i = 0; i < parole.size(); ++i) {
            if (i > 0)
                out += static_cast<char>(op.o);
            // A word that the term rules would cut short gets SegnoParola before it, so
            // LeggiTermine reads it whole, up to the next or or close.
            if (LunghezzaTermine(lingua, parole[i], 0) != parole[i].size())
                out += SegnoParola;
            out += parole[i];
        }
        out += static_cast<char>(op.chiudi);
        // k skips the term, and the loop's increment then steps past the term's last byte.
        k += termine.size();
    }
    out.append(e, std::min(k, e.size()));
    e = std::move(out);
    return true;
}

}  // namespace

const TOperatori& TOperatori::Di(int lingua)
{
    // Hebrew has its own operator keys; every other language uses the normal set.
    return lingua == LinguaEbraico ? OperatoriEbraici : OperatoriNormali;
}

bool ELetteraLingua(int lingua, unsigned char c)
{
    // Letters are tested on single bytes, per language. A language without its own case falls back
    // to ANSI letters.
    switch (lingua) {
    case LinguaEbraicoTraslitterato:
        return EAscii(c) || c == '-' || In("\x91\x92\x9A\xE2\xE4\xE6\xEA\xEB\xF4\xF6", c);
    case LinguaGrecoTraslitterato:
        return ELetteraAnsi(c) || c == '\'';
    case LinguaEbraico:
        return platform::isHebrewLetter(c);
    case LinguaGreco:
        return EAscii(c) || c == '\'' || (c >= 131 && c <= 144) || (c >= 147 && c <= 253 && c != 160 && c != 196);
    case LinguaMongolo:
        // Mongolian counts as letters the punctuation bytes that ControllaMongolo writes from its
        // key mapping, such as ',' for a typed '<'.
        return EAscii(c) || In("',-./;=[]", c);
    default:
        return ELetteraAnsi(c);
    }
}

namespace {

// Whether a term of language `lingua` goes on over byte c. The languages differ only in the few
// codes below; every other one reads as the Latin alphabet.
bool Prende(int lingua, u8 c)
{
    // Hebrew and Mongolian terms take letters only. Romanian also takes '+', the byte
    // ControllaRomeno writes for a typed '*'.
    if (lingua == LinguaEbraico || lingua == LinguaMongolo)
        return ELetteraLingua(lingua, c);
    if (lingua == LinguaRomeno)
        return ELetteraLingua(lingua, c) || c == '+';
    // Typographic apostrophes stand inside words ("love\x92s"), as the check lets them.
    return ELetteraLingua(lingua, c) || c == '-' || c == '\'' || c == 0x91 || c == 0x92;
}

// Prende as one table a language, made once: an expanded prefix is thousands of terms read byte
// by byte.
const std::array<bool, 256>& TabellaPrende(int lingua)
{
    static constexpr std::array<int, 7> kLingue = {
        LinguaItaliano, LinguaEbraicoTraslitterato, LinguaGrecoTraslitterato, LinguaEbraico, LinguaGreco, LinguaMongolo,
        LinguaRomeno};
    // Built once on first use: row i holds Prende for kLingue[i] over all 256 bytes.
    static const auto tabelle = [] {
        std::array<std::array<bool, 256>, kLingue.size()> t{};
        for (std::size_t i = 0; i < kLingue.size(); ++i)
            for (int c = 0; c < 256; ++c)
                t[i][static_cast<std::size_t>(c)] = Prende(kLingue[i], static_cast<u8>(c));
        return t;
    }();
    // A language not listed uses the Italian row. Prende gives such a language the same answers,
    // because Prende and ELetteraLingua both send it to the same default branch as Italian.
    const auto trovata = std::find(kLingue.begin(), kLingue.end(), lingua);
    return tabelle[trovata == kLingue.end() ? 0 : static_cast<std::size_t>(trovata - kLingue.begin())];
}

std::size_t LunghezzaTermine(int lingua, std::string_view testo, std::size_t posizione)
{
    // Past the end the length is 0.
    if (posizione >= testo.size())
        return 0;
    // Outside Hebrew, Mongolian and Romanian, a term that starts with a digit is a run of digits
    // only, so "12ab" gives 2. Otherwise the term is the run of bytes the language's table takes.
    const bool cifre =
        lingua != LinguaEbraico && lingua != LinguaMongolo && lingua != LinguaRomeno && ECifra(testo[posizione]);
    std::size_t fine = posizione;
    if (cifre) {
        while (fine < testo.size() && ECifra(testo[fine]))
            ++fine;
    } else {
        const std::array<bool, 256>& prende = TabellaPrende(lingua);
        while (fine < testo.size() && prende[static_cast<u8>(testo[fine])])
            ++fine;
    }
    return fine - posizione;
}

}  // namespace

std::string TermineDa(int lingua, std::string_view testo, std::size_t posizione)
{
    // A place past the end gives an empty term, since the start is clamped before substr.
    return std::string(testo.substr(std::min(posizione, testo.size()), LunghezzaTermine(lingua, testo, posizione)));
}

TermineNormale LeggiTermine(int lingua, std::string_view testo, std::size_t posizione)
{
    // Without SegnoParola the term is read by the language rules, and the length consumed equals
    // its size.
    if (posizione >= testo.size() || testo[posizione] != SegnoParola) {
        std::string termine = TermineDa(lingua, testo, posizione);
        const std::size_t lunghezza = termine.size();
        return {std::move(termine), lunghezza};
    }
    const TOperatori& op = TOperatori::Di(lingua);
    const char fine[] = {static_cast<char>(op.o), static_cast<char>(op.chiudi)};
    // A marked word runs to the next or or close, or to the end. The length consumed counts the
    // mark too, so a marked five-byte word before a close gives 6.
    const std::size_t parola = posizione + 1;
    const std::size_t dopo = std::min(testo.find_first_of(std::string_view(fine, 2), parola), testo.size());
    return {std::string(testo.substr(parola, dopo - parola)), dopo - posizione};
}

std::vector<std::string> PezziElisi(int lingua, std::string_view termine)
{
    // Scripts written in font codes, and transliterated Greek, whose apostrophes are letters.
    const bool tiene = lingua == LinguaGrecoTraslitterato || lingua == LinguaEbraico || lingua == LinguaGreco ||
        lingua == LinguaMongolo || lingua == LinguaRomeno;
    // The list starts with one empty piece, so an empty term gives one empty piece.
    std::vector<std::string> pezzi(1);
    const std::size_t n = termine.size();
    for (std::size_t i = 0; i < n; ++i) {
        const u8 c = static_cast<u8>(termine[i]);
        // Transliterated Hebrew keeps byte 146 as a letter.
        const bool apostrofo = c == '\'' || (c == 0x92 && lingua != LinguaEbraicoTraslitterato);
        if (!apostrofo || tiene) {
            pezzi.back() += static_cast<char>(c);
            continue;
        }
        const bool tra = i > 0 && i + 1 < n && ELetteraAnsi(u8(termine[i - 1])) && ELetteraAnsi(u8(termine[i + 1]));
        // English and German keep the "'s" of a possessive inside the word.
        const bool possessivo = (lingua == 1 || lingua == 4) && i + 1 < n &&
            platform::lower1252(u8(termine[i + 1])) == 's' && !(i + 2 < n && ELetteraAnsi(u8(termine[i + 2])));
        // Every apostrophe is stored as '\'', a typographic one included, and stays at the end of
        // the piece before it. A new piece starts only between two ANSI letters outside a
        // possessive: "l'amore" gives "l'" and "amore", while a final "dell'" stays one piece.
        pezzi.back() += '\'';
        if (tra && !possessivo)
            pezzi.emplace_back();
    }
    return pezzi;
}

EsitoRicerca ControllaEspressione(std::string& e, int lingua, TLessicoEspressione& lessico)
{
    Trim(e);
    if (e.empty())
        return RicercaErrore::EspressioneVuota;
    // Mongolian and Romanian return after their own checks, so they skip normalisation, the scan
    // and prefix expansion. Hebrew continues after its check.
    if (lingua == LinguaMongolo)
        return ControllaMongolo(e);
    if (lingua == LinguaEbraico) {
        const EsitoRicerca esito = ControllaEbraicoPrima(e);
        if (!esito.ok())
            return esito;
    }
    if (lingua == LinguaRomeno)
        return ControllaRomeno(e);

    // NormalizzaVoce may empty the text, which is reported as an empty expression.
    e = lessico.NormalizzaVoce(e);
    if (e.empty())
        return RicercaErrore::EspressioneVuota;
    if (lingua == LinguaItaliano) {
        std::string staccate;
        staccate.reserve(e.size() + e.size() / 4);
        for (std::size_t i = 0; i < e.size(); ++i) {
            staccate += e[i];
            // In Italian, a blank is added after an apostrophe that is followed by a letter.
            // "l'amore" becomes "l' amore", two terms that the scan joins at distance 0.
            if (e[i] == '\'' && i + 1 < e.size() && ELetteraAnsi(e[i + 1]))
                staccate += ' ';
        }
        e = std::move(staccate);
    }
    // Outside Greek, byte 0xA0 becomes a blank and then goes through the blank rules below.
    if (lingua != LinguaGreco)
        for (char& c : e)
            if (static_cast<u8>(c) == 0xA0)
                c = ' ';
    // Hebrew skips these steps because ControllaEbraicoPrima has already handled its blanks. '^'
    // and '!' are rewritten as '~' and '|' before blanks are judged, so the blank rules see one
    // spelling.
    if (lingua != LinguaEbraico) {
        for (char& c : e) {
            if (c == '^')
                c = '~';
            if (c == '!')
                c = '|';
        }
        TogliSpaziSuperflui(e, lingua);
    }

    Scansione scansione(e, lingua);
    std::string normale = scansione.Esegui();
    e = std::move(normale);
    // Prefixes are expanded only when the scan met no fault and set neither bracket flag.
    const bool espandi = scansione.errore == 0 && !scansione.flagParentesi && !scansione.flagQuadre;
    if (espandi && !EspandiPrefissi(e, lingua, lessico))
        return RicercaErrore::TroppeAlternative;

    // An expression must end on a term or a close; the pass that skipped the expansion stopped one
    // character short, and that is the character it looked at last.
    int errore = scansione.errore;
    const TOperatori& op = TOperatori::Di(lingua);
    // When the text is too short, the subtraction wraps, ultimo fails the bound check, and the end
    // counts as bad.
    const std::size_t ultimo = espandi ? e.size() - 1 : e.size() - 2;
    const bool fineBuona = ultimo < e.size() && [&](u8 c) {
        auto is = [c](int ruolo) { return ruolo >= 0 && c == ruolo; };
        return is(op.chiudi) || is(op.chiudiFrase) || is(op.trattino) || is(op.apostrofo) || ELetteraLingua(lingua, c);
    }(e[ultimo]);
    if (errore == 0 && !fineBuona)
        errore = static_cast<int>(e.size());

    // A phrase fault, including a phrase left open at depth 1, takes the place of a parenthesis
    // fault, and a syntax fault comes before both.
    bool parentesi = scansione.flagParentesi || scansione.aperte != scansione.chiuse;
    const bool quadre = scansione.flagQuadre || scansione.profondita == 1;
    if (quadre)
        parentesi = false;
    if (errore > 0)
        return {RicercaErrore::Sintassi, errore};
    if (quadre)
        return RicercaErrore::ParentesiQuadrate;
    if (parentesi)
        return RicercaErrore::Parentesi;
    return RicercaErrore::Nessuno;
}

int NumeroErrore(const EsitoRicerca& esito)
{
    const int codice = static_cast<int>(esito.codice);
    // A syntax fault adds its 1-based place to the code, so place 7 gives the Sintassi code plus
    // 7. Other outcomes give their code alone.
    return esito.codice == RicercaErrore::Sintassi ? codice + esito.posizione : codice;
}
