#pragma once

#include "engine/datitraduzione.h"
#include "engine/espressione.h"
#include "engine/formato.h"
#include "engine/funzioneprogresso.h"
#include "engine/nomilibri.h"
#include "engine/online.h"
#include "engine/rifcodificato.h"
#include "engine/rtfstream.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class TcTraduzione;
class TFonteNote;
namespace platform {
class HttpClient;
}

// The text engine: the translations found on disk and online, the current one, the book names of
// the book language, references, and the word and root lexicon. Everything works on the current
// translation and reports through return values.
class TTesto {
public:
    // Lists the translations of every folder of `cartelle` (the install folder, the user's folder)
    // and loads the book names of `lingua` from the "data" folder of `cartellaInstallazione`.
    // `font` tells the output options which fonts are installed (none: no font counts as installed).
    TTesto(const std::filesystem::path& cartellaInstallazione, const std::vector<std::filesystem::path>& cartelle,
           TFonteNote* nota, int lingua, const TElencoFont* font = nullptr);
    ~TTesto();
    TTesto(const TTesto&) = delete;
    TTesto& operator=(const TTesto&) = delete;

    // --- Translations ---
    // Adds the translations of the "dati*" folders inside `cartella`.
    void CercaVersioni(const std::filesystem::path& cartella);
    // `nome` ends in " (I)"; `libri` is 66 or 73 as the server's list gives it (a negative count reads 0).
    void AggiungiVersioneOnline(const std::string& nome, int libri);
    // True when attached; a second client is refused and the first stays.
    bool ImpostaHttp(platform::HttpClient* client);
    // Makes the translation named `nome` current; `collezione`, when not empty, becomes the note
    // collection shown by the rendering. False when the name is unknown or the data cannot be
    // read: the previous translation and collection then stay current.
    bool CambiaVersione(const std::string& nome, const std::string& collezione = {});
    // Why the last CambiaVersione that failed could not read its translation's folder (no fault
    // for a name not in the list); a later success leaves it as it was.
    const Dati::MotivoDifetto& MotivoNonAperta() const { return motivoNonAperta_; }
    int nVersioni() const { return static_cast<int>(Nomi.size()); }
    // The display name of list entry n (1-based); "" outside the list.
    std::string VersioneNome(int n) const;
    // The data folder of list entry n (1-based); none for an online translation or outside the list.
    std::filesystem::path CartellaVersione(int n) const;
    // 1-based list entry of the current translation; nVersioni() + 1 before the first change.
    int VersioneAttuale() const;
    bool VersioneOnline() const { return Attuale < 0; }
    std::string VersioneAbbreviazione() const;
    int VersioneLingua() const;
    int nLibri() const;
    // The interlinear text of a verse of the (opened) translation named `nome`.
    std::string TestoInterlineare(const std::string& nome, int b, int c, int v);
    // The current translation on disk; nullptr when it is online or none was made current.
    TcTraduzione* Traduzione() const;

    // --- Book names and book order ---
    int GetLingua() const { return Lingua; }
    void SetLingua(int lingua);
    void CaricaNomiLibri(int lingua);
    std::string Libro(int n) const { return NomiLibri.Libro(n); }
    void SetLibro(int n, const std::string& testo) { NomiLibri.SetLibro(n, testo); }
    std::string Abbreviazione(int n) const { return NomiLibri.Abbreviazione(n); }
    void SetAbbreviazione(int n, const std::string& testo) { NomiLibri.SetAbbreviazione(n, testo); }
    std::string AbbreviazioniRiconosciute(int n) const { return NomiLibri.AbbreviazioniRiconosciute(n); }
    void SetAbbreviazioniRiconosciute(int n, const std::string& testo)
    {
        NomiLibri.SetAbbreviazioniRiconosciute(n, testo, ControlloAmbiguita);
    }
    std::string PrimaAbbreviazioneRiconosciuta(int n) const { return NomiLibri.PrimaAbbreviazioneRiconosciuta(n); }
    bool CreaIndiceAbbreviazioni() { return NomiLibri.CreaIndiceAbbreviazioni(); }
    // The program book number of position p of the current translation; 0 outside 1..73.
    int LibroDiPosizione(int p) const;
    std::string LibroVersione(int p) const { return Libro(LibroDiPosizione(p)); }

