/*
 * Runs word searches over the current translation and turns the hits into either a verse list or
 * an RTF document. RicercaEsegui checks the scope and the expression, then ValutaEspressione
 * evaluates it through IndiceTraduzione, which reads word positions (PostiVocaro) and verse tokens
 * (ParoleDelVersetto) from the translation's data. The hits are left as absolute verse numbers in
 * the translation's ScortaRicerca, and CodiciDeiColpi turns them into 3-byte codes. The document
 * path then adds a heading, the rendered verses and, when notes are shown, their notes. An online
 * translation skips all of this and asks the server.
 */
#include <algorithm>

#include "engine/branoincorso.h"
#include "engine/documentortf.h"
#include "engine/espressione.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "engine/testoversetti.h"
#include "engine/traduzione.h"
#include "engine/valutazione.h"
#include "platform/text/case1252.h"

namespace {

// The lexicon of the current translation as the expression check asks for it.
class LessicoTesto : public TLessicoEspressione {
public:
    explicit LessicoTesto(TTesto& testo) : testo_(testo) { }
    std::string NormalizzaVoce(const std::string& voce) override { return testo_.NormalizzaVoce(voce); }
    int nParole() override { return testo_.nParole(); }
    // Without a loaded translation no word has a form, so an empty view is returned instead of
    // failing.
    std::string_view Vocaro(int n) override
    {
        const TcTraduzione* t = testo_.Traduzione();
        return t ? t->Vocaro(n) : std::string_view();
    }
    int ConfrontaVoci(const std::string& a, const std::string& b) override { return testo_.ConfrontaVoci(a, b); }
    std::string RadiceDiVocaro(const std::string& parola) override { return testo_.RadiceDiVocaro(parola); }
    std::string ParoleDiRadice(const std::string& radice) override { return testo_.ParoleDiRadice(radice); }

private:
    TTesto& testo_;
};

class IndiceTraduzione : public TIndiceRicerca {
public:
    IndiceTraduzione(TTesto& testo, TcTraduzione& traduzione)
        : testo_(testo), traduzione_(traduzione), versetti_(traduzione)
    {
    }
    // The number comes from the translation's TerminiCercati, which is handed the text's own
    // lookup to use for the term.
    int TrovaVocaro(const std::string& termine) override
    {
        return traduzione_.TerminiCercati.Numero(
            termine, [this](std::string_view t) { return testo_.TrovaVocaro(std::string(t)); });
    }
    void Posti(int parola, std::vector<int>& posti) override { traduzione_.PostiVocaro(parola, posti); }
    void ParoleDelVersetto(int versetto, std::vector<int>& parole) override
    {
        traduzione_.ParoleDelVersetto(versetto, parole);
    }
    // Raw verse bytes are offered only when the translation stores fixed 3-byte tokens; otherwise
    // the evaluator gets an empty view and must use ParoleDelVersetto.
    std::string_view TokenTreByte(int versetto) override
    {
        return traduzione_.TokenATreByte ? versetti_.Versetto(versetto) : std::string_view{};
    }

private:
    TTesto& testo_;
    TcTraduzione& traduzione_;
    TTestoVersetti versetti_;
};

// Each full 6-byte passage becomes a pair of absolute verse numbers, first and last; trailing
// bytes short of a passage are ignored (14 bytes give two intervals).
std::vector<TIntervallo> IntervalliDeiBrani(const TcTraduzione& t, const ElencoBrani& brani)
{
    std::vector<TIntervallo> intervalli;
    for (std::size_t i = 0; i + 6 <= brani.size(); i += 6)
        intervalli.push_back({t.VersettoAssoluto(brani.substr(i, 3)), t.VersettoAssoluto(brani.substr(i + 3, 3))});
    return intervalli;
}

// The codes of the hits, each once or (as one-verse passages) twice. The hits ascend, so one walk
// over the chapter and book tables finds them all, as TrovaVersetto finds each one.
std::string CodiciDeiColpi(const TcTraduzione& t, const std::vector<int>& colpi, bool doppi)
{
    std::string codici;
    const int ultimo = t.nVersettiTotali();
    if (ultimo < 1)
        return codici;
    // Sized once and written in place: tens of thousands of hits for a common word.
    codici.resize(colpi.size() * (doppi ? 6 : 3));
    char* scritto = codici.data();
    std::size_t k = 1, b = 1;
    int precedente = 0;
    for (int n : colpi) {
        // Clamping keeps every number inside the tables, so both walks below stop. A number lower
        // than the previous one restarts the walk from the first chapter and book.
        n = std::clamp(n, 1, ultimo);
        if (n < precedente)
            k = b = 1;
        precedente = n;
        // k ends at the absolute chapter whose cumulative verse count first reaches n. For
        // example, with BaseVersetti[1] = 31 and n = 33, k becomes 2 and the verse byte is 33 - 31
        // = 2.
        while (t.BaseVersetti[k] < n)
            ++k;
        // b is found the same way from the chapter tables, and the chapter byte is k minus the
        // chapters before book b.
        while (t.BaseCapitoli[b] < static_cast<int>(k))
            ++b;
        const char codice[3] = {static_cast<char>(b), static_cast<char>(static_cast<int>(k) - t.BaseCapitoli[b - 1]),
                                static_cast<char>(n - t.BaseVersetti[k - 1])};
        for (int volta = doppi ? 2 : 1; volta > 0; --volta, scritto += 3)
            std::copy(codice, codice + 3, scritto);
    }
    return codici;
}

// RTF switches for the style of searched words; an empty result later clears the searched-word
// list, so no word is highlighted.
std::string CodiciRicercate(const TStile& stile)
{
    std::string codici;
    if (stile.Grassetto)
        codici += "\\b1";
    if (stile.Corsivo)
        codici += "\\i1";
    if (stile.Sottolineato)
        codici += "\\ul1";
    return codici;
}

// The heading of a result: the expression as typed, the range and the number of hits.
std::string Intestazione(TTesto& testo, const std::string& espressione, const ElencoBrani& brani, std::size_t contati)
{
    const TFormato& f = testo.Formato;
    std::string titolo = TestoInRtf(espressione);
    // The script's font stands inside the quotes, which stay the text font's: the search dialog
    // rewrites the heading by its landmark '";'.
    switch (testo.VersioneLingua()) {
    case LinguaGreco:
        titolo = "\\f3 " + titolo + "\\f2";
        break;
    case LinguaMongolo:
        titolo = "\\f4 " + titolo + "\\f2";
        break;
    case LinguaEbraico:
        // RTF sizes are in half-points: a font size of 10 gives \fs32, which makes Hebrew larger
        // than the surrounding text.
        titolo = "{\\f5\\fs" + std::to_string(2 * f.FontDimensione() + 12) + " " + titolo + "}\\f2";
        break;
    case LinguaRomeno:
        titolo = "\\f6 " + titolo + "\\f2";
        break;
    default:
        break;
    }
    titolo = "\"" + titolo + "\"";
    std::string intervallo = TestoInRtf(testo.FormattaRiferimento(brani, 1, TRTFStream::LimiteEditor));
    if (testo.GetLingua() == 4 && !intervallo.empty())
        intervallo = "\\f6 " + intervallo + "\\f2 ";
    titolo += "; " + intervallo + "; " + std::to_string(contati);
    // A heading that stands alone, because there are no hits or neither references nor text are
    // shown, ends with a full stop; otherwise a colon introduces the verses.
    const bool soloTitolo = f.Testo() == qrlTestoNessuno && f.RifFormato() == qrlRifFormatoNessuno;
    if (contati < 1 || soloTitolo)
        titolo += ".";
    else if (!titolo.ends_with(":"))
        titolo += ":";
    return titolo + "\\par ";
}

}  // namespace

