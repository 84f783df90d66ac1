/*
 * Keeps the list of translations as three parallel vectors (names, folders, states), filled from
 * "dati*" folders on disk and from the server's list, and switches the current one. ApriVersione
 * builds a TcTraduzione the first time an entry is opened and reloads its files later, while
 * SegnaAperta keeps at most three sets of files open. Attuale is an index into OggettiTraduzione
 * for a translation on disk and a negated list position for an online one, so the accessors branch
 * on its sign.
 */
#include "engine/testo.h"

#include "engine/datitraduzione.h"
#include "engine/libri.h"
#include "engine/sostituzionecartella.h"
#include "engine/suffissoonline.h"
#include "engine/traduzione.h"
#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

constexpr std::size_t kMassimoInterlineare = Dati::MaxInterlineareVersetto;

bool CartellaDiTraduzione(const std::filesystem::directory_entry& voce)
{
    std::error_code errore;
    if (!voce.is_directory(errore))
        return false;
    const std::string nome = voce.path().filename().string();
    // A folder counts as a translation when its name starts with "dati" in any case; a directory
    // that cannot be queried is skipped.
    return nome.size() >= 4 && platform::equalNoCase1252(nome.substr(0, 4), "dati");
}

}  // namespace

TTesto::TTesto(const std::filesystem::path& cartellaInstallazione, const std::vector<std::filesystem::path>& cartelle,
               TFonteNote* nota, int lingua, const TElencoFont* font)
    : Formato(font), Nota(nota), CartellaDati(cartellaInstallazione / "data")
{
    Lingua = lingua >= 0 && lingua <= 4 ? lingua : 0;
    CaricaNomiLibri(Lingua);
    for (const auto& cartella : cartelle)
        CercaVersioni(cartella);
}

TTesto::~TTesto()
{
    while (!OggettiTraduzione.empty())
        OggettiTraduzione.pop_back();
}