    // --- References ---
    // A reference text to passages; "" when nothing converts. Online, the normalised text.
    ElencoBrani ConverteRiferimento(const std::string& testo) const;
    // One part of a reference; `inizio` tells a passage's first verse from its last.
    RifCodificato ConverteParte(const std::string& parte, bool inizio) const;
    // Passages to text in form `modo` (see TcTraduzione::FormattaBrano). Online, the argument.
    // A list whose text would pass `limite` characters throws ERisorseEsaurite part way: the bound
    // scripts have (TRTFStream::LimiteTesto) by default, an editor window's (TRTFStream::LimiteEditor)
    // for a text that goes into one.
    std::string FormattaRiferimento(const ElencoBrani& brani, int modo,
                                    std::size_t limite = TRTFStream::LimiteTesto) const;
    std::string FormattaBrano(const RifCodificato& primo, const RifCodificato& ultimo, int modo) const;
    // Verse and chapter arithmetic of the current translation on disk (0 or "" otherwise).
    int Versetto(const RifCodificato& r) const;
    RifCodificato TrovaVersetto(int n) const;
    // Also online: these four ask the server, one request per count.
    int CapitoloAssoluto(const RifCodificato& r) const;
    RifCodificato TrovaCapitolo(int n) const;
    int nCapitoli(int b) const;
    int nVersetti(int b, int c) const;
    static int NumeroDiRif(const RifCodificato& r)
    {
        return LibroDiRif(r) * 65536 + CapitoloDiRif(r) * 256 + VersettoDiRif(r);
    }
    // The list entry (1-based) of the translation on disk that converts a reference text: the
    // current one when it does, else the first of the list that does; 0 when none does.
    int VersioneCheConverte(const std::string& testo);
    // "BBCCCVVV" of the first verse of a reference as VersioneCheConverte's translation reads it;
    // "" when none does.
    std::string ChiaveRiferimento(const std::string& testo);
    // The reference punctuation: 1 "1P 5:2,6-7", 2 "1P 5,2.6-7", 3 "1P, 5, 2.6-7:".
    int TipoRiferimento() const;

    // --- Word and root lexicon ---
    int nParole() const;
    int nRadici() const;
    std::string Vocaro(int n);
    std::string Radice(int n);
    // Number of the word or root; a value <= 0 is a miss whose absolute value is the nearest entry.
    int TrovaVocaro(const std::string& testo);
    int TrovaRadice(const std::string& testo);
    std::string RadiceDiVocaro(const std::string& testo);
    std::string ParoleDiRadice(const std::string& testo);
    int nVolteVocaro(int n);
    std::string VocaroORadice(int flag, int n);
    int NumeroRadice(int n);
    int NumeroVocaroDiRadice(int i);
    void VociRadice(int r, int& primo, int& ultimo);
    int nVolteFinoA(int n);
    std::string NormalizzaVoce(const std::string& testo) const;
    std::string GrecoSenzaSegni(const std::string& testo) const;
    std::string ChiaveAlfabetica(const std::string& testo) const;
    // -2 / 2 when the keys differ, -1 / 1 when only the texts do, 0 when equal.
    int ConfrontaVoci(const std::string& a, const std::string& b) const;
    // flag 1 words, 0 roots.
    int TrovaVoce(const std::string& testo, int flag);

