#include "notes/collezione.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/suffissoonline.h"
#include "notes/nomecollezione.h"
#include "notes/nota.h"
#include "notes/righe.h"
#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"

using namespace notes;
using namespace platform;

namespace {

const std::string kChiaveEliminata = "00000000";

// A key is a title when it does not read as a 32-bit integer.
bool ETitolo(const std::string& chiave)
{
    size_t i = (!chiave.empty() && (chiave[0] == '+' || chiave[0] == '-')) ? 1 : 0;
    if (i == chiave.size())
        return true;
    long long valore = 0;
    for (; i < chiave.size(); ++i) {
        if (chiave[i] < '0' || chiave[i] > '9')
            return true;
        valore = valore * 10 + (chiave[i] - '0');
        if (valore > 2147483648LL)
            return true;
    }
    return valore == 2147483648LL && chiave[0] != '-';
}

// A key that would break the files: a line break or NUL splits the key file from the offsets, an
// empty key or "00000000" would stand for a dropped entry.
bool ChiaveValida(const std::string& chiave)
{
    return !chiave.empty() && chiave != kChiaveEliminata &&
        chiave.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::int32_t LeggiBigEndian(const std::string& dati, size_t posizione)
{
    const auto* p = reinterpret_cast<const unsigned char*>(dati.data() + posizione);
    return static_cast<std::int32_t>((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                     (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]));
}

void ScriviBigEndian(std::string& dati, std::int32_t valore)
{
    auto v = static_cast<std::uint32_t>(valore);
    dati += static_cast<char>(v >> 24);
    dati += static_cast<char>(v >> 16);
    dati += static_cast<char>(v >> 8);
    dati += static_cast<char>(v);
}

// Dead bytes (texts no key reaches) that make an opening compact the collection: many, and far
// more than the live ones, as after many saves that no clean close followed.
constexpr long long kMortiMinimi = 64 * 1024;
constexpr long long kMortiPerVivo = 3;

// A file's modification time in the two-second steps in which collection files are compared
// (equal steps count as the same time); none when the file cannot be reached.
std::optional<long long> PassoDueSecondi(const std::filesystem::path& file)
{
    struct stat st { };
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    const long long secondi = st.st_mtim.tv_sec;
    return secondi / 2 - (secondi % 2 < 0 ? 1 : 0);
}

std::string PrimaDiUguale(const std::string& riga)
{
    return riga.substr(0, riga.find('='));
}

std::string DopoUguale(const std::string& riga)
{
    size_t uguale = riga.find('=');
    return uguale == std::string::npos ? std::string() : riga.substr(uguale + 1);
}

// A node of the ordered index: its depth in TABs, then the key.
std::string ChiaveDelNodo(const std::string& riga)
{
    size_t inizio = riga.find_first_not_of('\t');
    return inizio == std::string::npos ? std::string() : riga.substr(inizio);
}

// The contents file read forward a window at a time, for a pass over the texts in file order:
// only the windows the texts fall in are read, never the whole file.
class Finestra {
public:
    explicit Finestra(int fd) : fd_(fd) { }

    // The place of the first NUL from `da` to before `a`, or -1 when there is none there or the
    // file reads shorter (cut meanwhile).
    long long PrimoNul(long long da, long long a)
    {
        long long nul = -1;
        return Scorri(
                   da, a, [](const char*, size_t) {}, nul) == Esito::Nul
            ? nul
            : -1;
    }

    // Appends to `testo` the bytes from `da` up to the first NUL or to `a`; false when the file
    // reads shorter.
    bool Testo(long long da, long long a, std::string& testo)
    {
        long long nul = -1;
        return Scorri(
                   da, a, [&](const char* pezzo, size_t n) { testo.append(pezzo, n); }, nul) != Esito::Corto;
    }

private:
    enum class Esito { Nul, Fine, Corto };

    // Hands the bytes from `da` to the first NUL (its place put in `nul`) or to `a` to `prendi`,
    // piece by piece.
    template <typename F>
    Esito Scorri(long long da, long long a, F&& prendi, long long& nul)
    {
        for (long long p = da; p < a;) {
            if (p < inizio_ || p >= inizio_ + static_cast<long long>(dati_.size())) {
                inizio_ = p;
                dati_ = readAt(fd_, p, kFinestra);
                if (dati_.empty())
                    return Esito::Corto;
            }
            const char* pezzo = dati_.data() + (p - inizio_);
            const size_t n = static_cast<size_t>(std::min<long long>(a - p, dati_.data() + dati_.size() - pezzo));
            if (const void* trovato = std::memchr(pezzo, 0, n)) {
                prendi(pezzo, static_cast<size_t>(static_cast<const char*>(trovato) - pezzo));
                nul = inizio_ + (static_cast<const char*>(trovato) - dati_.data());
                return Esito::Nul;
            }
            prendi(pezzo, n);
            p += static_cast<long long>(n);
        }
        return Esito::Fine;
    }

    static constexpr long long kFinestra = 1 << 20;
    int fd_;
    long long inizio_ = 0;
    std::string dati_;
};

}  // namespace

TcCollezione::TcCollezione(TNota& proprietario, const std::filesystem::path& cartella, const std::string& nome,
                           bool& ok)
    : proprietario_(proprietario)
{
    ok = false;
    if (EOnline(nome)) {
        online_ = true;
        percorso_ = kSuffissoOnline;
        nome_ = nome.substr(0, nome.size() - kSuffissoOnline.size());
        protetta_ = true;
        ok = true;
        return;
    }
    nome_ = nome;
    ok = Apri(cartella);
}

TcCollezione::~TcCollezione()
{
    if (modificata_ && !protetta_)
        Compatta(true);
}

bool TcCollezione::Apri(const std::filesystem::path& cartella)
{
    base_ = withSuffix(cartella / "", platform::cp1252ToUtf8(nome_));
    percorso_ = base_.string();
    const auto qnc = withSuffix(base_, ".qnc"), qni = withSuffix(base_, ".qni"), qnm = withSuffix(base_, ".qnm");
    // Replacing files needs the folder as well as the files; without all of them the collection
    // is read-only, and so it is while another program holds it. A change cut off half way is
    // finished first, since until then a file may stand under its new name only (as after a
    // creation stopped at its first rename): only the finished files say whether they can be written.
    const auto scrivibile = [](const std::filesystem::path& file) {
        return writable(file) || ::access(file.c_str(), F_OK) != 0;
    };
    protetta_ = !(writable(cartella) && scrivibile(qnc) && scrivibile(qni) && scrivibile(qnm));
    if (!protetta_) {
        FileLock::Result blocco = blocco_.acquire(base_);
        inUsoAltrove_ = blocco == FileLock::Result::Busy;
        protetta_ = blocco != FileLock::Result::Held || !finishPending(base_) ||
            !(writable(qnc) && writable(qni) && writable(qnm));
    }
    if (!Carica())
        return false;
    if (danneggiata_)
        protetta_ = true;
    for (size_t i = chiavi_.size(); i-- > 0;)
        if (chiavi_[i] != kChiaveEliminata)
            posizione_[platform::lower1252(chiavi_[i])] = i;
    if (!protetta_ && fineContenuto_ - vivi_ >= kMortiMinimi && fineContenuto_ - vivi_ > kMortiPerVivo * vivi_)
        Compatta(false);
    return true;
}

// Every file as one commit left it, even while another program is saving into the collection.
bool TcCollezione::Carica()
{
    const CommittedFiles file(base_);
    const std::optional<std::filesystem::path> qnc = file.file(".qnc"), qni = file.file(".qni"),
                                               qnm = file.file(".qnm"), qnr = file.file(".qnr"),
                                               qno = file.file(".qno");
    if (!qnc || !qni || !qnm)
        return false;
    if (qnr)
        CaricaIndiceParole(*qnr, *qnc);
    if (std::optional<std::string> ordinato = qno ? readFile(*qno, kIndiceMassimo) : std::nullopt)
        indiceOrdinato_ = splitLines(*ordinato);

    contenuto_ = openRegular(*qnc, protetta_ ? O_RDONLY : O_RDWR);
    struct stat st { };
    if (!contenuto_.valid() || ::fstat(contenuto_.get(), &st) != 0)
        return false;
    // Offsets are four bytes: a text can start no further in than that.
    contenutoTroppoGrande_ = st.st_size > kContenutoMassimo;
    if (contenutoTroppoGrande_)
        return false;
    fineContenuto_ = st.st_size;
    ReadFailure motivoChiavi = ReadFailure::None, motivoPosizioni = ReadFailure::None;
    std::optional<std::string> chiavi = readFile(*qni, kIndiceMassimo, &motivoChiavi);
    std::optional<std::string> posizioni = readFile(*qnm, kIndiceMassimo, &motivoPosizioni);
    indiciTroppoGrandi_ = motivoChiavi == ReadFailure::TooLarge || motivoPosizioni == ReadFailure::TooLarge;
    if (!chiavi || !posizioni)
        return false;
    CaricaChiavi(*chiavi);
    CaricaPosizioni(*posizioni);
    return true;
}

// Property lines ("9"), then alias lines ("99"), then keys from the first line that does not
// begin with "9".
void TcCollezione::CaricaChiavi(const std::string& testo)
{
    chiavi_ = splitLines(testo);
    size_t intestazione = 0;
    while (intestazione < chiavi_.size() && !chiavi_[intestazione].empty() && chiavi_[intestazione][0] == '9') {
        const std::string& riga = chiavi_[intestazione++];
        if (riga.size() > 1 && riga[1] == '9')
            alias_.push_back(riga.substr(2));
        else
            proprieta_.push_back(riga.substr(1));
    }
    chiavi_.erase(chiavi_.begin(), chiavi_.begin() + static_cast<long>(intestazione));
}

// Four bytes per key; offsets missing from a short file stand for keys without text.
void TcCollezione::CaricaPosizioni(const std::string& posizioni)
{
    posizioni_.assign(chiavi_.size(), -1);
    for (size_t i = 0; i < chiavi_.size() && 4 * i + 4 <= posizioni.size(); ++i)
        posizioni_[i] = LeggiBigEndian(posizioni, 4 * i);
    danneggiata_ = posizioni.size() != 4 * chiavi_.size() || !Valida();
}

// Texts in file order, each inside the file and ended by its NUL before the next one starts:
// what lets a note's space be measured up to the next key's offset. A key without text beside
// bytes that no key reaches has most likely lost its offset: its text may be among those bytes, so
// the collection is not known to be whole. Counts the live bytes on the way.
bool TcCollezione::Valida()
{
    Finestra finestra(contenuto_.get());
    vivi_ = 0;
    bool senzaTesto = false;
    for (size_t i = 0; i < posizioni_.size(); ++i) {
        const long long posizione = posizioni_[i];
        if (posizione < 0) {
            senzaTesto = senzaTesto || chiavi_[i] != kChiaveEliminata;
            continue;
        }
        if (posizione >= fineContenuto_)
            return false;
        const long long fine = FineTesto(i);
        if (fine <= posizione)
            return false;
        const long long nul = finestra.PrimoNul(posizione, fine);
        if (nul < 0)
            return false;
        vivi_ += nul - posizione + 1;
    }
    return !senzaTesto || vivi_ == fineContenuto_;
}

void TcCollezione::CaricaIndiceParole(const std::filesystem::path& qnr, const std::filesystem::path& qnc)
{
    std::optional<std::string> testo = readFile(qnr, kIndiceMassimo);
    if (!testo)
        return;
    indiceParole_ = splitLines(*testo);
    std::stable_sort(indiceParole_.begin(), indiceParole_.end(), platform::LessNoCase1252());
    indiceParole_.erase(
        std::unique(indiceParole_.begin(), indiceParole_.end(),
                    [](const std::string& a, const std::string& b) { return platform::equalNoCase1252(a, b); }),
        indiceParole_.end());
    const std::optional<long long> dataIndice = PassoDueSecondi(qnr), dataContenuto = PassoDueSecondi(qnc);
    statoIndice_ = (dataIndice && dataContenuto && *dataIndice < *dataContenuto) ? Indicizzazione::Superata
                                                                                 : Indicizzazione::Aggiornata;
}

// Stamps are compared in two-second steps, so an index written a moment before this save would
// still look current at the next opening: its stamp is put a step before the contents'.
void TcCollezione::InvecchiaIndice() const
{
    struct stat st { };
    if (::fstat(contenuto_.get(), &st) != 0)
        return;
    const struct timespec tempi[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec - 2, st.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, withSuffix(base_, ".qnr").c_str(), tempi, 0);
}

long long TcCollezione::FineTesto(size_t indice) const
{
    for (size_t i = indice + 1; i < posizioni_.size(); ++i)
        if (posizioni_[i] >= 0)
            return std::min<long long>(posizioni_[i], fineContenuto_);
    return fineContenuto_;
}

long long TcCollezione::Trova(const std::string& chiave) const
{
    if (chiave.empty() || chiave == kChiaveEliminata)
        return -1;
    auto trovata = posizione_.find(platform::lower1252(chiave));
    return trovata == posizione_.end() ? -1 : static_cast<long long>(trovata->second);
}

void TcCollezione::Ricorda(size_t indice)
{
    posizione_.try_emplace(platform::lower1252(chiavi_[indice]), indice);
}

// Before the entry at `indice` is dropped: the key is found again at its next entry, if any.
void TcCollezione::Dimentica(size_t indice)
{
    auto trovata = posizione_.find(platform::lower1252(chiavi_[indice]));
    if (trovata == posizione_.end() || trovata->second != indice)
        return;
    for (size_t i = indice + 1; i < chiavi_.size(); ++i) {
        if (platform::equalNoCase1252(chiavi_[i], chiavi_[indice])) {
            trovata->second = i;
            return;
        }
    }
    posizione_.erase(trovata);
}

std::string TcCollezione::LeggiNota(const std::string& chiave, EsitoNota& esito)
{
    esito = Fatto;
    if (online_)
        return LeggiNotaOnline(chiave);
    long long indice = Trova(chiave);
    for (size_t a = 0; indice < 0 && a < alias_.size(); ++a) {
        if (platform::equalNoCase1252(PrimaDiUguale(alias_[a]), chiave))
            indice = Trova(DopoUguale(alias_[a]));
    }
    if (indice < 0)
        return {};
    long long posizione = posizioni_[indice];
    if (posizione < 0) {
        esito = SenzaTesto;
        return {};
    }
    std::string testo = readAt(contenuto_.get(), posizione, FineTesto(indice) - posizione);
    size_t fine = testo.find('\0');
    if (fine != std::string::npos)
        testo.resize(fine);
    return testo;
}

EsitoNota TcCollezione::ScriviNota(const std::string& chiave, const std::string& testo)
{
    if (protetta_)
        return SolaLettura;
    if (!ChiaveValida(chiave) || testo.find('\0') != std::string::npos)
        return NonValida;
    const long long indice = Trova(chiave);
    const bool senzaTesto = indice >= 0 && posizioni_[indice] < 0;
    if (!senzaTesto && !(indice < 0 && testo.empty()) && !Registra(indice, chiave, testo))
        return ErroreScrittura;
    modificata_ = true;
    if (statoIndice_ != Indicizzazione::Superata)
        InvecchiaIndice();
    statoIndice_ = Indicizzazione::Superata;
    ++scritture_;
    return senzaTesto ? SenzaTesto : Fatto;
}

// The new text goes after everything else and the old one stays where it is until compaction, so
// an interruption at any point leaves it readable. Then the lists change and are published; if the
// disk refuses, they are put back and the answer is false.
bool TcCollezione::Registra(long long indice, const std::string& chiave, const std::string& testo)
{
    const long long fine = fineContenuto_;
    const long long nuovaFine = fine + static_cast<long long>(testo.size()) + (testo.empty() ? 0 : 1);
    if (nuovaFine > INT32_MAX)
        return false;
    if (!testo.empty() && !writeAtDurably(contenuto_.get(), fine, std::string_view(testo.c_str(), testo.size() + 1))) {
        truncateFile(contenuto_.get(), fine);
        return false;
    }
    const Elenchi prima{indice >= 0 ? chiavi_[indice] : std::string(), indice >= 0 ? posizioni_[indice] : -1,
                        indiceOrdinato_, numeroTitoli_};
    CambiaElenchi(indice, chiave, testo, fine);
    std::vector<FileChange> cambi = FileChiavi();
    if (indiceOrdinato_ != prima.ordinato)
        cambi.push_back(FileIndiceOrdinato());
    if (commitFiles(base_, cambi)) {
        fineContenuto_ = nuovaFine;
        return true;
    }
    RipristinaElenchi(prima, indice, chiave, testo);
    if (!testo.empty())
        truncateFile(contenuto_.get(), fine);
    return false;
}

// The old entry of the key (if any) is dropped; a text is added under the key at `posizione`; an
// empty text takes the key's nodes out of the ordered index.
void TcCollezione::CambiaElenchi(long long indice, const std::string& chiave, const std::string& testo,
                                 long long posizione)
{
    if (indice >= 0) {
        Dimentica(indice);
        posizioni_[indice] = static_cast<std::int32_t>(FineTesto(indice));
        chiavi_[indice] = kChiaveEliminata;
    }
    if (testo.empty()) {
        std::erase_if(indiceOrdinato_, [&](const std::string& riga) { return ChiaveDelNodo(riga) == chiave; });
    } else {
        chiavi_.push_back(chiave);
        posizioni_.push_back(static_cast<std::int32_t>(posizione));
        Ricorda(chiavi_.size() - 1);
    }
    if (numeroTitoli_ == NonContati || !ETitolo(chiave))
        return;
    if (indice < 0)
        ++numeroTitoli_;
    else if (testo.empty())
        --numeroTitoli_;
}

void TcCollezione::RipristinaElenchi(const Elenchi& prima, long long indice, const std::string& chiave,
                                     const std::string& testo)
{
    if (!testo.empty()) {
        posizione_.erase(platform::lower1252(chiave));
        chiavi_.pop_back();
        posizioni_.pop_back();
    }
    if (indice >= 0) {
        chiavi_[indice] = prima.chiave;
        posizioni_[indice] = prima.posizione;
        posizione_[platform::lower1252(prima.chiave)] = static_cast<size_t>(indice);
    }
    indiceOrdinato_ = prima.ordinato;
    numeroTitoli_ = prima.titoli;
}

// The key and offset files as the lists stand, without dropped entries. A first key beginning
// with "9" would be read back as a property: a dropped entry without text goes before it.
std::vector<FileChange> TcCollezione::FileChiavi() const
{
    std::vector<std::string> righe;
    righe.reserve(proprieta_.size() + alias_.size() + chiavi_.size() + 1);
    for (const std::string& proprieta : proprieta_)
        righe.push_back("9" + proprieta);
    for (const std::string& alias : alias_)
        righe.push_back("99" + alias);
    std::string posizioni;
    posizioni.reserve(4 * chiavi_.size() + 4);
    for (size_t i = 0; i < chiavi_.size(); ++i) {
        if (chiavi_[i] == kChiaveEliminata)
            continue;
        if (posizioni.empty() && chiavi_[i][0] == '9') {
            righe.push_back(kChiaveEliminata);
            ScriviBigEndian(posizioni, -1);
        }
        righe.push_back(chiavi_[i]);
        ScriviBigEndian(posizioni, posizioni_[i]);
    }
    return {{".qni", joinLines(righe)}, {".qnm", std::move(posizioni)}};
}

FileChange TcCollezione::FileIndiceOrdinato() const
{
    if (indiceOrdinato_.empty() || (indiceOrdinato_.size() == 1 && indiceOrdinato_[0].empty()))
        return {".qno", std::nullopt};
    return {".qno", joinLines(indiceOrdinato_)};
}

std::string TcCollezione::GetChiavi() const
{
    return joinLines(chiavi_);
}

std::string TcCollezione::GetIndiceOrdinato() const
{
    return joinLines(indiceOrdinato_);
}

EsitoNota TcCollezione::SetIndiceOrdinato(const std::string& testo)
{
    if (testo == GetIndiceOrdinato())
        return Fatto;
    if (protetta_)
        return SolaLettura;
    std::vector<std::string> prima = std::move(indiceOrdinato_);
    indiceOrdinato_ = splitLines(testo);
    if (!commitFiles(base_, {FileIndiceOrdinato()})) {
        indiceOrdinato_ = std::move(prima);
        return ErroreScrittura;
    }
    modificata_ = true;
    return Fatto;
}

std::string TcCollezione::GetProprieta(const std::string& nome) const
{
    for (const std::string& riga : proprieta_)
        if (platform::equalNoCase1252(PrimaDiUguale(riga), nome))
            return DopoUguale(riga);
    return {};
}

// Rewrites the contents file with the texts in key order and nothing else. Each text is taken as
// reading takes it, bounded by the next text, and given back its NUL. The lists change only once
// the new files stand. A collection whose last note the user deleted goes at closing; one that
// never had a note written in it (only indexed, say) stays, empty, as the user made it.
void TcCollezione::Compatta(bool chiusura)
{
    Finestra finestra(contenuto_.get());
    std::string nuovo;
    nuovo.reserve(static_cast<size_t>(vivi_));
    std::vector<std::string> chiavi;
    std::vector<std::int32_t> posizioni;
    for (size_t i = 0; i < chiavi_.size(); ++i) {
        if (chiavi_[i] == kChiaveEliminata)
            continue;
        std::int32_t posizione = posizioni_[i];
        if (posizione >= 0) {
            const size_t inizio = nuovo.size();
            if (!finestra.Testo(posizione, FineTesto(i), nuovo))
                return;  // the file reads shorter than it was: cut meanwhile
            posizione = static_cast<std::int32_t>(inizio);
            nuovo += '\0';
        }
        chiavi.push_back(chiavi_[i]);
        posizioni.push_back(posizione);
    }
    if (chiusura && chiavi.empty() && scritture_ > 0) {
        EliminaFile();
        return;
    }
    std::swap(chiavi, chiavi_);
    std::swap(posizioni, posizioni_);
    std::vector<FileChange> cambi{{".qnc", nuovo}};
    for (FileChange& cambio : FileChiavi())
        cambi.push_back(std::move(cambio));
    if (statoIndice_ == Indicizzazione::Aggiornata)
        cambi.push_back({".qnr", joinLines(indiceParole_)});
    cambi.push_back(FileIndiceOrdinato());
    UniqueFd compattato;
    if (!commitFiles(base_, cambi) || !(compattato = openRegular(withSuffix(base_, ".qnc"), O_RDWR)).valid()) {
        std::swap(chiavi, chiavi_);
        std::swap(posizioni, posizioni_);
        return;
    }
    contenuto_ = std::move(compattato);
    fineContenuto_ = vivi_ = static_cast<long long>(nuovo.size());
    posizione_.clear();
    for (size_t i = chiavi_.size(); i-- > 0;)
        posizione_[platform::lower1252(chiavi_[i])] = i;
}

// No note is left: the collection goes, and with it its own folder when it has one and nothing
// else is in it.
void TcCollezione::EliminaFile()
{
    for (const char* suffisso : {".qnc", ".qni", ".qnm", ".qnr", ".qno"})
        removeFile(withSuffix(base_, suffisso));
    blocco_.release();
    const std::filesystem::path cartella = base_.parent_path();
    if (cartella.filename() == withSuffix("Coll", platform::cp1252ToUtf8(nome_.substr(0, 200)))) {
        std::error_code errore;
        std::filesystem::remove(cartella, errore);
    }
}