bool TTesto::ELetteraLingua(unsigned char c) const
{
    return ::ELetteraLingua(VersioneLingua(), c);
}

std::string TTesto::TermineDa(const std::string& testo, std::size_t posizione) const
{
    return ::TermineDa(VersioneLingua(), testo, posizione);
}

EsitoRicerca TTesto::ControllaEspressione(std::string& espressione)
{
    LessicoTesto lessico(*this);
    return ::ControllaEspressione(espressione, VersioneLingua(), lessico);
}

void TcTraduzione::PostiVocaro(int n, std::vector<int>& posti)
{
    // Word n's positions are the entries between the running counts up to n-1 and up to n, 2 bytes
    // each. With counts 10 and 13, bytes 20 to 25 hold three positions. They are appended to what
    // posti already holds.
    const int primo = nVolteFinoA(n - 1);
    const int ultimo = nVolteFinoA(n);
    if (n < 1 || ultimo <= primo)
        return;
    const std::string_view byte = Posti.Vista(2ull * primo, 2ull * (ultimo - primo));
    const std::size_t gia = posti.size();
    posti.resize(gia + byte.size() / 2);
    for (std::size_t i = gia; i < posti.size(); ++i)
        posti[i] = static_cast<int>(Dati::Leggi2(byte, 2 * (i - gia)));
}