    // --- Passages and search ---
    // The emphasis codes built from Formato: 1/2 on and off of searched words, 3/4 of special
    // words, 5/6 of references (entry 0 unused).
    std::string CodiciEnfasi[7];
    void StileEnfasi();
    // The most bytes of RTF a document of passages or a search's result may take; a caller that
    // hands documents on where their size is bounded lowers it for a while (LimiteByteTemporaneo).
    std::size_t LimiteByte = std::numeric_limits<std::size_t>::max();
    // The RTF document of the passages of a reference in the current translation. `codice` and
    // `parole` (sorted by platform::compareNoCase1252, or none) highlight the words a search found.
    // Passages whose text passes what an editor window holds (TRTFStream::LimiteEditor), or whose
    // RTF passes LimiteByte, throw ERisorseEsaurite (rtfstream.h), as the search's result does.
    std::string Brano(const std::string& testo, bool mantieniFineParagrafo = false, const std::string& codice = {},
                      const std::vector<std::string>* parole = nullptr, const FunzioneProgresso& progresso = {});
    std::string BranoDiBrani(const ElencoBrani& brani, bool mantieniFineParagrafo, const std::string& codice,
                             const std::vector<std::string>* parole, const FunzioneProgresso& progresso);
    // The notes of the current note collection on the verses of a reference; "" when none.
    std::string NoteBrano(const std::string& testo);
    std::string NoteDiBrani(const ElencoBrani& brani);
    bool ELetteraLingua(unsigned char c) const;
    std::string TermineDa(const std::string& testo, std::size_t posizione) const;
    // Normalises a search expression in place.
    EsitoRicerca ControllaEspressione(std::string& espressione);
    // The search: `risultato` is the RTF result document or, with `soloElenco`, the ElencoVersetti
    // of the hits; `stato` says why there is none. `ambito` "" searches the whole translation.
    void RicercaEsegui(const std::string& espressione, const std::string& ambito, std::string& risultato,
                       const FunzioneProgresso& progresso, bool soloElenco, EsitoRicerca& stato);
    std::string Ricerca(const std::string& espressione, const std::string& ambito, const FunzioneProgresso& progresso,
                        EsitoRicerca& stato);
    ElencoVersetti RicercaElenco(const std::string& espressione, const std::string& ambito,
                                 const FunzioneProgresso& progresso, EsitoRicerca& stato);
    // The number of verses the last search listed (its hits, each verse once unless MultipleVolte).
    std::size_t VersettiElencati() const { return versettiElencati_; }
    // The occurrences of word n inside the passages (all of them for none); a passage listed again
    // lists them again. A list that would pass `limite` bytes (as FormattaRiferimento) throws
    // ERisorseEsaurite part way: the whole translation's occurrences of its commonest word never
    // come near it.
    ElencoVersetti RicercaVocaro(int n, const ElencoBrani& brani, std::size_t limite = TRTFStream::LimiteTesto);

    // --- Online translations ---
    // The address of the server's list, whose folder holds the other pages, and the interface
    // texts of a failed request (in the engine's coding).
    void ImpostaServerOnline(const std::string& indirizzoElenco, TTestiErroreOnline testi);
    // A request to the server's pages: a passage of the online translation `nome` (query the
    // reference), a search (phrase given, query the range) or a count (no name, no phrase, query
    // the statement). Passages and searches come as a whole RTF document.
    std::string RichiestaOnline(const std::string& nome, const std::string& query, const std::string& frase) const;

    // --- State ---
    // The current output options.
    TFormato Formato;
    TFonteNote* Nota;
    std::string CollezioneNote;
    bool ControlloAmbiguita = true;

private:
    static constexpr int kMassimoAperte = 3;
    // CambiaVersione without the collection.
    bool ApriVersione(const std::string& nome);
    void SegnaAperta(int indice);
    RifCodificato ConverteParteDiLibro(int posizione, const std::string& numeri, bool inizio) const;
    bool InStileVirgola(const std::string& riferimento) const;
    // The document, or ERisorseEsaurite when it passes LimiteByte.
    std::string EntroLimiteByte(std::string documento) const;

    int nAperte = 0;
    std::size_t versettiElencati_ = 0;
    // Index into OggettiTraduzione of the current translation; minus the list position of an
    // online one.
    int Attuale = 0;
    int Aperte[kMassimoAperte] = {0, 0, 0};
    int Lingua = 0;
    std::vector<std::unique_ptr<TcTraduzione>> OggettiTraduzione;
    // The requests to the server's pages of the online translations.
    TOnline Online;
    // Per list entry: -1 never opened, an index into OggettiTraduzione once opened, or
    // -(books) - 2 for an online translation.
    std::vector<int> StatoVersione;
    // Per list entry: the folder, or an online translation's name without " (I)".
    std::vector<std::string> Cartelle;
    std::vector<std::string> Nomi;
    TNomiLibri NomiLibri;
    std::filesystem::path CartellaDati;
    Dati::MotivoDifetto motivoNonAperta_;
};
