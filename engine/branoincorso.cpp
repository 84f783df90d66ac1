// The passage writer: one verse of the token stream at a time, from quorel.bin's tokens to RTF.
//
// A token is a word and its punctuation string. The word never holds markers; the punctuation
// string carries, besides blanks and punctuation, the marker bytes the writer acts on:
//   13          end of the verse (13 13 at the end of the string: and of the chapter); in that
//               string 12 makes the next verse empty ("...") and n bytes 11 the next n + 1
//   16          a line end inside the verse ("\par " or a blank, by the options)
//   14          the verse's section title, read from titoli.bin, stands here
//   5 text 5    at the start of the string: text that goes before the word (a verse's opening)
//   $ / %       special words begin with this word / end after it
//   9 k / 10 k  special words begin / end inside the word after its first k - 32 characters
//   7 k / 8 k   "[" / "]" inside the word after its first k - 32 characters
//   1 2 3 4 6   the first byte left after the markers above: the word's capitals (1 and 4 the
//               first letter, 2 the whole word, 3 also each letter after "-", 6 everything up to
//               the first letter after "-")
// A "$" or "%" right after 9 or 10 is that marker's offset byte, not a marker. Searched words
// are highlighted as the writer copies them (Evidenziata); a plain token, which holds no marker,
// joins a run that is copied in blocks.
#include "engine/branoincorso.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/coppia.h"
#include "engine/datitraduzione.h"
#include "engine/espressione.h"
#include "engine/maiuscole.h"
#include "engine/utilita.h"
#include "platform/text/case1252.h"

namespace {

constexpr char Vuoto5 = 5, Chiusa7 = 7, Chiusa8 = 8, Apre9 = 9, Chiude10 = 10, Vuoti11 = 11, Vuoto12 = 12, Fine13 = 13,
               Titolo14 = 14, ACapo16 = 16;

bool FinisceCon(std::string_view s, std::string_view fine)
{
    return s.ends_with(fine);
}

// What a byte of the text is to the renderer: a character RTF escapes, or a marker it acts on
// (the control bytes up to 16, "$" and "%"). One look-up a byte, for every token of a passage.
constexpr unsigned char DaEscape = 1, Segno = 2;
constexpr std::array<unsigned char, 256> TipoByte = [] {
    std::array<unsigned char, 256> tipo{};
    for (int c = 0; c < 17; ++c)
        tipo[c] = Segno;
    tipo['$'] = tipo['%'] = Segno;
    tipo['\\'] = tipo['{'] = tipo['}'] = DaEscape;
    return tipo;
}();

bool SenzaSegni(std::string_view p)
{
    return std::none_of(p.begin(), p.end(), [](char c) { return TipoByte[static_cast<unsigned char>(c)] & Segno; });
}

// A capital-letter code at the front of the punctuation: the word is written with capitals.
bool CodiceMaiuscole(char c)
{
    return c == 1 || c == 2 || c == 3 || c == 4 || c == 6;
}

// `testo` appended to `uscita` as RTF text, in runs between the characters to escape.
void AggiungiInRtf(std::string& uscita, std::string_view testo)
{
    std::size_t da = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (!(TipoByte[static_cast<unsigned char>(testo[i])] & DaEscape))
            continue;
        uscita.append(testo.data() + da, i - da);
        uscita += '\\';
        da = i;
    }
    uscita.append(testo.data() + da, testo.size() - da);
}

// Whether "\\par \\" is in s: a passage has many backslashes but few of them after a blank.
bool ParPoiComando(std::string_view s)
{
    for (auto i = TrovaCoppia(s, ' ', '\\'); i != std::string_view::npos; i = TrovaCoppia(s, ' ', '\\', i + 1))
        if (i >= 4 && s.substr(i - 4, 4) == "\\par")
            return true;
    return false;
}

// Insertions into a word at a count of its own letters; a later one at the same place goes first.
struct Inserimento {
    std::size_t dopo;
    std::string testo;
};

std::size_t Scostamento(unsigned char byte, std::size_t lunghezza)
{
    return byte < 32 ? 0 : std::min<std::size_t>(byte - 32, lunghezza);
}

