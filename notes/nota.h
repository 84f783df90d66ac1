#pragma once

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/fontenote.h"
#include "engine/funzioneprogresso.h"
#include "notes/esitonota.h"
#include "notes/indicizzazione.h"
#include "platform/http/httpclient.h"

class TcCollezione;

// The set of open note collections: the program's one way to its collections, always by name.
// A collection is looked for in the base folders in order (the user's own folder first), opened on
// first use and kept open until it is closed or the set goes. A name ending in " (I)" is a
// collection on the program's web server. Nothing here shows a message; every operation answers
// with a value or an outcome.
class TNota : public TFonteNote {
public:
    using enum CodiceNota;
    // IndiceCollezione for a collection that cannot be opened.
    static constexpr int NonTrovata = -1;
    // Interface texts, taking the collection's name, for a collection that did not open.
    static constexpr int TestoNonAperta = 9300;
    static constexpr int TestoContenutoTroppoGrande = 9301;  // more than four-byte offsets address
    static constexpr int TestoIndiciTroppoGrandi = 30812;    // keys or offsets too large to be read

    // `cartella`: the first base folder ("" for none).
    explicit TNota(const std::filesystem::path& cartella);
    ~TNota() override;
    TNota(const TNota&) = delete;
    TNota& operator=(const TNota&) = delete;

    void AggiungiDirectory(const std::filesystem::path& cartella);
    // Keeps the first client it is given, with the address of the folder of the server's pages
    // (ending in "/"); later calls change nothing and answer false.
    bool SetHttpCli(platform::HttpClient* client, const std::string& indirizzoBase);
    platform::HttpClient* HttpCli() const { return httpCli_; }
    const std::string& IndirizzoBase() const { return indirizzoBase_; }

    // Position + 1 of the open collection of that name, opening it when needed; -1 when it
    // cannot be opened.
    int IndiceCollezione(const std::string& nome);
    bool ApriCollezione(const std::string& nome);
    // The interface text (taking the collection's name) that says why the last opening failed.
    int MotivoNonAperta() const { return motivoNonAperta_; }
    // Creates the empty key, offset and contents files at `percorsoBase` (a base folder or its
    // "Coll" sub-folder, followed by the name) and opens the collection; a collection already there
    // is replaced whole, or left as it was on failure. Refused anywhere else, and for a collection
    // that is open here or in another program.
    bool CreaCollezione(const std::filesystem::path& percorsoBase);
    // False when no collection of that name is open, or while it is busy with a long piece of work.
    bool ChiudiCollezione(const std::string& nome, bool eliminaFile);

    // `esito`: TcCollezione::LeggiNota's, or NonAperta when the collection cannot be opened.
    std::string LeggiNota(const std::string& nome, const std::string& chiave, EsitoNota& esito);
    std::string Nota(const std::string& nome, const std::string& chiave) override;
    // TcCollezione::ScriviNota's outcome, or NonAperta when the collection cannot be opened.
    EsitoNota SalvaNota(const std::string& nome, const std::string& chiave, const std::string& testo);
    std::string NoteDiVersetti(const std::string& nome, int libro, int capitolo, int primo, int ultimo) override;
    std::string GetChiavi(const std::string& nome);
    std::string GetIndiceOrdinato(const std::string& nome);
    EsitoNota SetIndiceOrdinato(const std::string& nome, const std::string& testo);
    std::string GetProprieta(const std::string& nome, const std::string& proprieta);
    // The base path in UTF-8, a file-system path without extension; " (I)" online.
    std::string GetPercorso(const std::string& nome);
    long long DimensioneContenuto(const std::string& nome);
    int GetNumeroTitoli(const std::string& nome);
    void SetNumeroTitoli(const std::string& nome, int numero);
    // TcCollezione::StatoIndice, or CollezioneNonAperta.
    Indicizzazione StatoIndiceParole(const std::string& nome);
    EsitoNota AggiornaIndiceParole(const std::string& nome, const FunzioneProgresso& progresso);
    std::string ParoleIndicizzate(const std::string& nome, const std::string& prefisso);
    std::string NoteConParole(const std::string& nome, const std::string& parole) override;
    // Why a collection opened read-only: its files are damaged, or another program has it open.
    bool Danneggiata(const std::string& nome);
    bool InUsoAltrove(const std::string& nome);

private:
    TcCollezione* Collezione(const std::string& nome);

    std::vector<std::unique_ptr<TcCollezione>> collezioni_;
    std::vector<std::string> nomi_;
    std::vector<std::filesystem::path> cartelle_;
    platform::HttpClient* httpCli_ = nullptr;
    bool httpCliImpostato_ = false;
    std::string indirizzoBase_;
    int motivoNonAperta_ = TestoNonAperta;
};