void TTesto::CercaVersioni(const std::filesystem::path& cartella)
{
    if (cartella.empty())
        return;
    // A translation that an import was replacing when it was cut off is whole again first.
    Sostituzione::CompletaSostituzioni(cartella);
    std::error_code errore;
    std::vector<std::filesystem::path> sottocartelle;
    for (const auto& voce : std::filesystem::directory_iterator(cartella, errore)) {
        if (CartellaDiTraduzione(voce))
            sottocartelle.push_back(voce.path());
    }
    // Folders in name order, so that of two with the same display name the same one wins each run.
    std::sort(sottocartelle.begin(), sottocartelle.end());
    for (const auto& sottocartella : sottocartelle) {
        // Only the header of the Nocc file is read, up to Dati::MassimoIntestazione bytes; a
        // folder whose header is missing or does not parse is skipped.
        const auto testo = Dati::LeggiFile(Dati::PercorsoFile(sottocartella, Dati::Nocc), Dati::MassimoIntestazione);
        const auto intestazione = testo ? Dati::AnalizzaIntestazione(*testo) : std::nullopt;
        if (!intestazione)
            continue;
        const std::string& nome = intestazione->nome;
        // A name already listed, compared without case, keeps its first entry, which may come from
        // an earlier folder of the constructor's list.
        const bool doppio = std::any_of(Nomi.begin(), Nomi.end(), [&nome](const std::string& altro) {
            return platform::equalNoCase1252(altro, nome);
        });
        if (doppio)
            continue;
        auto aggiungi = [this, &sottocartella](const std::string& voce) {
            Nomi.push_back(voce);
            Cartelle.push_back(sottocartella.string());
            StatoVersione.push_back(-1);
        };
        aggiungi(nome);
        const bool interlineare =
            std::filesystem::exists(Dati::PercorsoFile(sottocartella, Dati::InterlinBin), errore) &&
            std::filesystem::exists(Dati::PercorsoFile(sottocartella, Dati::InterlinInd), errore);
        if (interlineare) {
            // The two interlinear entries share this folder and are named after the folder name
            // minus its four-byte "dati" prefix, e.g. "datiABC" gives "Interlineare a ABC".
            const std::string breve = platform::utf8ToCp1252(sottocartella.filename().string()).substr(4);
            aggiungi("Interlineare a " + breve);
            aggiungi("Interlineare da " + breve);
        }
    }
    // Names, folders and states move together, so a scan after a translation was opened keeps
    // every entry with its own data.
    std::vector<std::size_t> ordine(Nomi.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // stable_sort leaves entries that compare equal without case in the order they were added.
    std::stable_sort(ordine.begin(), ordine.end(), [this](std::size_t a, std::size_t b) {
        return platform::compareNoCase1252(Nomi[a], Nomi[b]) < 0;
    });
    std::vector<std::string> nomi, cartelleOrdinate;
    std::vector<int> stati;
    for (std::size_t i : ordine) {
        nomi.push_back(Nomi[i]);
        cartelleOrdinate.push_back(Cartelle[i]);
        stati.push_back(StatoVersione[i]);
    }
    Nomi = std::move(nomi);
    Cartelle = std::move(cartelleOrdinate);
    StatoVersione = std::move(stati);
}

void TTesto::AggiungiVersioneOnline(const std::string& nome, int libri)
{
    Nomi.push_back(nome);
    // The folder slot holds the name without the online suffix, or "" for a name shorter than the
    // suffix.
    Cartelle.push_back(nome.size() >= kSuffissoOnline.size() ? nome.substr(0, nome.size() - kSuffissoOnline.size())
                                                             : std::string());
    // The count comes from the server's list: outside the books a translation can have it would
    // read as a translation on disk, or overflow into one.
    StatoVersione.push_back(-std::clamp(libri, 0, LibriConDeuterocanonici) - 2);
}

bool TTesto::ImpostaHttp(platform::HttpClient* client)
{
    return Online.ImpostaHttp(client);
}

// A switch that fails changes nothing: the collection is taken only with the translation.
bool TTesto::CambiaVersione(const std::string& nome, const std::string& collezione)
{
    if (!ApriVersione(nome))
        return false;
    if (!collezione.empty())
        CollezioneNote = collezione;
    return true;
}

bool TTesto::ApriVersione(const std::string& nome)
{
    // Searching from the end makes the last entry with this exact name win.
    const auto trovato = std::find(Nomi.rbegin(), Nomi.rend(), nome);
    if (trovato == Nomi.rend()) {
        motivoNonAperta_ = {};
        return false;
    }
    const int a = static_cast<int>(Nomi.rend() - trovato) - 1;
    // An online entry only becomes current; Attuale holds minus its list position.
    if (StatoVersione[a] <= -2) {
        Attuale = -a;
        return true;
    }
    if (StatoVersione[a] == -1) {
        // Built before anything is closed: a translation that cannot be read changes nothing.
        bool ok = false;
        auto traduzione = std::make_unique<TcTraduzione>(this, Cartelle[a], ok);
        if (!ok) {
            motivoNonAperta_ = traduzione->Motivo();
            return false;
        }
        OggettiTraduzione.push_back(std::move(traduzione));
        StatoVersione[a] = static_cast<int>(OggettiTraduzione.size()) - 1;
        Attuale = StatoVersione[a];
        SegnaAperta(Attuale);
        return true;
    }
    const int indice = StatoVersione[a];
    if (std::find(Aperte, Aperte + nAperte, indice) != Aperte + nAperte) {
        Attuale = indice;
        return true;
    }
    TcTraduzione& traduzione = *OggettiTraduzione[indice];
    // A translation built earlier whose files SegnaAperta closed reads them again; on failure its
    // files are left closed and Attuale is unchanged.
    if (!traduzione.ApriFile(Cartelle[a])) {
        motivoNonAperta_ = traduzione.Motivo();
        traduzione.ChiudiFile();
        return false;
    }
    Attuale = indice;
    SegnaAperta(indice);
    return true;
}

// At most three translations keep their files open: the one opened first is closed to make room.
void TTesto::SegnaAperta(int indice)
{
    // Aperte is kept in opening order, so dropping entry 0 and shifting the rest evicts the one
    // opened first; reselecting an open one does not move it.
    if (nAperte == kMassimoAperte) {
        OggettiTraduzione[Aperte[0]]->ChiudiFile();
        std::copy(Aperte + 1, Aperte + nAperte, Aperte);
        --nAperte;
    }
    Aperte[nAperte++] = indice;
}

std::string TTesto::VersioneNome(int n) const
{
    return n >= 1 && n <= nVersioni() ? Nomi[n - 1] : std::string();
}

std::filesystem::path TTesto::CartellaVersione(int n) const
{
    if (n < 1 || n > nVersioni() || StatoVersione[n - 1] <= -2)
        return {};
    return Cartelle[n - 1];
}

int TTesto::VersioneAttuale() const
{
    // Online, Attuale is -a, so the entry is a + 1; e.g. a = 4 gives 5.
    if (Attuale < 0)
        return 1 - Attuale;
    // On disk, the entry is the one whose state equals Attuale; when none matches, as before any
    // change, the search runs to the end and nVersioni() + 1 comes back.
    const auto trovato = std::find(StatoVersione.begin(), StatoVersione.end(), Attuale);
    return static_cast<int>(trovato - StatoVersione.begin()) + 1;
}

TcTraduzione* TTesto::Traduzione() const
{
    if (Attuale < 0 || Attuale >= static_cast<int>(OggettiTraduzione.size()))
        return nullptr;
    return OggettiTraduzione[Attuale].get();
}

std::string TTesto::VersioneAbbreviazione() const
{
    if (VersioneOnline())
        return Nomi[-Attuale];
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->NomeBreve : std::string();
}

int TTesto::VersioneLingua() const
{
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->CodiceLingua : 0;
}

int TTesto::nLibri() const
{
    if (VersioneOnline())
        return -StatoVersione[-Attuale] - 2;
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->nLibri : 0;
}

std::string TTesto::TestoInterlineare(const std::string& nome, int b, int c, int v)
{
    const auto trovato = std::find(Nomi.rbegin(), Nomi.rend(), nome);
    if (trovato == Nomi.rend())
        return {};
    const int a = static_cast<int>(Nomi.rend() - trovato) - 1;
    // Only a translation already opened has its verse counts; one never opened, or online, gives
    // no text.
    if (StatoVersione[a] < 0)
        return {};
    const TcTraduzione& traduzione = *OggettiTraduzione[StatoVersione[a]];
    if (b < 1 || b > traduzione.nLibri || v < 1 || v > traduzione.nVersetti(b, c))
        return {};
    FileDati testo, indice;
    if (!testo.Apri(Dati::PercorsoFile(Cartelle[a], Dati::InterlinBin)) ||
        !indice.Apri(Dati::PercorsoFile(Cartelle[a], Dati::InterlinInd)))
        return {};
    const int n = traduzione.VersettoAssoluto(CreaRif(b, c, v));
    // Each verse has a 3-byte entry in the index holding the 1-based start of its text, or 0 for
    // none, so verse n's entry is at byte 3(n - 1).
    const std::uint64_t inizio = indice.Numero3Da(3ull * (n - 1));
    if (inizio == 0)
        return {};
    // The text runs to the start of the next verse that has one (0 marks a verse without text).
    std::uint64_t fine = testo.Dimensione() + 1;
    for (int seguente = n + 1; seguente <= traduzione.nVersettiTotali(); ++seguente) {
        if (const std::uint64_t s = indice.Numero3Da(3ull * (seguente - 1)); s != 0) {
            fine = s;
            break;
        }
    }
    // A damaged index (a next start before this one) gives no text rather than a wild read.
    if (fine <= inizio)
        return {};
    // The length is capped at kMassimoInterlineare; NUL separators inside the text are shown as
    // '|'.
    std::string risultato = testo.LeggiDa(inizio - 1, std::min<std::uint64_t>(fine - inizio, kMassimoInterlineare));
    std::replace(risultato.begin(), risultato.end(), '\0', '|');
    return risultato;
}

void TTesto::SetLingua(int lingua)
{
    if (lingua == Lingua)
        return;
    // An out-of-range language is ignored, yet the names of the current one are still reloaded.
    if (lingua >= 0 && lingua <= 4)
        Lingua = lingua;
    CaricaNomiLibri(Lingua);
}

void TTesto::CaricaNomiLibri(int lingua)
{
    NomiLibri.Carica(CartellaDati, lingua);
}

int TTesto::LibroDiPosizione(int p) const
{
    if (p < 1 || p > TNomiLibri::nLibri)
        return 0;
    // A translation on disk with exactly LibriSenzaDeuterocanonici books keeps positions as they
    // are; online ones and any other count go through the 73-book order.
    return VersioneOnline() || nLibri() != LibriSenzaDeuterocanonici ? OrdineLibri73(p) : p;
}