std::string Componi(const std::string& parola, std::vector<Inserimento> inserimenti)
{
    std::stable_sort(inserimenti.begin(), inserimenti.end(),
                     [](const Inserimento& a, const Inserimento& b) { return a.dopo < b.dopo; });
    std::string r;
    std::size_t da = 0;
    for (auto i = inserimenti.begin(); i != inserimenti.end();) {
        auto fine = i;
        while (fine != inserimenti.end() && fine->dopo == i->dopo)
            ++fine;
        r += TestoInRtf(std::string_view(parola).substr(da, i->dopo - da));
        for (auto j = fine; j != i;)
            r += (--j)->testo;
        da = i->dopo;
        i = fine;
    }
    r += TestoInRtf(std::string_view(parola).substr(da));
    return r;
}

}  // namespace

std::string TestoInRtf(std::string_view s)
{
    if (std::none_of(s.begin(), s.end(), [](char c) { return c == '\\' || c == '{' || c == '}'; }))
        return std::string(s);
    std::string r;
    r.reserve(s.size() + 8);
    AggiungiInRtf(r, s);
    return r;
}

void TOpzioniBrano::EvidenziaParole(const std::vector<std::string>* parole)
{
    parole_ = parole && !parole->empty() ? parole : nullptr;
    iniziali_.reset();
    lunghezze_.reset();
    if (!parole_)
        return;
    std::bitset<256> minuscole;
    for (const std::string& p : *parole_) {
        lunghezze_.set(std::min(p.size(), lunghezze_.size() - 1));
        if (!p.empty())
            minuscole.set(platform::lower1252(static_cast<unsigned char>(p[0])));
    }
    for (std::size_t c = 0; c < iniziali_.size(); ++c)
        iniziali_.set(c, minuscole.test(platform::lower1252(static_cast<unsigned char>(c))));
}

bool TOpzioniBrano::NellElenco(std::string_view parola) const
{
    const auto i = std::lower_bound(parole_->begin(), parole_->end(), parola, platform::LessNoCase1252());
    return i != parole_->end() && platform::equalNoCase1252(*i, parola);
}

std::string TBranoInCorso::EbraicoSenzaVocali(const std::string& parola)
{
    static constexpr std::string_view tenute = "0123456789Aa\x81"
                                               "bBgGdDhHwWzZjfFyY^+kK&*/lL!mM@nNsS[#pP$xXqQrR`cCvVtT";
    static constexpr std::string_view minuscole = "BGDHWZFYKLMNSPXQRCVT";
    std::string r;
    for (char c : parola) {
        if (tenute.find(c) == std::string_view::npos)
            continue;
        if (minuscole.find(c) != std::string_view::npos)
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\x81')
            c = 'a';
        else if (c == '+' || c == '*' || c == '&' || c == '/')
            c = '^';
        r += c;
    }
    return r;
}

std::string TBranoInCorso::TraslitteratoSenzaVocali(const std::string& parola)
{
    static constexpr std::string_view tenute = "0123456789\x92"
                                               "bgdhwzxtyklmns\x91"
                                               "ptqr\x9A";
    std::string r;
    for (char c : parola)
        if (tenute.find(c) != std::string_view::npos)
            r += c;
    return r;
}

std::string TBranoInCorso::PreparaTitolo(std::string titolo) const
{
    titolo = TestoInRtf(titolo);
    SostituisciTutti(titolo, std::string_view(&ACapo16, 1), "\\par ");
    SostituisciTutti(titolo, "$", op_.enfasi[3]);
    for (auto i = titolo.find('%'); i != std::string::npos; i = titolo.find('%', i)) {
        titolo.erase(i, 1);
        while (i < titolo.size() &&
               (ELetteraLingua(op_.lingua, titolo[i]) || ECifra(titolo[i]) || titolo[i] == '?' || titolo[i] == '-'))
            ++i;
        titolo.insert(i, op_.enfasi[4]);
        i += op_.enfasi[4].size();
    }
    std::string uscita = op_.aCapoFineRiga ? "" : "\\par ";
    uscita += "\\par\\titolo1";
    if (!titolo.empty() && ECifra(titolo[0]))
        uscita += ' ';
    uscita += titolo;
    uscita += "\\titolo0\\par ";
    return uscita;
}

