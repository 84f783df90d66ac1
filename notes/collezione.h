#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/funzioneprogresso.h"
#include "notes/esitonota.h"
#include "notes/filestore.h"
#include "notes/indicizzazione.h"

class TNota;

// One open note collection: five files sharing a base path (contents ".qnc", keys ".qni", offsets
// ".qnm", word index ".qnr", ordered index ".qno"), or, for a name ending in " (I)", a read-only
// collection on the program's web server.
//
// The user's notes must survive anything: a note is appended to the contents file (never written
// over an earlier text), and the key and offset files are replaced as a whole right after, so the
// files on disk describe every note saved so far. Damaged files open read-only; a collection that
// another program holds open opens read-only too.
class TcCollezione {
public:
    using enum CodiceNota;
    static constexpr int NonContati = INT_MAX;

    // `nome` in Windows-1252; `cartella` the folder that holds the files (unused online).
    TcCollezione(TNota& proprietario, const std::filesystem::path& cartella, const std::string& nome, bool& ok);
    ~TcCollezione();
    TcCollezione(const TcCollezione&) = delete;
    TcCollezione& operator=(const TcCollezione&) = delete;

    // `esito`: SenzaTesto when the key exists without text, Fatto otherwise (a missing key gives "").
    std::string LeggiNota(const std::string& chiave, EsitoNota& esito);
    // Stores a note; an empty text deletes it. SenzaTesto when the key exists without text:
    // nothing is written.
    EsitoNota ScriviNota(const std::string& chiave, const std::string& testo);
    std::string NoteDiVersetti(int libro, int capitolo, int primo, int ultimo);

    // Every key line, dropped entries ("00000000") included, each followed by CR LF.
    std::string GetChiavi() const;
    std::string GetIndiceOrdinato() const;
    EsitoNota SetIndiceOrdinato(const std::string& testo);
    std::string GetProprieta(const std::string& nome) const;
    long long DimensioneContenuto() const { return fineContenuto_; }

    // Rebuilds the word index; Annullata when the progress function stops it (the index and its
    // state are then as they were).
    EsitoNota AggiornaIndiceParole(const FunzioneProgresso& progresso);
    std::string ParoleIndicizzate(const std::string& prefisso) const;
    void NoteConParole(const std::vector<std::string>& parole, std::vector<std::string>& chiavi) const;
    Indicizzazione StatoIndice() const { return statoIndice_; }

    int NumeroTitoli() const { return numeroTitoli_; }
    void SetNumeroTitoli(int numero) { numeroTitoli_ = numero; }

    // The base path (UTF-8, without extension), or " (I)" online.
    const std::string& Percorso() const { return percorso_; }
    const std::string& Nome() const { return nome_; }
    bool Online() const { return online_; }
    // Why a collection on disk opened read-only, when it is not the files' own permissions.
    bool Danneggiata() const { return danneggiata_; }
    bool InUsoAltrove() const { return inUsoAltrove_; }
    // Why it did not open: a contents file larger than its offsets can address.
    bool ContenutoTroppoGrande() const { return contenutoTroppoGrande_; }
    // Why it did not open: a file of keys or offsets larger than a collection's is read.
    bool IndiciTroppoGrandi() const { return indiciTroppoGrandi_; }

    // The most a contents file can hold: a text may start at any four-byte offset, and needs its NUL.
    static constexpr long long kContenutoMassimo = static_cast<long long>(INT32_MAX) + 1;
    // The most the other files are read: keys, offsets, word index and ordered index of some
    // twenty million notes. A word index or an ordered index larger than this counts as absent.
    static constexpr std::size_t kIndiceMassimo = std::size_t{256} << 20;
    // True while a long piece of work on it lets other commands run; it must not be closed then.
    bool Occupata() const { return occupata_ > 0; }

private:
    bool Apri(const std::filesystem::path& cartella);
    bool Carica();
    void CaricaChiavi(const std::string& testo);
    void CaricaPosizioni(const std::string& posizioni);
    bool Valida();
    void CaricaIndiceParole(const std::filesystem::path& qnr, const std::filesystem::path& qnc);
    void InvecchiaIndice() const;
    long long FineTesto(size_t indice) const;
    // Position of a key (ignoring case, dropped entries never match), or -1.
    long long Trova(const std::string& chiave) const;
    // The lists as they were before a save, to put back when the disk refuses it.
    struct Elenchi {
        std::string chiave;
        std::int32_t posizione;
        std::vector<std::string> ordinato;
        int titoli;
    };
    bool Registra(long long indice, const std::string& chiave, const std::string& testo);
    void CambiaElenchi(long long indice, const std::string& chiave, const std::string& testo, long long posizione);
    void RipristinaElenchi(const Elenchi& prima, long long indice, const std::string& chiave, const std::string& testo);
    void Ricorda(size_t indice);
    void Dimentica(size_t indice);
    std::vector<notes::FileChange> FileChiavi() const;
    notes::FileChange FileIndiceOrdinato() const;
    std::string LeggiNotaOnline(const std::string& chiave);
    void Compatta(bool chiusura);
    void EliminaFile();

    TNota& proprietario_;
    std::vector<std::string> chiavi_;
    std::vector<std::string> indiceParole_;
    std::vector<std::string> indiceOrdinato_;
    std::vector<std::string> proprieta_;
    std::vector<std::string> alias_;
    platform::UniqueFd contenuto_;
    std::vector<std::int32_t> posizioni_;
    int numeroTitoli_ = NonContati;
    Indicizzazione statoIndice_ = Indicizzazione::Assente;
    std::string percorso_;
    std::string nome_;
    bool modificata_ = false;
    bool protetta_ = false;

    std::filesystem::path base_;
    long long fineContenuto_ = 0;
    long long vivi_ = 0;  // bytes of the texts that keys reach, their NULs included
    bool online_ = false;
    bool danneggiata_ = false;
    bool inUsoAltrove_ = false;
    bool contenutoTroppoGrande_ = false;
    bool indiciTroppoGrandi_ = false;
    int occupata_ = 0;
    long long scritture_ = 0;  // notes written since opening
    notes::FileLock blocco_;
    // Lower-case key -> position of its first entry.
    std::unordered_map<std::string, size_t> posizione_;
};
