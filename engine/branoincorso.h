#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Text from data or from the user as RTF text: backslashes and braces escaped.
std::string TestoInRtf(std::string_view testo);

// The output options one passage is written with, taken from the engine's TFormato and its
// emphasis codes when the rendering starts.
struct TOpzioniBrano {
    int testo = 1;       // 1 a verse a line, 2 running paragraphs, 3 references only
    int rifFormato = 1;  // 1 full, 2 abbreviated, 3 none
    int rifPosto = 1;    // 1 before the text, 2 on the line above, 3 after it
    int note = 1;        // 2: a verse with a note has its reference marked
    bool titoliSezioni = true;
    bool aCapoFineRiga = true;
    bool ebraicoVocali = true;
    int lingua = 0;  // the translation's language code
    int fontDimensione = 10;
    std::string enfasi[7];      // 1/2 on/off of searched words, 3/4 of special words, 5/6 of references
    std::string evidenzia;      // code of the highlighted words, no final blank
    bool collegamenti = false;  // references link to their context
    bool paroleInRtf = false;   // no word of the translation holds a character RTF escapes
    // The translation's word list, where the words written come from: a word inside it is copied
    // in one block that may read on past the word, never past the list.
    std::string_view elencoParole;

    // The highlighted words, sorted by platform::compareNoCase1252; null or empty for none.
    void EvidenziaParole(const std::vector<std::string>* parole);
    const std::vector<std::string>* Parole() const { return parole_; }
    // Whether `parola` is one of the highlighted words, case aside. Most words of a text are told
    // apart by their length or first letter alone, without a search of the list.
    bool Evidenziata(std::string_view parola) const
    {
        if (!parole_ || !lunghezze_.test(std::min(parola.size(), lunghezze_.size() - 1)))
            return false;
        if (!parola.empty() && !iniziali_.test(static_cast<unsigned char>(parola[0])))
            return false;
        return NellElenco(parola);
    }

private:
    bool NellElenco(std::string_view parola) const;

    const std::vector<std::string>* parole_ = nullptr;
    std::bitset<256> iniziali_;  // the bytes a highlighted word can start with, in either case
    std::bitset<64> lunghezze_;  // the lengths of the highlighted words; the last bit for any longer
};

// A punctuation string made ready once per translation. Most strings are a case code, the start
// and end of special words around a single word, plain punctuation and the verse's end marks;
// those are `semplice` and written without a second look.
struct TPunteggiaturaPronta {
    bool semplice = false;
    char maiuscole = 0;   // the case code, 0 for none
    bool apre = false;    // "$": special words start with this word
    bool chiude = false;  // "%": they end after it
    bool fine = false;    // the verse ends here
    bool liscia = false;  // `semplice`, and no special words start or end at the word, no verse end
    std::string rtf;      // the rest as RTF text
};
TPunteggiaturaPronta PreparaPunteggiatura(std::string_view punteggiatura);

// The reference of one verse as ScriviVersetto writes it.
struct TRiferimentoVersetto {
    std::string testo;  // the formatted reference; "x" for a book the translation lacks
    int versetto = 0;
    bool primoDelBrano = false;
    bool conNota = false;  // the current note collection holds a note for it
};

// One passage being written: the tokens of its verses go in one by one, each finished verse is
// laid out with its reference, and the finished output comes out as an RTF fragment.
class TBranoInCorso {
public:
    explicit TBranoInCorso(const TOpzioniBrano& opzioni);

    // One token: the word as stored and its punctuation string with its markers. `titolo` gives the
    // current verse's section title (raw text; "" when none). True when the token ends the verse.
    bool Token(std::string_view parola, std::string_view punteggiatura, const std::function<std::string()>& titolo);
    // A token whose punctuation is `semplice`: what Token does with it, without looking at the
    // punctuation again; `evidenziata` tells whether the word is highlighted. True when the token
    // ends the verse.
    bool TokenSemplice(std::string_view parola, const TPunteggiaturaPronta& punteggiatura, bool evidenziata)
    {
        if (!punteggiatura.liscia || !paroleComeStanno_ || (punteggiatura.maiuscole != 0 && !maiuscoleSulPosto_))
            return TokenComposto(parola, punteggiatura, evidenziata);
        fineCapitolo_ = false;
        if (evidenziata)
            AccodaEvidenziata(parola, punteggiatura);
        else
            Accoda(parola, punteggiatura.rtf, punteggiatura.maiuscole);
        return false;
    }
    // True after the token that ended a verse when that verse also ended its chapter.
    bool FineCapitolo() const { return fineCapitolo_; }
    // A verse without text: "..." under its own reference.
    void Vuoto(const TRiferimentoVersetto& rif);
    // Lays the finished verse out under its reference.
    void ScriviVersetto(const TRiferimentoVersetto& rif);
    // The passage written so far, its verses laid out; the last few bytes may still change.
    std::string_view Scritto() const { return uscita_; }
    // The passage's RTF fragment.
    std::string Finisci(bool mantieniFineParagrafo);
    // The same appended to `uscita`; the writer then starts over for another passage.
    void Finisci(bool mantieniFineParagrafo, std::string& uscita);