// Hebrew, written or transliterated, without its vowel points when the options ask so.
bool TBranoInCorso::TogliVocali() const
{
    return !op_.ebraicoVocali && (op_.lingua == LinguaEbraico || op_.lingua == LinguaEbraicoTraslitterato);
}

void TBranoInCorso::SenzaVocali(std::string& parola) const
{
    if (!TogliVocali())
        return;
    parola = op_.lingua == LinguaEbraico ? EbraicoSenzaVocali(parola) : TraslitteratoSenzaVocali(parola);
}

// The word as written into the text, with the markers that stand inside it taken out of `p`.
std::string TBranoInCorso::Parola(std::string parola, std::string& p)
{
    SenzaVocali(parola);

    std::vector<Inserimento> inserimenti;
    for (const auto& [segno, testo] : {std::pair{Chiusa8, "]"}, std::pair{Chiusa7, "["}}) {
        const auto i = p.find(segno);
        if (i == std::string::npos || i + 1 >= p.size())
            continue;
        inserimenti.push_back({Scostamento(p[i + 1], parola.size()), testo});
        p.erase(i, 2);
    }
    auto segnoLibero = [&p](char segno) {
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i] == segno && (i == 0 || (p[i - 1] != Apre9 && p[i - 1] != Chiude10)))
                return i;
        return std::string::npos;
    };
    // Special words opened after the text in front of the verse's first word start there, not
    // before that text.
    std::size_t apreNelTestoPrima = std::string::npos;
    if (const auto i = segnoLibero('$'); i != std::string::npos) {
        const std::size_t fine5 = !p.empty() && p[0] == Vuoto5 ? p.find(Vuoto5, 1) : std::string::npos;
        if (fine5 != std::string::npos && i > 1 && i < fine5)
            apreNelTestoPrima = i - 1;
        else if (op_.testo != 3)
            versetto_ += op_.enfasi[3];
        specialiAperte_ = true;
        p.erase(i, 1);
    }
    if (const auto i = segnoLibero('%'); i != std::string::npos) {
        chiudiDopo_ = true;
        p.erase(i, 1);
    }
    if (!p.empty() && p[0] == Vuoto5) {
        auto fine = p.find(Vuoto5, 1);
        if (fine == std::string::npos)
            fine = p.size();
        // A verse that starts on a new line holds the line end here; it is written before the
        // verse's reference, not after it.
        std::string_view testoPrima = std::string_view(p).substr(1, fine - 1);
        if (op_.aCapoFineRiga && testoPrima.starts_with(ACapo16)) {
            aCapoIniziale_ = true;
            testoPrima.remove_prefix(1);
            if (apreNelTestoPrima != std::string::npos)
                --apreNelTestoPrima;
        }
        auto inRtf = [&](std::string_view testo) {
            std::string rtf = TestoInRtf(testo);
            SostituisciTutti(rtf, std::string_view(&ACapo16, 1), op_.aCapoFineRiga ? "\\par " : " ");
            return rtf;
        };
        std::string prima;
        if (apreNelTestoPrima != std::string::npos && apreNelTestoPrima <= testoPrima.size())
            prima = inRtf(testoPrima.substr(0, apreNelTestoPrima)) + op_.enfasi[3] +
                inRtf(testoPrima.substr(apreNelTestoPrima));
        else
            prima = inRtf(testoPrima);
        if (op_.testo != 3)
            versetto_ += prima;
        p.erase(0, std::min(fine + 1, p.size()));
    }
    for (std::size_t i = 0; i + 1 < p.size();) {
        if (p[i] != Apre9 && p[i] != Chiude10) {
            ++i;
            continue;
        }
        const std::size_t dopo = Scostamento(p[i + 1], parola.size());
        if (p[i] == Apre9) {
            inserimenti.push_back({dopo, op_.enfasi[3]});
            specialiAperte_ = true;
            if (i + 3 < p.size() && p[i + 2] == Chiude10 && p[i + 3] == p[i + 1]) {
                p.erase(i + 2, 2);
                chiudiDopo_ = true;
            }
        } else {
            inserimenti.push_back({dopo, op_.enfasi[4]});
            specialiAperte_ = false;
        }
        p.erase(i, 2);
    }
    if (!p.empty() && CodiceMaiuscole(p[0])) {
        parola = Capitali(parola, p[0], op_.lingua);
        p.erase(0, 1);
    }
    return Componi(parola, std::move(inserimenti));
}