std::vector<int> TcTraduzione::ParoleDelVersetto(int v)
{
    std::vector<int> parole;
    ParoleDelVersetto(v, parole);
    return parole;
}

void TcTraduzione::ParoleDelVersetto(int v, std::vector<int>& parole)
{
    // QuorelInd holds, per verse, the 3-byte end offset of its tokens in QuorelBin. Verse v spans
    // from the end of v-1 (0 for verse 1) to its own end. An out-of-range v gives 0 to 0 and an
    // empty list.
    const std::uint32_t da = v > 1 && v <= nVersettiTotali() ? QuorelInd.Numero3Da(3ull * (v - 2)) : 0;
    const std::uint32_t a = v >= 1 && v <= nVersettiTotali() ? QuorelInd.Numero3Da(3ull * (v - 1)) : 0;
    if (a < da + 3) {
        parole.clear();
        return;
    }
    const std::string_view byte = QuorelBin.Vista(da, a - da);
    // A token is at least three bytes: the list is sized once and written in place (a list kept
    // from verse to verse is not cleared first, so only its growth is zeroed).
    parole.resize(byte.size() / 3);
    if (TokenATreByte) {
        const auto* b = reinterpret_cast<const unsigned char*>(byte.data());
        for (std::size_t i = 0; i < parole.size(); ++i)
            parole[i] = b[3 * i] * 256 + b[3 * i + 1];
        return;
    }
    std::size_t n = 0;
    Dati::Token token;
    // Variable-length tokens are read one by one, and the list is then cut to the number actually
    // read.
    for (std::size_t pos = 0; Dati::LeggiToken(byte, pos, token);)
        parole[n++] = static_cast<int>(token.parola);
    parole.resize(n);
}

ElencoVersetti TTesto::RicercaVocaro(int n, const ElencoBrani& brani, std::size_t limite)
{
    TcTraduzione* t = Traduzione();
    if (!t)
        return {};
    std::vector<int> posti;
    t->PostiVocaro(n, posti);
    ElencoVersetti risultato;
    // Each hit adds 3 bytes. The limit is checked before a run is written, so an oversized result
    // throws before growing.
    auto aggiungi = [&](auto da, auto a) {
        if (risultato.size() + 3 * static_cast<std::size_t>(a - da) > limite)
            throw ERisorseEsaurite();
        for (auto i = da; i != a; ++i)
            risultato += t->TrovaVersetto(*i);
    };
    // With no passages every position counts. Otherwise each interval is cut out of posti by
    // binary search, which needs the positions in ascending order.
    if (brani.empty())
        aggiungi(posti.begin(), posti.end());
    for (const TIntervallo& brano : IntervalliDeiBrani(*t, brani)) {
        const auto da = std::lower_bound(posti.begin(), posti.end(), brano.primo);
        aggiungi(da, std::upper_bound(da, posti.end(), brano.ultimo));
    }
    return risultato;
}

std::string TTesto::Ricerca(const std::string& espressione, const std::string& ambito,
                            const FunzioneProgresso& progresso, EsitoRicerca& stato)
{
    std::string risultato;
    RicercaEsegui(espressione, ambito, risultato, progresso, false, stato);
    return risultato;
}

ElencoVersetti TTesto::RicercaElenco(const std::string& espressione, const std::string& ambito,
                                     const FunzioneProgresso& progresso, EsitoRicerca& stato)
{
    ElencoVersetti risultato;
    RicercaEsegui(espressione, ambito, risultato, progresso, true, stato);
    return risultato;
}