    // The letters kept of a Hebrew word (and transliterated Hebrew) without vowel points.
    static std::string EbraicoSenzaVocali(const std::string& parola);
    static std::string TraslitteratoSenzaVocali(const std::string& parola);

private:
    bool TokenComposto(std::string_view parola, const TPunteggiaturaPronta& punteggiatura, bool evidenziata);
    // Most tokens of a text: the word as it stands (or with its capitals) and the text after it, in
    // one write to the run of such tokens that the verse takes over in one piece.
    void Accoda(std::string_view parola, std::string_view dopo, char maiuscole)
    {
        const std::size_t n = parola.size() + dopo.size();
        if (n + Blocco > sizeof coda_ - nCoda_) {
            Scarica();
            if (n + Blocco > sizeof coda_) {
                const std::size_t inizio = versetto_.size();
                versetto_ += parola;
                if (maiuscole != 0)
                    MaiuscoleQui(versetto_.data() + inizio, parola.size(), maiuscole);
                versetto_ += dopo;
                return;
            }
        }
        char* d = coda_ + nCoda_;
        // A whole block, not a copy of the word's own length: no call and no branch on the length.
        if (parola.size() <= Blocco && InBlocco(parola))
            std::memcpy(d, parola.data(), Blocco);
        else
            std::char_traits<char>::copy(d, parola.data(), parola.size());
        if (maiuscole != 0)
            MaiuscoleQui(d, parola.size(), maiuscole);
        d += parola.size();
        if (dopo.size() == 1)
            *d = dopo[0];
        else
            std::char_traits<char>::copy(d, dopo.data(), dopo.size());
        nCoda_ += n;
    }
    void AccodaEvidenziata(std::string_view parola, const TPunteggiaturaPronta& punteggiatura);
    bool SeparaDaEvidenzia(std::string_view scritta) const;
    // Text, of any size, into the run.
    void AccodaTesto(std::string_view testo);
    // Whether the word lies in the word list with a block's bytes of the list from its start.
    bool InBlocco(std::string_view parola) const
    {
        const std::string_view elenco = op_.elencoParole;
        const auto da =
            reinterpret_cast<std::uintptr_t>(parola.data()) - reinterpret_cast<std::uintptr_t>(elenco.data());
        return elenco.size() >= Blocco && da <= elenco.size() - Blocco;
    }
    // The run of plain tokens moved into the verse, before anything else reads or writes it.
    void Scarica()
    {
        versetto_.append(coda_, nCoda_);
        nCoda_ = 0;
    }
    void MaiuscoleQui(char* parola, std::size_t n, char maiuscole) const;
    void ParolaSemplice(std::string_view parola, char maiuscole);
    std::string PreparaTitolo(std::string titolo) const;
    bool TogliVocali() const;
    void SenzaVocali(std::string& parola) const;
    std::string Parola(std::string parola, std::string& p);
    void FineVersetto(std::string p);

    const TOpzioniBrano& op_;
    const bool paroleComeStanno_;   // a word is written as it stands: no escapes, no vowels taken out
    const bool maiuscoleSulPosto_;  // and its capitals are written over its own letters
    static constexpr std::size_t Blocco = 16;
    char coda_[512];  // the run's bytes in its first nCoda_ characters
    std::size_t nCoda_ = 0;
    std::string versetto_;
    std::string riferimento_;  // the verse's reference as written
    std::string uscita_;
    std::string titolo_;
    bool specialiAperte_ = false;
    bool chiudiDopo_ = false;
    bool titoloDopo_ = false;
    bool fineCapitolo_ = false;
    bool aCapoIniziale_ = false;  // the verse begins on a new line (a paragraph before its first word)
};
