/*
 * Keeps the open collections in two parallel vectors, `collezioni_` (owned) and `nomi_`, where one
 * index names the same collection in both. Every per-name operation goes through Collezione and
 * IndiceCollezione, which open a collection on first use through ApriCollezione. ApriCollezione
 * searches the base folders in order, each one directly and then its "Coll" sub-folder; names that
 * EOnline accepts skip the search. CreaCollezione writes empty files under a file lock and then
 * opens the collection by name. ChiudiCollezione removes the entry from both vectors and can
 * delete its files.
 */
#include "notes/nota.h"

#include <algorithm>
#include <unistd.h>

#include "engine/suffissoonline.h"
#include "notes/collezione.h"
#include "notes/filestore.h"
#include "notes/nomecollezione.h"
#include "notes/righe.h"
#include "platform/text/cp1252.h"

using platform::withSuffix;

namespace {

// Asks only whether the file exists (F_OK), not whether it can be read.
bool Esiste(const std::filesystem::path& file)
{
    return ::access(file.c_str(), F_OK) == 0;
}

// The folder of its own that a collection may have inside a base folder.
std::filesystem::path CartellaPropria(const std::filesystem::path& cartella, const std::string& nome)
{
    // Only the first 200 bytes of the name are used, so two names that share those bytes share one
    // own folder. A shorter name is used whole.
    return cartella / ("Coll" + platform::cp1252ToUtf8(nome.substr(0, 200)));
}

// A folder holds the collection when its key file is there, or the marker of a change to its files
// that was cut off: a creation stopped before its key file took its name is finished on opening.
bool HaCollezione(const std::filesystem::path& cartella, const std::string& nome)
{
    // `withSuffix` appends the extension to the whole base, so "Studi" gives "Studi.qni" and
    // "Studi.commit".
    const std::filesystem::path base = cartella / platform::cp1252ToUtf8(nome);
    return Esiste(withSuffix(base, ".qni")) || Esiste(withSuffix(base, ".commit"));
}

bool StessaCartella(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // Appending "" gives both paths a trailing separator, so "/d/x" and "/d/x/" compare equal. The
    // normalisation is textual only: two paths that reach one folder through a link compare as
    // different.
    return (a / "").lexically_normal() == (b / "").lexically_normal();
}

}  // namespace

TNota::TNota(const std::filesystem::path& cartella)
{
    AggiungiDirectory(cartella);
}

// Every TcCollezione is built with a reference to this set. Popping them here destroys them while
// the other members still exist, newest first.
TNota::~TNota()
{
    while (!collezioni_.empty())
        collezioni_.pop_back();
}

void TNota::AggiungiDirectory(const std::filesystem::path& cartella)
{
    // An empty path is ignored. With no base folder at all, every local name is refused on
    // opening.
    if (!cartella.empty())
        cartelle_.push_back(cartella);
}

bool TNota::SetHttpCli(platform::HttpClient* client, const std::string& indirizzoBase)
{
    // A separate flag marks the client as set, so a null client given first is also kept for good.
    if (httpCliImpostato_)
        return false;
    httpCli_ = client;
    indirizzoBase_ = indirizzoBase;
    httpCliImpostato_ = true;
    return true;
}

int TNota::IndiceCollezione(const std::string& nome)
{
    // The search is linear and the answer is 1-based. With `nomi_` = {"A", "B"}, "B" gives 2. A
    // new "C" is appended by ApriCollezione, so the new size, 3, is its position + 1.
    for (size_t i = 0; i < nomi_.size(); ++i)
        if (nomi_[i] == nome)
            return static_cast<int>(i) + 1;
    if (!ApriCollezione(nome))
        return NonTrovata;
    return static_cast<int>(collezioni_.size());
}

