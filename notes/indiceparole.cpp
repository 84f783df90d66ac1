// The word index of a collection: rebuilt on request from every note, answered from memory.
#include <map>
#include <set>
#include <unordered_set>

#include "engine/rtfstream.h"
#include "notes/collezione.h"
#include "notes/parole.h"
#include "notes/testonota.h"
#include "platform/text/case1252.h"

namespace {

const char kFineChiave = '\x01';

// Marks a collection busy for the length of a piece of work that lets other commands run.
class Occupazione {
public:
    explicit Occupazione(int& contatore) : contatore_(contatore) { ++contatore_; }
    ~Occupazione() { --contatore_; }
    Occupazione(const Occupazione&) = delete;
    Occupazione& operator=(const Occupazione&) = delete;

private:
    int& contatore_;
};

}  // namespace

// Built apart and put in place only when complete: a cancelled rebuild leaves the index and its
// state as they were, so an emptied index is never saved as a current one.
EsitoNota TcCollezione::AggiornaIndiceParole(const FunzioneProgresso& progresso)
{
    Occupazione occupata(occupata_);
    const long long scrittePrima = scritture_;
    const std::vector<std::string> chiavi = chiavi_;
    std::map<std::string, std::set<std::string, platform::LessNoCase1252>, platform::LessNoCase1252> indice;
    TRTFStream builder;
    for (size_t i = 0; i < chiavi.size(); ++i) {
        if (chiavi[i] == "00000000")
            continue;
        EsitoNota esito;
        for (std::string& parola : ParoleDelTesto(TestoNota(LeggiNota(chiavi[i], esito), builder)))
            indice[std::move(parola)].insert(chiavi[i]);
        if (progresso && !progresso(static_cast<int>((i + 1) * 50 / chiavi.size())))
            return Annullata;
    }
    std::vector<std::string> righe;
    righe.reserve(indice.size());
    size_t j = 0;
    for (auto& [parola, chiaviParola] : indice) {
        std::string riga = parola + "=";
        for (const std::string& chiave : chiaviParola)
            riga += chiave + kFineChiave;
        righe.push_back(std::move(riga));
        ++j;
        if (progresso && !progresso(static_cast<int>(j * 50 / indice.size() + 50)))
            return Annullata;
    }
    indiceParole_ = std::move(righe);
    // A note written while the index was being built may be missing from it.
    statoIndice_ = scritture_ == scrittePrima ? Indicizzazione::Aggiornata : Indicizzazione::Superata;
    if (!protetta_)
        modificata_ = true;
    return Fatto;
}

std::string TcCollezione::ParoleIndicizzate(const std::string& prefisso) const
{
    std::string elenco;
    for (const std::string& riga : indiceParole_) {
        std::string_view parola(riga.data(), std::min(riga.find('='), riga.size()));
        if (!parola.starts_with(prefisso))
            continue;
        if (!elenco.empty())
            elenco += "\r\n";
        elenco += parola;
    }
    return elenco;
}

void TcCollezione::NoteConParole(const std::vector<std::string>& parole, std::vector<std::string>& chiavi) const
{
    // One pass over the index whatever the number of words: a prefix may list thousands.
    std::unordered_set<std::string> cercate;
    for (const std::string& parola : parole)
        cercate.insert(platform::lower1252(parola));
    std::set<std::string, platform::LessNoCase1252> trovate;
    for (const std::string& riga : indiceParole_) {
        size_t uguale = riga.find('=');
        if (uguale == std::string::npos ||
            !cercate.contains(platform::lower1252(std::string_view(riga).substr(0, uguale))))
            continue;
        // Each key ends with 0x01; a last key without it (a file not written here) counts too.
        size_t inizio = uguale + 1;
        while (inizio < riga.size()) {
            size_t fine = riga.find(kFineChiave, inizio);
            if (fine == std::string::npos)
                fine = riga.size();
            if (fine > inizio)
                trovate.insert(riga.substr(inizio, fine - inizio));
            inizio = fine + 1;
        }
    }
    chiavi.assign(trovate.begin(), trovate.end());
}
