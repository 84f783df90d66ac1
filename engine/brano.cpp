#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/branoincorso.h"
#include "engine/documentortf.h"
#include "engine/fontenote.h"
#include "engine/rtfstream.h"
#include "engine/testo.h"
#include "engine/testoversetti.h"
#include "engine/traduzione.h"
#include "platform/rtf/rtftextcount.h"

namespace {

constexpr int LinguaLibriRomena = 4;

void Codici(const TStile& stile, std::string& on, std::string& off)
{
    on.clear();
    off.clear();
    if (stile.Grassetto) {
        on += "\\b1";
        off.insert(0, "\\b0");
    }
    if (stile.Corsivo) {
        on += "\\i1";
        off.insert(0, "\\i0");
    }
    if (stile.Sottolineato) {
        on += "\\ul1";
        off.insert(0, "\\ul0");
    }
}

// The note key of a verse: program book in 2 digits, chapter in 3, verse in 3.
std::string ChiaveNota(int libro, int capitolo, int versetto)
{
    char chiave[16];
    std::snprintf(chiave, sizeof chiave, "%02d%03d%03d", libro % 100, capitolo % 1000, versetto % 1000);
    return chiave;
}

// A section title runs from its offset in titoli.bin to the next NUL, or to the end of the file.
std::string TitoloVersetto(TcTraduzione& t, int v)
{
    if (!t.Titoli.Aperto())
        return {};
    const std::uint32_t inizio = t.Titoli.Numero3Da(3ull * (v - 1));
    if (inizio == 0)
        return {};
    std::string titolo;
    for (std::uint64_t da = inizio - 1;;) {
        const std::string parte = t.Titoli.LeggiDa(da, 256);
        const auto nul = parte.find('\0');
        titolo += parte.substr(0, nul);
        if (nul != std::string::npos || parte.size() < 256)
            return titolo;
        da += parte.size();
    }
}

TOpzioniBrano OpzioniDi(const TTesto& testo, int lingua, const std::string& codice,
                        const std::vector<std::string>* parole)
{
    const TFormato& f = testo.Formato;
    TOpzioniBrano op;
    op.testo = f.Testo();
    op.rifFormato = f.RifFormato();
    op.rifPosto = f.RifPosto();
    op.note = f.Note();
    op.titoliSezioni = f.TitoliSezioni() != 0;
    op.aCapoFineRiga = f.ACapoFineRiga() != 0;
    op.ebraicoVocali = f.EbraicoVocali() != 0;
    op.lingua = lingua;
    op.fontDimensione = f.FontDimensione();
    for (int i = 1; i <= 6; ++i)
        op.enfasi[i] = testo.CodiciEnfasi[i];
    op.evidenzia = codice;
    op.EvidenziaParole(parole);
    op.collegamenti = f.Contesto() && op.Parole();
    return op;
}

// Whether each word of the translation is highlighted, told once for a rendering: a common word
// comes back in every verse.
class TEvidenziate {
public:
    TEvidenziate(const TOpzioniBrano& op, int nParole)
        : op_(op), note_(op.Parole() ? static_cast<std::size_t>(nParole) + 1 : 0, 0)
    {
    }
    bool Di(std::uint32_t numero, std::string_view parola)
    {
        if (numero >= note_.size())
            return op_.Evidenziata(parola);
        signed char& nota = note_[numero];
        if (nota == 0)
            nota = op_.Evidenziata(parola) ? 1 : -1;
        return nota > 0;
    }

private:
    const TOpzioniBrano& op_;
    std::vector<signed char> note_;  // 0 not yet told
};

// Stops a rendering as soon as its text passes what one editor window holds
// (TRTFStream::LimiteEditor), or its RTF the bytes its caller takes (TTesto::LimiteByte), long
// before the whole of it is built: a list that names the Bible a thousand times would take
// gigabytes and seconds, and no window or caller could take the result. A character takes at least
// a byte of RTF, so the characters are counted only once the bytes written pass the window's
// limit: a result within it is not read a second time.
class TMisuraBrano {
public:
    explicit TMisuraBrano(std::size_t limiteByte) : limiteByte_(limiteByte) { }
    // After each verse: the passage being written, behind the passages before it in `uscita`.
    void DopoVersetto(const TBranoInCorso& brano, std::string_view uscita)
    {
        const std::string_view scritto = brano.Scritto();
        if (!DaContare(uscita.size() + scritto.size()))
            return;
        Finiti(uscita);
        const std::size_t fermi = scritto.size() > kCodaModificabile ? scritto.size() - kCodaModificabile : 0;
        if (fermi > lettiBrano_) {
            brano_.add(scritto.substr(lettiBrano_, fermi - lettiBrano_));
            lettiBrano_ = fermi;
        }
        Controlla(finiti_.count() + brano_.count());
    }
    // After each passage: its fragment is now at the end of `uscita`.
    void DopoBrano(std::string_view uscita)
    {
        brano_ = {};
        lettiBrano_ = 0;
        if (!DaContare(uscita.size()))
            return;
        Finiti(uscita);
        Controlla(finiti_.count());
    }

private:
    // The bytes at the end of a passage that laying out the next verse or closing the passage
    // may still take back.
    static constexpr std::size_t kCodaModificabile = 16;