TPunteggiaturaPronta PreparaPunteggiatura(std::string_view punteggiatura)
{
    TPunteggiaturaPronta pronta;
    std::string_view resto = punteggiatura;
    if (!resto.empty() && CodiceMaiuscole(resto[0])) {
        pronta.maiuscole = resto[0];
        resto.remove_prefix(1);
    }
    pronta.apre = resto.starts_with(Dati::Segno::SpecialiInizio);
    if (pronta.apre)
        resto.remove_prefix(1);
    pronta.chiude = resto.starts_with(Dati::Segno::SpecialiFine);
    if (pronta.chiude)
        resto.remove_prefix(1);
    const auto fine = resto.find(Fine13);
    pronta.fine = fine != std::string_view::npos;
    const std::string_view segni = pronta.fine ? resto.substr(fine) : std::string_view();
    pronta.semplice = SenzaSegni(resto.substr(0, fine)) &&
        std::all_of(segni.begin(), segni.end(), [](char c) { return c == Fine13 || c == Vuoti11 || c == Vuoto12; });
    if (pronta.semplice)
        AggiungiInRtf(pronta.rtf, resto);
    pronta.liscia = pronta.semplice && !pronta.apre && !pronta.chiude && !pronta.fine;
    return pronta;
}

TBranoInCorso::TBranoInCorso(const TOpzioniBrano& opzioni)
    : op_(opzioni), paroleComeStanno_(opzioni.testo != 3 && opzioni.paroleInRtf && !TogliVocali()),
      maiuscoleSulPosto_(paroleComeStanno_ && opzioni.lingua != LinguaGreco)
{
    versetto_.reserve(256);
    uscita_.reserve(512);
}

void TBranoInCorso::MaiuscoleQui(char* parola, std::size_t n, char maiuscole) const
{
    CapitaliSulPosto(parola, n, maiuscole, op_.lingua);
}

// Most tokens: a word, perhaps in capitals, and plain punctuation, written straight into the verse.
void TBranoInCorso::ParolaSemplice(std::string_view testoParola, char maiuscole)
{
    // A word in capitals without characters to escape is written once and raised where it stands.
    if (maiuscole != 0 && !TogliVocali() && op_.lingua != LinguaGreco &&
        (op_.paroleInRtf || std::none_of(testoParola.begin(), testoParola.end(), [](char c) {
             return TipoByte[static_cast<unsigned char>(c)] & DaEscape;
         }))) {
        const std::size_t inizio = versetto_.size();
        versetto_ += testoParola;
        CapitaliSulPosto(versetto_.data() + inizio, testoParola.size(), maiuscole, op_.lingua);
        return;
    }
    if (TogliVocali() || maiuscole != 0) {
        std::string parola(testoParola);
        SenzaVocali(parola);
        if (maiuscole != 0)
            parola = Capitali(parola, maiuscole, op_.lingua);
        AggiungiInRtf(versetto_, parola);
    } else if (op_.paroleInRtf) {
        versetto_ += testoParola;
    } else {
        AggiungiInRtf(versetto_, testoParola);
    }
}

// A word that begins with a digit must not run into a highlight code that ends with one.
bool TBranoInCorso::SeparaDaEvidenzia(std::string_view scritta) const
{
    return !op_.evidenzia.empty() && ECifra(op_.evidenzia.back()) && !scritta.empty() && ECifra(scritta[0]);
}

// A highlighted word of a plain token: in braces behind the highlight's code, in the run as well.
void TBranoInCorso::AccodaEvidenziata(std::string_view parola, const TPunteggiaturaPronta& punteggiatura)
{
    AccodaTesto("{");
    AccodaTesto(op_.evidenzia);
    if (SeparaDaEvidenzia(parola))
        AccodaTesto(" ");
    Accoda(parola, "}", punteggiatura.maiuscole);
    AccodaTesto(punteggiatura.rtf);
}