bool TNota::ApriCollezione(const std::string& nome)
{
    // Reset first, so a refusal before any opening attempt (invalid name, no base folder) reports
    // the generic text rather than the previous failure's reason.
    motivoNonAperta_ = TestoNonAperta;
    std::filesystem::path cartella;
    // Online names skip the name check and keep an empty folder.
    if (!EOnline(nome)) {
        if (!NomeCollezioneValido(nome) || cartelle_.empty())
            return false;
        // When no base folder holds the collection, the first base folder is passed to the
        // collection's constructor.
        cartella = cartelle_.front();
        // The first base folder that holds the name, directly or in its own folder, wins, so the
        // same name in a later base folder is hidden.
        for (const std::filesystem::path& base : cartelle_) {
            if (HaCollezione(base, nome)) {
                cartella = base;
                break;
            }
            if (HaCollezione(CartellaPropria(base, nome), nome)) {
                cartella = CartellaPropria(base, nome);
                break;
            }
        }
    }
    bool ok = false;
    // The object is built even when it fails, so its reasons can be read. It is destroyed when
    // `collezione` goes out of scope.
    auto collezione = std::make_unique<TcCollezione>(*this, cartella, nome, ok);
    if (!ok) {
        // When both limits are exceeded, the content size is reported.
        motivoNonAperta_ = collezione->ContenutoTroppoGrande() ? TestoContenutoTroppoGrande
            : collezione->IndiciTroppoGrandi()                 ? TestoIndiciTroppoGrandi
                                                               : TestoNonAperta;
        return false;
    }
    // Both vectors grow together, keeping their indices aligned.
    collezioni_.push_back(std::move(collezione));
    nomi_.push_back(nome);
    return true;
}

bool TNota::CreaCollezione(const std::filesystem::path& percorsoBase)
{
    // The name is the last path component, converted from UTF-8 to Windows-1252, the form `nomi_`
    // holds.
    const std::string nome = platform::utf8ToCp1252(percorsoBase.filename().string());
    if (!NomeCollezioneValido(nome) || EOnline(nome))
        return false;
    // Only where opening looks: a base folder or the collection's own folder inside one.
    const std::filesystem::path cartella = percorsoBase.parent_path();
    // For base "/d" and name "X", only "/d" and "/d/CollX" are accepted as the parent folder.
    if (std::none_of(cartelle_.begin(), cartelle_.end(), [&](const std::filesystem::path& base) {
            return StessaCartella(cartella, base) || StessaCartella(cartella, CartellaPropria(base, nome));
        }))
        return false;
    // Emptying the files of a collection that is open, here or in another program, would leave
    // its owner writing offsets into files that no longer hold its texts.
    for (const auto& collezione : collezioni_)
        if (collezione->Percorso() == percorsoBase.string())
            return false;
    {
        // `acquire` must answer Held; any other result refuses the creation. The block ends before
        // ApriCollezione, so the lock is released before the opening.
        notes::FileLock blocco;
        if (blocco.acquire(percorsoBase) != notes::FileLock::Result::Held)
            return false;
        // A collection of that name is replaced all at once, word and ordered index included, or
        // stays as it was.
        if (!notes::commitFiles(
                percorsoBase,
                {{".qni", ""}, {".qnm", ""}, {".qnc", ""}, {".qnr", std::nullopt}, {".qno", std::nullopt}}))
            return false;
    }
    // The collection is opened by name, through the same search as any other opening.
    return ApriCollezione(nome);
}

bool TNota::ChiudiCollezione(const std::string& nome, bool eliminaFile)
{
    size_t i = 0;
    // Only collections already open are searched; unlike Collezione, this never opens one.
    while (i < nomi_.size() && nomi_[i] != nome)
        ++i;
    if (i == nomi_.size() || collezioni_[i]->Occupata())
        return false;
    // These values are copied before the erase destroys the collection.
    const bool online = collezioni_[i]->Online();
    const std::filesystem::path base = collezioni_[i]->Percorso();
    const std::string nomeFile = collezioni_[i]->Nome();
    collezioni_.erase(collezioni_.begin() + static_cast<long>(i));
    nomi_.erase(nomi_.begin() + static_cast<long>(i));
    // Online collections have no local files to delete.
    if (!eliminaFile || online)
        return true;
    // Removal results are not checked; each file is attempted in turn.
    for (const std::filesystem::path& file : notes::workFiles(base))
        platform::removeFile(file);
    for (const char* suffisso : {".qnc", ".qni", ".qnm", ".qnr", ".qno"})
        platform::removeFile(withSuffix(base, suffisso));
    // Only the collection's own folder, and only when nothing else is left in it.
    if (!cartelle_.empty() && StessaCartella(base.parent_path(), CartellaPropria(cartelle_.front(), nomeFile))) {
        std::error_code errore;
        // The error_code overload does not throw. Removing a folder that is not empty fails, so
        // the folder stays.
        std::filesystem::remove(base.parent_path(), errore);
    }
    return true;
}