    // Throws past the bytes allowed; true when the characters may pass the window's limit.
    bool DaContare(std::size_t byte) const
    {
        if (byte > limiteByte_)
            throw ERisorseEsaurite();
        return byte > TRTFStream::LimiteEditor;
    }
    void Finiti(std::string_view uscita)
    {
        finiti_.add(uscita.substr(lettiUscita_));
        lettiUscita_ = uscita.size();
    }
    static void Controlla(std::size_t caratteri)
    {
        if (caratteri > TRTFStream::LimiteEditor)
            throw ERisorseEsaurite();
    }

    std::size_t limiteByte_;
    platform::RtfTextCount finiti_;
    std::size_t lettiUscita_ = 0;
    platform::RtfTextCount brano_;
    std::size_t lettiBrano_ = 0;
};

// One passage, verse by verse as the chapter and verse tables number them: an empty verse, one at
// a chapter's end or start, or a chapter without verses never shifts the references that follow.
// Its fragment goes behind `uscita`.
void UnBrano(TcTraduzione& t, int da, int a, const TTestoVersetti& versetti, const TOpzioniBrano& op,
             TEvidenziate& evidenziate, TBranoInCorso& brano, TMisuraBrano& misura, bool mantieni, std::string& uscita)
{
    const TTesto& testo = *t.Testo;
    const bool note = testo.Nota && op.note == 2 && !testo.CollezioneNote.empty();
    int v = da;
    const std::function<std::string()> titolo = [&] { return TitoloVersetto(t, v); };
    for (; v <= a; ++v) {
        const RifCodificato cur = t.TrovaVersetto(v);
        const int b = LibroDiRif(cur), c = CapitoloDiRif(cur), n = VersettoDiRif(cur);
        TRiferimentoVersetto rif;
        rif.testo = b <= t.nLibri && t.nCapitoli(b) > 0 ? t.FormattaBrano(cur, cur, op.rifFormato) : "x";
        rif.versetto = n;
        rif.primoDelBrano = v == da;
        rif.conNota = note && !rif.testo.empty() && b <= t.nLibri &&
            !testo.Nota->Nota(testo.CollezioneNote, ChiaveNota(t.LibroDiPosizione(b), c, n)).empty();
        const std::string_view byte = versetti.Versetto(v);
        if (byte.empty()) {
            brano.Vuoto(rif);
            misura.DopoVersetto(brano, uscita);
            continue;
        }
        // A token cut short at the verse's end is dropped.
        Dati::Token token;
        for (std::size_t pos = 0; Dati::LeggiToken(byte, pos, token);) {
            const std::string_view parola = t.Vocaro(static_cast<int>(token.parola));
            if (token.punteggiatura < t.PunteggiaturePronte.size() &&
                t.PunteggiaturePronte[token.punteggiatura].semplice) {
                const TPunteggiaturaPronta& pronta = t.PunteggiaturePronte[token.punteggiatura];
                if (brano.TokenSemplice(parola, pronta, evidenziate.Di(token.parola, parola)))
                    break;
                continue;
            }
            const std::string_view p = token.punteggiatura < t.Punteggiature.size()
                ? std::string_view(t.Punteggiature[token.punteggiatura])
                : "";
            if (brano.Token(parola, p, titolo))
                break;
        }
        brano.ScriviVersetto(rif);
        misura.DopoVersetto(brano, uscita);
    }
    brano.Finisci(mantieni, uscita);
}

}  // namespace

void TTesto::StileEnfasi()
{
    Codici(Formato.ParoleRicercate, CodiciEnfasi[1], CodiciEnfasi[2]);
    Codici(Formato.ParoleSpeciali, CodiciEnfasi[3], CodiciEnfasi[4]);
    Codici(Formato.Riferimenti, CodiciEnfasi[5], CodiciEnfasi[6]);
    if (Formato.RifApice()) {
        CodiciEnfasi[5] += "\\super";
        CodiciEnfasi[6].insert(0, "\\nosupersub");
    }
    if (GetLingua() == LinguaLibriRomena) {
        CodiciEnfasi[5] += "\\f6";
        CodiciEnfasi[6] += "\\f2";
    }
    for (int i = 1; i <= 6; ++i)
        if (!CodiciEnfasi[i].empty())
            CodiciEnfasi[i] += ' ';
}

std::string TTesto::EntroLimiteByte(std::string documento) const
{
    if (documento.size() > LimiteByte)
        throw ERisorseEsaurite();
    return documento;
}

std::string TTesto::Brano(const std::string& testo, bool mantieniFineParagrafo, const std::string& codice,
                          const std::vector<std::string>* parole, const FunzioneProgresso& progresso)
{
    return BranoDiBrani(ConverteRiferimento(testo), mantieniFineParagrafo, codice, parole, progresso);
}