void TBranoInCorso::AccodaTesto(std::string_view testo)
{
    if (testo.size() > sizeof coda_ - nCoda_) {
        Scarica();
        if (testo.size() > sizeof coda_) {
            versetto_ += testo;
            return;
        }
    }
    std::char_traits<char>::copy(coda_ + nCoda_, testo.data(), testo.size());
    nCoda_ += testo.size();
}

bool TBranoInCorso::TokenComposto(std::string_view parola, const TPunteggiaturaPronta& punteggiatura, bool evidenziata)
{
    Scarica();
    fineCapitolo_ = false;
    const bool scrivi = op_.testo != 3;
    if (punteggiatura.apre) {
        if (scrivi)
            versetto_ += op_.enfasi[3];
        specialiAperte_ = true;
    }
    if (scrivi && evidenziata) {
        versetto_ += '{';
        versetto_ += op_.evidenzia;
        const std::size_t inizio = versetto_.size();
        ParolaSemplice(parola, punteggiatura.maiuscole);
        if (SeparaDaEvidenzia(std::string_view(versetto_).substr(inizio)))
            versetto_.insert(inizio, 1, ' ');
        versetto_ += '}';
    } else if (scrivi) {
        ParolaSemplice(parola, punteggiatura.maiuscole);
    }
    if (punteggiatura.chiude) {
        if (scrivi)
            versetto_ += op_.enfasi[4];
        specialiAperte_ = false;
    }
    if (punteggiatura.fine) {
        FineVersetto(punteggiatura.rtf);
        return true;
    }
    if (scrivi)
        versetto_ += punteggiatura.rtf;
    return false;
}

bool TBranoInCorso::Token(std::string_view testoParola, std::string_view punteggiatura,
                          const std::function<std::string()>& titolo)
{
    Scarica();
    fineCapitolo_ = false;
    const bool evidenziata = op_.Evidenziata(testoParola);
    std::string parola(testoParola);
    std::string p(punteggiatura);
    if (const auto i = p.find(Titolo14); i != std::string::npos) {
        const bool primaDellaParola = p.find(Vuoto5, i + 1) != std::string::npos;
        const std::string testoTitolo = op_.titoliSezioni ? titolo() : std::string();
        if (!testoTitolo.empty()) {
            titolo_ = PreparaTitolo(testoTitolo);
            if (!primaDellaParola)
                titoloDopo_ = true;
            p.erase(i, 1);
        } else if (!primaDellaParola) {
            p[i] = ' ';
        } else {
            p.erase(i, 1);
        }
    }

    std::string scritta = Parola(std::move(parola), p);
    // Escaped only now: the byte after a marker is a letter count, whatever character it is.
    p = TestoInRtf(p);
    for (auto i = p.find(ACapo16); i != std::string::npos; i = p.find(ACapo16, i))
        p.replace(i, 1, op_.aCapoFineRiga ? "\\par " : " ");
    if (evidenziata) {
        scritta = "{" + op_.evidenzia + (SeparaDaEvidenzia(scritta) ? " " : "") + scritta + "}";
    }
    if (op_.testo != 3)
        versetto_ += scritta;
    if (chiudiDopo_) {
        if (op_.testo != 3)
            versetto_ += op_.enfasi[4];
        specialiAperte_ = false;
        chiudiDopo_ = false;
    }
    if (p.find(Fine13) == std::string::npos) {
        if (op_.testo != 3)
            versetto_ += p;
        if (titoloDopo_) {
            versetto_ += titolo_;
            titolo_.clear();
            titoloDopo_ = false;
        }
        return false;
    }
    FineVersetto(std::move(p));
    return true;
}