TcCollezione* TNota::Collezione(const std::string& nome)
{
    int indice = IndiceCollezione(nome);
    // The 1-based index is turned back into a vector position.
    return indice == NonTrovata ? nullptr : collezioni_[static_cast<size_t>(indice) - 1].get();
}

std::string TNota::LeggiNota(const std::string& nome, const std::string& chiave, EsitoNota& esito)
{
    // Preset so that the caller sees NonAperta when the collection cannot be opened; otherwise the
    // collection answers.
    esito = NonAperta;
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->LeggiNota(chiave, esito) : std::string();
}

std::string TNota::Nota(const std::string& nome, const std::string& chiave)
{
    // The outcome is dropped; the caller only receives the text, empty when the collection cannot
    // be opened.
    EsitoNota esito;
    return LeggiNota(nome, chiave, esito);
}

// Editor windows of notes are captioned with the key and " (collection)": that ending is not part
// of the key. Only the ending goes, so a title that holds the same words inside keeps them.
EsitoNota TNota::SalvaNota(const std::string& nome, const std::string& chiave, const std::string& testo)
{
    TcCollezione* collezione = Collezione(nome);
    if (!collezione)
        return NonAperta;
    const std::string coda = " (" + nome + ")";
    std::string vera = chiave;
    // With nome "Studi", the key "Genesi (Studi)" becomes "Genesi". A key that is exactly "
    // (Studi)" stays whole, because the key must be longer than the ending.
    if (vera.size() > coda.size() && vera.ends_with(coda))
        vera.resize(vera.size() - coda.size());
    return collezione->ScriviNota(vera, testo);
}

std::string TNota::NoteDiVersetti(const std::string& nome, int libro, int capitolo, int primo, int ultimo)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->NoteDiVersetti(libro, capitolo, primo, ultimo) : std::string();
}

std::string TNota::GetChiavi(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->GetChiavi() : std::string();
}

std::string TNota::GetIndiceOrdinato(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->GetIndiceOrdinato() : std::string();
}

EsitoNota TNota::SetIndiceOrdinato(const std::string& nome, const std::string& testo)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->SetIndiceOrdinato(testo) : NonAperta;
}

std::string TNota::GetProprieta(const std::string& nome, const std::string& proprieta)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->GetProprieta(proprieta) : std::string();
}

std::string TNota::GetPercorso(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->Percorso() : std::string();
}

long long TNota::DimensioneContenuto(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    // 0 when the collection cannot be opened.
    return collezione ? collezione->DimensioneContenuto() : 0;
}

int TNota::GetNumeroTitoli(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    // NonContati when the collection cannot be opened.
    return collezione ? collezione->NumeroTitoli() : TcCollezione::NonContati;
}

void TNota::SetNumeroTitoli(const std::string& nome, int numero)
{
    if (TcCollezione* collezione = Collezione(nome))
        collezione->SetNumeroTitoli(numero);
}

Indicizzazione TNota::StatoIndiceParole(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->StatoIndice() : Indicizzazione::CollezioneNonAperta;
}

EsitoNota TNota::AggiornaIndiceParole(const std::string& nome, const FunzioneProgresso& progresso)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->AggiornaIndiceParole(progresso) : NonAperta;
}

std::string TNota::ParoleIndicizzate(const std::string& nome, const std::string& prefisso)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione ? collezione->ParoleIndicizzate(prefisso) : std::string();
}

std::string TNota::NoteConParole(const std::string& nome, const std::string& parole)
{
    TcCollezione* collezione = Collezione(nome);
    if (!collezione)
        return {};
    std::vector<std::string> chiavi;
    // The words are read as lines ended by CR, LF or CR LF, and the keys are returned as CR LF
    // lines.
    collezione->NoteConParole(notes::splitLines(parole), chiavi);
    return notes::joinLines(chiavi);
}

bool TNota::Danneggiata(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    // False when the collection cannot be opened, as in InUsoAltrove.
    return collezione && collezione->Danneggiata();
}

bool TNota::InUsoAltrove(const std::string& nome)
{
    TcCollezione* collezione = Collezione(nome);
    return collezione && collezione->InUsoAltrove();
}