std::string TTesto::BranoDiBrani(const ElencoBrani& brani, bool mantieniFineParagrafo, const std::string& codice,
                                 const std::vector<std::string>* parole, const FunzioneProgresso& progresso)
{
    StileEnfasi();
    // The server renders an online translation's passages itself, heading and all.
    if (VersioneOnline())
        return EntroLimiteByte(RichiestaOnline(Nomi[-Attuale], brani, ""));
    TcTraduzione* traduzione = Traduzione();
    std::string corpo;
    if (traduzione)
        corpo = traduzione->BranoRTF(brani, mantieniFineParagrafo, codice, parole, progresso);
    std::string titolo;
    if (traduzione && Formato.NomeAzione()) {
        titolo = TestoInRtf(FormattaRiferimento(brani, 1, TRTFStream::LimiteEditor));
        if (GetLingua() == LinguaLibriRomena)
            titolo = "\\f6 " + titolo + "\\f2";
        titolo += "\\par\\par ";
    }
    return EntroLimiteByte(DocumentoRtf(titolo + corpo, Formato.GetFontNome(), Formato.FontDimensione()));
}

std::string TcTraduzione::BranoRTF(const ElencoBrani& brani, bool mantieniFineParagrafo, const std::string& codice,
                                   const std::vector<std::string>* parole, const FunzioneProgresso& progresso)
{
    const TFormato& f = Testo->Formato;
    if (f.RifFormato() == qrlRifFormatoNessuno && f.Testo() == qrlTestoNessuno && !f.TitoliSezioni())
        return {};
    TOpzioniBrano op = OpzioniDi(*Testo, CodiceLingua, codice, parole);
    op.paroleInRtf = ParoleInRtf();
    op.elencoParole = Parole;
    auto primo = [&](std::size_t i) { return VersettoAssoluto(brani.substr(i, 3)); };
    auto ultimo = [&](std::size_t i) { return std::min(VersettoAssoluto(brani.substr(i + 3, 3)), nVersettiTotali()); };
    const TTestoVersetti versetti(*this);
    TEvidenziate evidenziate(op, nParole);
    // One writer for every passage: its room is made once.
    TBranoInCorso brano(op);
    TMisuraBrano misura(Testo->LimiteByte);
    std::string risultato;
    risultato.reserve(brani.size() / 6 * 256);
    for (std::size_t i = 0; i + 6 <= brani.size(); i += 6) {
        if (i > 0)
            risultato += "\\par\\par";
        const int da = LibroDiRif(brani.substr(i, 3)) <= nLibri ? primo(i) : 0;
        const int a = ultimo(i);
        if (da >= 1)
            UnBrano(*this, da, a, versetti, op, evidenziate, brano, misura, mantieniFineParagrafo, risultato);
        else
            brano.Finisci(mantieniFineParagrafo, risultato);
        misura.DopoBrano(risultato);
        if (!progresso)
            continue;
        const int percento =
            static_cast<int>((static_cast<double>(i) + 6) * 100 / static_cast<double>(brani.size()) + 0.49);
        if ((progresso(percento) & 0xFF) == 0)
            break;
    }
    return risultato;
}

std::string TTesto::NoteBrano(const std::string& testo)
{
    return NoteDiBrani(ConverteRiferimento(testo));
}

// Chapters are walked by book position, so a passage across the deuterocanonical books of a
// 73-book translation ends; the notes are asked by program book number.
std::string TTesto::NoteDiBrani(const ElencoBrani& brani)
{
    TcTraduzione* t = Traduzione();
    if (!Nota || !t)
        return {};
    TRTFStream stream;
    for (std::size_t i = 0; i + 6 <= brani.size(); i += 6) {
        const RifCodificato primo = brani.substr(i, 3), ultimo = brani.substr(i + 3, 3);
        const int b1 = LibroDiRif(primo), b2 = std::min(LibroDiRif(ultimo), t->nLibri);
        for (int b = b1; b <= b2; ++b) {
            const int daCapitolo = b == b1 ? CapitoloDiRif(primo) : 1;
            const int aCapitolo = b == LibroDiRif(ultimo) ? CapitoloDiRif(ultimo) : t->nCapitoli(b);
            for (int c = daCapitolo; c <= aCapitolo; ++c) {
                const int daVersetto = b == b1 && c == daCapitolo ? VersettoDiRif(primo) : 1;
                const int aVersetto = b == LibroDiRif(ultimo) && c == aCapitolo ? VersettoDiRif(ultimo) : 255;
                const std::string note =
                    Nota->NoteDiVersetti(CollezioneNote, t->LibroDiPosizione(b), c, daVersetto, aVersetto);
                if (note.empty())
                    continue;
                stream.Aggiungi(note);
                stream.AggiungiRiga("");
            }
        }
    }
    const std::string semplice = stream.SenzaFormato();
    if (semplice.find_first_not_of(" \r\n\t") == std::string::npos)
        return {};
    return stream.GetTesto();
}
