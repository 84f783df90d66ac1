#pragma once

#include "engine/branoincorso.h"
#include "engine/datitraduzione.h"
#include "engine/filedati.h"
#include "engine/funzioneprogresso.h"
#include "engine/rifcodificato.h"
#include "engine/terminicercati.h"
#include "engine/valutazione.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TTesto;

// One translation data folder as the engine holds it: every file read once, in one call, when the
// folder opens, and kept in memory while it is open. The folder is checked whole on those bytes,
// so a damaged folder is never read; the readers still bound every read by the file.
class TcTraduzione {
public:
    // `ok` is true only when the translation is usable; the object exists in every case.
    TcTraduzione(TTesto* testo, const std::filesystem::path& cartella, bool& ok);
    TcTraduzione(const TcTraduzione&) = delete;
    TcTraduzione& operator=(const TcTraduzione&) = delete;

    // Reads the files that stay open, each in one call; false when a needed one is missing.
    bool ApriFile(const std::filesystem::path& cartella);
    // Why the folder could not be opened, after the constructor or ApriFile failed.
    const Dati::MotivoDifetto& Motivo() const { return motivo_; }
    void ChiudiFile();
    bool FileAperti() const { return QuorelBin.Aperto(); }

    // --- Verses and chapters ---
    int nCapitoliTotali() const { return BaseCapitoli.empty() ? 0 : BaseCapitoli.back(); }
    int nVersettiTotali() const { return BaseVersetti.empty() ? 0 : BaseVersetti.back(); }
    // Chapters of book position b; 0 outside the translation.
    int nCapitoli(int b) const;
    // Verses of chapter c of book position b; 0 outside the translation.
    int nVersetti(int b, int c) const;
    int CapitoloAssoluto(const RifCodificato& r) const;
    int VersettoAssoluto(const RifCodificato& r) const;
    // The code of an absolute verse or (verse 1 of) an absolute chapter, clamped to the translation.
    RifCodificato TrovaVersetto(int n) const;
    RifCodificato TrovaCapitolo(int n) const;
    // The program book number of book position p in this translation's order; 0 outside it.
    int LibroDiPosizione(int p) const;

    static int NumeroDiRif(const RifCodificato& r)
    {
        return LibroDiRif(r) * 65536 + CapitoloDiRif(r) * 256 + VersettoDiRif(r);
    }

    // --- References ---
    // One passage as text in form `modo` (1 full name, 2 abbreviation, 3 nothing, 4 no book,
    // 5 first recognised abbreviation) with the engine's reference punctuation.
    std::string FormattaBrano(const RifCodificato& primo, const RifCodificato& ultimo, int modo) const;
    // The book part FormattaBrano writes for book position p, separator included.
    std::string ParteLibro(int p, int modo) const;
    // What FormattaBrano writes between a chapter and its verse, by reference punctuation (see
    // TTesto::TipoRiferimento).
    static std::string_view SeparatoreCapitoloVersetto(int tipo);

    // --- Lexicon ---
    // Word n (flag 1) or root n (flag 0); "" out of range or without roots.
    std::string VocaroORadice(int flag, int n);
    // Word n as it stands in the loaded word list; "" out of range. Inline: the renderer asks it
    // for every token.
    std::string_view Vocaro(int n) const
    {
        if (n < 1 || n > nParole)
            return {};
        const int inizio = FineParole[n - 1];
        const int fine = FineParole[n];
        if (inizio > fine || fine > static_cast<int>(Parole.size()))
            return {};
        return std::string_view(Parole).substr(inizio, fine - inizio);
    }
    int NumeroRadice(int n);
    int NumeroVocaroDiRadice(int i);
    void VociRadice(int r, int& primo, int& ultimo);
    int nVolteFinoA(int n);

    TTesto* Testo;
    int nParole = 0;
    int nRadici = 0;
    int nPunteggiature = 0;
    int nLibri = 0;
    std::uint8_t CodiceLingua = 255;
    // Every token is three bytes, a word and a punctuation number (the check proved it).
    bool TokenATreByte = false;
    std::string Parole;
    // Entry 0 is 0, entry k the end of word k in Parole.
    std::vector<int> FineParole;
    // Entry 0 is "", entry p the p-th punctuation string.
    std::vector<std::string> Punteggiature;
    // The same made ready for the renderer, entry by entry.
    std::vector<TPunteggiaturaPronta> PunteggiaturePronte;
    // Whether no word holds a character RTF escapes, so that words are written as they stand;
    // looked at once, when the first passage is written.
    bool ParoleInRtf();
    FileCaricato Radapar;
    FileCaricato RadiciInd;
    FileCaricato QuorelInd;
    FileCaricato RadiciLst;
    FileCaricato QuorelBin;
    FileCaricato Nvolter;
    FileCaricato Posti;
    FileCaricato Pararad;
    FileCaricato Nvoltep;
    FileCaricato Titoli;
    // Entry 0 is 0, entry b the chapters of books 1 to b.
    std::vector<int> BaseCapitoli;
    // Entry 0 is 0, entry k the verses of chapters 1 to k over all books.
    std::vector<int> BaseVersetti;
    std::string NomeBreve;

    // --- Passages and search ---
    // The RTF fragment of the passages of this translation (no document header). Throws
    // ERisorseEsaurite, without building the rest, once its text passes what an editor window
    // holds (TRTFStream::LimiteEditor) or its bytes the engine's LimiteByte.
    std::string BranoRTF(const ElencoBrani& brani, bool mantieniFineParagrafo, const std::string& codice,
                         const std::vector<std::string>* parole, const FunzioneProgresso& progresso);
    // Appends every occurrence of word n as an absolute verse number (posti.bin), ascending.
    void PostiVocaro(int n, std::vector<int>& posti);
    // The word numbers of the tokens of absolute verse v, read no further than the verse's end.
    std::vector<int> ParoleDelVersetto(int v);
    // The same into `parole` (emptied first), whose memory serves verse after verse.
    void ParoleDelVersetto(int v, std::vector<int>& parole);
    // How many empty verses after verse v its end marks as empty (the marks after its end byte).
    int VuotiSegnatiDopo(int v);
    TTerminiCercati TerminiCercati;
    TScortaRicerca ScortaRicerca;

private:
    std::optional<bool> paroleInRtf_;
    Dati::MotivoDifetto motivo_;
    bool Leggi(const Dati::EsitoControllo& controllo);
    bool Carica(std::map<std::string, FileInMemoria, std::less<>>& byte, const std::filesystem::path& cartella);
    static int Voce(const std::vector<int>& lista, int i);
};