void TTesto::RicercaEsegui(const std::string& espressione, const std::string& ambito, std::string& risultato,
                           const FunzioneProgresso& progresso, bool soloElenco, EsitoRicerca& stato)
{
    // The state and the outputs are reset first, so every early return leaves an empty result. A
    // missing translation returns with no error.
    stato = RicercaErrore::Nessuno;
    risultato.clear();
    versettiElencati_ = 0;
    // The server searches an online translation: no list of verses, no check of the expression.
    if (VersioneOnline()) {
        if (!soloElenco)
            risultato = EntroLimiteByte(Online.Ricerca(Nomi[-Attuale], espressione, ConverteRiferimento(ambito),
                                                       Formato.GetFontNome(), Formato.FontDimensione()));
        return;
    }
    TcTraduzione* t = Traduzione();
    if (!t)
        return;
    ElencoBrani brani;
    if (!ambito.empty()) {
        brani = ConverteRiferimento(ambito);
        if (brani.empty()) {
            stato = RicercaErrore::Riferimento;
            return;
        }
    }
    // The check may rewrite the expression, so it works on a copy; the heading later shows the
    // expression as typed.
    std::string normale = espressione;
    stato = ControllaEspressione(normale);
    if (!stato.ok())
        return;

    // The progress callback is asked once before evaluating; a low byte of 0 means stop. In that
    // case no evaluation runs, colpi stays empty and only the heading is produced.
    const bool fermata = progresso && (progresso(1) & 0xFF) == 0;
    std::vector<std::string> cercate;
    // The hit list lives in the translation's ScortaRicerca and is reused from search to search,
    // so it is cleared here.
    std::vector<int>& colpi = t->ScortaRicerca.colpi;
    colpi.clear();
    std::size_t contati = 0;
    if (!fermata) {
        IndiceTraduzione indice(*this, *t);
        t->ScortaRicerca.unaVolta = !Formato.MultipleVolte();
        ValutaEspressione(normale, VersioneLingua(), IntervalliDeiBrani(*t, brani), indice, t->ScortaRicerca, cercate,
                          stato);
        if (!stato.ok())
            return;
        contati = t->ScortaRicerca.contati;
    }
    versettiElencati_ = colpi.size();

    // For the document each hit is doubled into a one-verse passage, the form BranoRTF reads; the
    // plain list keeps 3 bytes per verse.
    ElencoBrani colpiBrani = CodiciDeiColpi(*t, colpi, !soloElenco);
    if (soloElenco) {
        risultato = std::move(colpiBrani);
        return;
    }

    // The document is put together as RTF text and wrapped once: a result of thousands of verses
    // is not read back into a document model along the way.
    std::string corpo;
    if (Formato.NomeAzione())
        corpo = Intestazione(*this, espressione, brani, contati) + "\\par \\par ";
    const std::string codici = CodiciRicercate(Formato.ParoleRicercate);
    if (codici.empty())
        cercate.clear();
    // Searched words are sorted case-insensitively in Windows-1252 order before rendering.
    std::stable_sort(cercate.begin(), cercate.end(), platform::LessNoCase1252());
    bool fermataBrano = fermata;
    FunzioneProgresso progressoBrano;
    // The wrapper passes progress through and records whether the caller asked to stop during
    // rendering, which later skips the notes.
    if (progresso)
        progressoBrano = [&](int percento) {
            const int seguita = progresso(percento);
            fermataBrano = (seguita & 0xFF) == 0;
            return seguita;
        };
    // Verses are rendered only when evaluation ran and the format shows either references or text.
    if (!fermata && !(Formato.RifFormato() == qrlRifFormatoNessuno && Formato.Testo() == qrlTestoNessuno)) {
        StileEnfasi();
        std::string colpiRtf = t->BranoRTF(colpiBrani, false, codici, &cercate, progressoBrano);
        // Megabytes for a common word: taken over rather than copied when there is no heading.
        if (corpo.empty())
            corpo = std::move(colpiRtf);
        else
            corpo += colpiRtf;
    }
    risultato = EntroLimiteByte(DocumentoRtf(corpo, Formato.GetFontNome(), Formato.FontDimensione()));
    // Notes follow only a completed rendering with notes shown. They come after two empty lines,
    // and the size limit is applied again to the longer document.
    if (fermataBrano || Formato.Note() != qrlNoteMostrate)
        return;
    TRTFStream stream;
    stream.SetTesto(risultato);
    stream.AggiungiRiga("");
    stream.AggiungiRiga("");
    if (const std::string note = NoteDiBrani(colpiBrani); !note.empty())
        stream.Aggiungi(note);
    risultato = EntroLimiteByte(stream.GetTesto());
}