void TBranoInCorso::FineVersetto(std::string p)
{
    const auto fine = p.find(Fine13);
    fineCapitolo_ = fine + 1 < p.size() && p[fine + 1] == Fine13;
    // What follows the verse end only marks the empty verses after it; the verse index says which
    // verses are empty, so those marks are not needed here.
    p.erase(fine);
    std::erase_if(p, [](char c) { return c == Vuoti11 || c == Vuoto12; });
    const std::size_t punteggiatura = p.size();
    if (titoloDopo_) {
        // A title after the verse's last word (an epistle's closing note) follows its text.
        if (op_.testo != 3)
            p += titolo_;
        else
            versetto_ += titolo_;
        titolo_.clear();
        titoloDopo_ = false;
    }
    if (fineCapitolo_) {
        if (op_.testo != 1 && op_.rifPosto != 3)
            p += "\\par";
        if (op_.rifPosto != 3)
            p += "\\par";
    }
    if (op_.testo != 3) {
        if (const auto i = p.find("\\par "); i < punteggiatura)
            p.insert(i, "\\nuovopar");
        versetto_ += p;
    }
    if (specialiAperte_) {
        if (op_.testo != 3) {
            versetto_ += op_.enfasi[4];
            if (!FinisceCon(versetto_, "\\par "))
                versetto_ += ' ';
        }
        specialiAperte_ = false;
    }
}

void TBranoInCorso::Vuoto(const TRiferimentoVersetto& rif)
{
    Scarica();
    versetto_ = "...";
    if (specialiAperte_) {
        if (op_.testo != 3)
            versetto_ += op_.enfasi[4] + " ";
        specialiAperte_ = false;
    }
    ScriviVersetto(rif);
}

void TBranoInCorso::ScriviVersetto(const TRiferimentoVersetto& rif)
{
    Scarica();
    // A verse that ends its own line (every line of a psalm does) leaves no empty line after it.
    if (op_.testo == 1 && !FinisceCon(versetto_, "\\par "))
        versetto_ += "\\par ";
    if (op_.testo == 2)
        versetto_ += ' ';

    const bool soloNumero = !rif.primoDelBrano && op_.rifFormato == 2 && op_.note != 2 && rif.versetto != 1;
    const std::string numero = soloNumero ? std::to_string(rif.versetto) : std::string();
    const std::string_view testo = soloNumero ? std::string_view(numero) : std::string_view(rif.testo);
    // The Hebrew font's size, written only in Hebrew.
    const std::string n = op_.lingua == LinguaEbraico ? std::to_string(2 * op_.fontDimensione + 12) : std::string();
    // Written from its front to its end in the writer's own string: there is one for every verse.
    std::string& r = riferimento_;
    r.clear();
    if (!testo.empty()) {
        switch (op_.lingua) {
        case LinguaGreco:
        case LinguaMongolo:
        case LinguaRomeno:
            r += "\\f2 ";
            break;
        case LinguaEbraico:
            r.append("\\f2\\fs").append(n) += ' ';
            break;
        default:
            break;
        }
        r += op_.enfasi[5];
        if (op_.collegamenti)
            r += "\\ul1\\cf1 ";
        if (rif.conNota)
            r += "\\ul1\\cf2 ";
        r += testo;
        if (rif.conNota)
            r += "\\cf0\\ul0 ";
        if (op_.collegamenti)
            r += "\\cf0\\ul0 ";
        r += op_.enfasi[6];
        switch (op_.lingua) {
        case LinguaGreco:
            r += "\\f3 ";
            break;
        case LinguaMongolo:
            r += "\\f4 ";
            break;
        case LinguaEbraico:
            r.append("\\f5\\fs").append(n) += ' ';
            break;
        case LinguaRomeno:
            r += "\\f6 ";
            break;
        default:
            break;
        }
    }

    if (aCapoIniziale_ && !uscita_.empty() &&
        !FinisceCon(std::string_view(uscita_).substr(0, uscita_.find_last_not_of(' ') + 1), "\\par"))
        uscita_ += "\\par ";
    // At the top of the passage no line is ended, but the mark stays for the export to read.
    if (aCapoIniziale_ && uscita_.empty())
        uscita_ += "\\nuovopar ";
    aCapoIniziale_ = false;
    if (!titolo_.empty()) {
        if (FinisceCon(uscita_, "\\par\\par"))
            uscita_.erase(uscita_.size() - 4);
        if (FinisceCon(uscita_, "\\par\\par "))
            uscita_.erase(uscita_.size() - 5);
        if (FinisceCon(uscita_, "\\par  "))
            uscita_.pop_back();
        uscita_ += titolo_;
        titolo_.clear();
    }

    if (op_.rifPosto == 3) {
        if (versetto_.empty()) {
            if (!FinisceCon(uscita_, " "))
                uscita_ += ' ';
            uscita_ += r;
            if (!FinisceCon(r, "\\par "))
                uscita_ += ' ';
        } else {
            if (uscita_.empty() && op_.lingua == LinguaEbraico)
                uscita_ = "\\f5\\fs" + n;
            uscita_ += versetto_;
            if (op_.testo == 1 && FinisceCon(uscita_, "\\par "))
                uscita_.erase(uscita_.size() - 5);
            if (!r.empty()) {
                if (!FinisceCon(uscita_, " "))
                    uscita_ += ' ';
                if (op_.lingua == LinguaEbraico)
                    uscita_ += "\\f2\\fs" + n + " - ";
                else if (op_.lingua == LinguaGreco || op_.lingua == LinguaMongolo || op_.lingua == LinguaRomeno)
                    uscita_ += "\\f2 - ";
                else
                    uscita_ += "- ";
                uscita_ += r;
                if (!FinisceCon(r, "\\par "))
                    uscita_ += ' ';
            }
            if (op_.testo == 1)
                uscita_ += "\\par ";
            else if (!FinisceCon(uscita_, " "))
                uscita_ += ' ';
        }
    } else {
        const bool dueSpazi = FinisceCon(uscita_, "  ");
        if (dueSpazi && !(!r.empty() && r[0] == '\\' && uscita_.size() >= 3 && ECifra(uscita_[uscita_.size() - 3])))
            uscita_.pop_back();
        if (op_.rifPosto == 2 && !FinisceCon(uscita_, "\\par") && !FinisceCon(uscita_, "\\par "))
            uscita_ += "\\par ";
        uscita_ += r;
        if (!r.empty())
            uscita_ += op_.rifPosto == 1 ? " " : "\\par ";
        uscita_ += versetto_;
    }
    versetto_.clear();
}

std::string TBranoInCorso::Finisci(bool mantieniFineParagrafo)
{
    std::string s;
    Finisci(mantieniFineParagrafo, s);
    return s;
}

// What is cut from the front is only skipped, and the fragment is copied once, behind its start.
void TBranoInCorso::Finisci(bool mantieniFineParagrafo, std::string& uscita)
{
    std::string& s = uscita_;
    // The text is s from `da` on; what comes before it is blanks or cut "\\par"s.
    std::size_t da = 0;
    auto trim = [&] {
        while (s.size() > da && s.back() == ' ')
            s.pop_back();
        while (da < s.size() && s[da] == ' ')
            ++da;
    };
    trim();
    if (!mantieniFineParagrafo) {
        for (bool cambiato = true; cambiato;) {
            cambiato = false;
            while (s.size() - da >= 4 && FinisceCon(s, "\\par")) {
                s.erase(s.size() - 4);
                cambiato = true;
            }
            while (s.size() - da >= 8 && FinisceCon(s, "\\par \\i0")) {
                s.erase(s.size() - 8, 5);
                cambiato = true;
            }
        }
        trim();
    }
    while (s.size() - da > 3 && s.compare(da, 4, "\\par") == 0)
        da += 4;
    if (ParPoiComando(std::string_view(s).substr(da))) {
        s.erase(0, da);
        da = 0;
        SostituisciTutti(s, "\\par \\i0  ", "\\par \\i0 ");
        SostituisciTutti(s, "\\par \\par \\par", "\\par \\par");
    }
    trim();
    uscita += op_.lingua == LinguaGreco ? "\\pard\\plain\\f3 " : "\\pard\\plain\\f2 ";
    uscita.append(s, da);

    // Ready for the next passage, with the room of this one.
    s.clear();
    versetto_.clear();
    titolo_.clear();
    nCoda_ = 0;
    specialiAperte_ = chiudiDopo_ = titoloDopo_ = fineCapitolo_ = aCapoIniziale_ = false;
}
