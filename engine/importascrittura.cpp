// Writing the data folder of an import: words numbered in sorted order, every file built in memory
// and written whole into a new folder beside the output folder, the optional roots, the header
// last; then the new folder takes the place of the output folder.

#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "engine/libri.h"
#include "engine/libriosis.h"
#include "engine/righetesto.h"
#include "engine/sostituzionecartella.h"
#include "platform/disk/fileio.h"
#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileRadiciParole = "parole_radici.txt";

// True when n cannot be stored in a 3-byte field, whose largest value is Dati::Max3Byte.
bool PiuGrandeDi3Byte(std::size_t n)
{
    return n > Dati::Max3Byte;
}

}  // namespace

// One byte per book position, holding only the low 8 bits of its chapter count. An OSIS reading
// walks every position of the 73-book order, but skips the deuterocanonical positions when the
// translation has none, so the byte count matches NumeroLibri. A plain-text reading covers
// positions 1 to NumeroLibri.
std::string TImportaQuorel::CapitoliPerLibro() const
{
    std::string byte;
    const int ultima = osis_ ? LibriConDeuterocanonici : NumeroLibri;
    for (int p = 1; p <= ultima; ++p) {
        if (osis_ && NumeroLibri == LibriSenzaDeuterocanonici && PosizioneDeuterocanonica(p))
            continue;
        byte += static_cast<char>(capitoli_[p] & 0xFF);
    }
    return byte;
}

bool TImportaQuorel::ControllaLimiti()
{
    // versettoCorrente_ is the next verse number, starting at 1, so a value of 1 means no verse
    // was read.
    const int versetti = versettoCorrente_ - 1;
    if (versetti > Dati::MaxVersetti) {
        Rapporto.push_back({TestoRapporto::TestoTroppoLungo});
        limitiSuperati_ = true;
    }
    // An empty text is reported only when no limit was exceeded, so one run never gives both
    // messages; limitiSuperati_ is kept once set, so an earlier overflow also refuses.
    if (!limitiSuperati_ && (versetti == 0 || parole_.empty())) {
        Rapporto.push_back({TestoRapporto::NessunTesto});
        return false;
    }
    return !limitiSuperati_;
}

bool TImportaQuorel::Scrivi()
{
    if (Annullata || !ControllaLimiti())
        return false;
    const fs::path uscita = CartellaUscita();
    // A replacement that an earlier import left half done is finished first.
    Sostituzione::CompletaSostituzioni(uscita.parent_path());
    const fs::path nuova = Sostituzione::CartellaNuova(uscita);
    // The handle stays open for the whole write; an invalid one means the new folder could not be
    // made, and the report names the output folder's header file.
    const platform::UniqueFd blocco = Sostituzione::CreaNuova(uscita);
    if (!blocco.valid()) {
        Rapporto.push_back({TestoRapporto::FileNonScritto, platform::utf8ToCp1252(uscita.string() + "/"),
                            std::string(Dati::Nocc), "."});
        return false;
    }
    int nRadici = 0;
    bool ok = ScriviDati(nuova, nRadici);
    if (ok) {
        Progresso(99);
        const Dati::Intestazione intestazione{.nParole = static_cast<int>(parole_.size()),
                                              .nRadici = nRadici,
                                              .nPunteggiature = static_cast<int>(punteggiature_.size()),
                                              .lingua = Lingua,
                                              .nome = Nome,
                                              .nLibri = NumeroLibri};
        // The output folder is replaced only if the header file was written.
        ok = ScriviFile(nuova, Dati::Nocc, Dati::TestoIntestazione(intestazione)) && MettiAlPosto(nuova, uscita);
    }
    if (!ok) {
        std::error_code ec;
        // Any failure after the new folder exists deletes it; the error_code overload keeps a
        // failed deletion from throwing.
        fs::remove_all(nuova, ec);
    }
    return ok;
}

// The folder itself: behind a link, the folder it leads to, whose place the new translation takes.
fs::path TImportaQuorel::CartellaUscita() const
{
    fs::path uscita = opzioni_.uscita.lexically_normal();
    if (!uscita.has_filename())
        uscita = uscita.parent_path();
    std::error_code ec;
    // canonical follows the whole link chain; if it fails, the link path itself is returned.
    if (fs::is_symlink(uscita, ec))
        if (fs::path reale = fs::canonical(uscita, ec); !ec)
            return reale;
    return uscita;
}

bool TImportaQuorel::ScriviDati(const fs::path& cartella, int& nRadici)
{
    const int V = versettoCorrente_ - 1;
    const int N = static_cast<int>(parole_.size());

    const std::string vincinl = CapitoliPerLibro() + versettiPerCapitolo_;
    Progresso(70);

    std::string titoli;
    if (!titoli_.empty()) {
        // The index part takes 3 bytes per verse, so a title at offset t of titoli_ is stored as
        // 3*V+1+t (V=2, t=0 gives 7). A verse without a title gets 0, which no real title value
        // can equal.
        titoli.reserve(3 * V + titoli_.size());
        for (int t : titoloVersetto_)
            Dati::Aggiungi3(titoli, t < 0 ? 0 : static_cast<std::uint32_t>(3 * V + 1 + t));
        titoli += titoli_;
    }
    Progresso(72);

    // Word numbers: the place of each word in the sorted list.
    std::vector<int> ordine(N);  // sorted position -> id - 1
    std::iota(ordine.begin(), ordine.end(), 0);
    // Words are ordered by the bytes of their lower-case text. numero maps id-1 to the 1-based
    // sorted place: with "zeta" as id 1 and "alfa" as id 2, ordine is {1,0}, so "alfa" is word 1
    // and "zeta" is word 2.
    std::sort(ordine.begin(), ordine.end(), [this](int a, int b) { return parole_[a].testo < parole_[b].testo; });
    Progresso(74);
    std::vector<std::uint32_t> numero(N);
    for (int j = 0; j < N; ++j)
        numero[ordine[j]] = static_cast<std::uint32_t>(j + 1);
    Progresso(76);

    std::string quorelBin;
    std::string quorelInd;
    quorelBin.reserve(tokenId_.size() * 3);
    quorelInd.reserve(3 * V);
    std::size_t t = 0;
    // Tokens are grouped by verse, and quorelInd receives the end offset of each verse's tokens.
    // The loop stops once the token file passes the 3-byte range; the size check below then
    // reports it.
    for (int n : tokenPerVersetto_) {
        for (int i = 0; i < n; ++i, ++t)
            Dati::AggiungiToken(quorelBin,
                                {numero[tokenId_[t] - 1], static_cast<std::uint32_t>(tokenPunteggiatura_[t] + 1)});
        if (PiuGrandeDi3Byte(quorelBin.size()))
            break;
        Dati::Aggiungi3(quorelInd, static_cast<std::uint32_t>(quorelBin.size()));
    }
    Progresso(78);

    std::string puntegg;
    // Each punctuation string ends with a NUL byte, in the order they were first met.
    for (const std::string& p : punteggiature_) {
        puntegg += p;
        puntegg += '\0';
    }

    std::string paroleLst;
    std::string paroleInd;
    std::string posti;
    std::string nvoltep;
    std::size_t occorrenze = 0;
    // All four lists follow the sorted order. paroleLst joins the texts with no separator, and
    // paroleInd holds each word's end offset. posti holds one 2-byte verse per occurrence, and
    // nvoltep holds the running count of occurrences. Words "a" (2 occurrences) and "bb" (1) give
    // paroleInd 1,3 and nvoltep 2,3.
    for (int id : ordine) {
        paroleLst += parole_[id].testo;
        Dati::Aggiungi3(paroleInd, static_cast<std::uint32_t>(paroleLst.size() & Dati::Max3Byte));
        for (int v : parole_[id].versetti)
            Dati::Aggiungi2(posti, static_cast<std::uint32_t>(v));
        occorrenze += parole_[id].versetti.size();
        Dati::Aggiungi3(nvoltep, static_cast<std::uint32_t>(occorrenze & Dati::Max3Byte));
    }

    // The layout's 3-byte offsets cannot go further: refuse rather than wrap.
    bool entro = true;
    // Posti is checked by its occurrence count rather than its byte size.
    for (const auto& [nome, dimensione] :
         {std::pair{Dati::QuorelBin, quorelBin.size()}, std::pair{Dati::ParoleLst, paroleLst.size()},
          std::pair{Dati::Titoli, titoli.size()}, std::pair{Dati::Posti, occorrenze}}) {
        if (PiuGrandeDi3Byte(dimensione)) {
            Rapporto.push_back({TestoRapporto::FileTroppoGrande, std::string(nome)});
            entro = false;
        }
    }
    if (!entro)
        return false;

    // Each call runs before "&& ok", so every file is still attempted after a failure and each
    // failure adds its own report line.
    bool ok = ScriviFile(cartella, Dati::Vincinl, vincinl);
    if (!titoli.empty())
        ok = ScriviFile(cartella, Dati::Titoli, titoli) && ok;
    ok = ScriviFile(cartella, Dati::QuorelBin, quorelBin) && ok;
    ok = ScriviFile(cartella, Dati::QuorelInd, quorelInd) && ok;
    ok = ScriviFile(cartella, Dati::Puntegg, puntegg) && ok;
    ok = ScriviFile(cartella, Dati::ParoleLst, paroleLst) && ok;
    ok = ScriviFile(cartella, Dati::ParoleInd, paroleInd) && ok;
    ok = ScriviFile(cartella, Dati::Posti, posti) && ok;
    ok = ScriviFile(cartella, Dati::Nvoltep, nvoltep) && ok;
    // Swapping with an empty vector frees the occurrence lists' memory before the roots are built.
    for (Parola& p : parole_)
        std::vector<int>().swap(p.versetti);
    Progresso(80);
    if (!ok)
        return false;
    // After a cancellation the roots are skipped, nRadici stays 0 and the translation is still put
    // in place.
    if (!Annullata)
        nRadici = ScriviRadici(cartella, ordine);
    return true;
}

// The roots from parole_radici.txt; the number of roots written (0 when none).
int TImportaQuorel::ScriviRadici(const fs::path& cartella, const std::vector<int>& ordine)
{
    // A roots file that is too large or missing, or too many words, is reported and gives 0 roots;
    // the data files already written stand.
    const auto percorso = Dati::PercorsoFile(cartellaIngresso_, FileRadiciParole);
    bool troppoGrande = false;
    const auto testo = Dati::LeggiFile(percorso, Dati::MassimoFileDati, &troppoGrande);
    if (troppoGrande) {
        Rapporto.push_back({TestoRapporto::FileTroppoGrande, platform::utf8ToCp1252(percorso.string())});
        return 0;
    }
    if (!testo) {
        Rapporto.push_back({TestoRapporto::NessunaRadice});
        return 0;
    }
    const int N = static_cast<int>(ordine.size());
    if (N > Dati::MaxParoleConRadici) {
        Rapporto.push_back({TestoRapporto::ParoleTroppeRadici});
        return 0;
    }
    // The first line for each word, the word compared ignoring case.
    std::unordered_map<std::string, std::string> radiceDi;
    // Each line reads "word=root", split at its first '='. The key is lower-cased, and try_emplace
    // keeps the first line for each key. Lines without '=' are ignored.
    for (const std::string& riga : RigheTesto(*testo)) {
        const std::size_t uguale = riga.find('=');
        if (uguale != std::string::npos)
            radiceDi.try_emplace(platform::lower1252(std::string_view(riga).substr(0, uguale)),
                                 riga.substr(uguale + 1));
    }

    struct Radice {
        std::string testo;
        std::vector<int> parole;  // sorted positions of its words, ascending
    };
    std::map<std::string, Radice> radici;  // by lower case: the sorted order, roots met ignoring case
    int senzaRadice = 0;
    std::string mancanti;
    for (int c = 0; c < N; ++c) {
        const std::string& parola = parole_[ordine[c]].testo;
        std::string radice = "*";
        // Word texts are already lower case, so they match the keys directly. Each entry is moved
        // out and erased. A word without a line gets the root "*", and only the first 20 such
        // words are listed.
        if (const auto it = radiceDi.find(parola); it != radiceDi.end()) {
            radice = std::move(it->second);
            radiceDi.erase(it);
        } else if (++senzaRadice <= 20) {
            mancanti += " " + parola;
        }
        // Roots that differ only in case join one entry, which keeps the spelling met first. The
        // map's key order numbers the roots 1 to R.
        const std::string chiave = platform::lower1252(radice);
        auto [voce, nuova] = radici.try_emplace(chiave);
        if (nuova)
            voce->second.testo = std::move(radice);
        voce->second.parole.push_back(c);
        // The word loop fills 80 to 95 percent; the 64-bit product avoids overflow (N=1000, c=500
        // gives 87).
        Progresso(static_cast<int>(c * 15LL / N + 80));
        if (Annullata)
            return 0;
    }
    if (senzaRadice > 0) {
        RigaRapporto riga{TestoRapporto::ParoleSenzaRadice, std::to_string(senzaRadice),
                          TestoRapporto::ParoleSenzaRadice2};
        // Only 20 words are listed, so from 21 on the line says there are others.
        if (senzaRadice >= 21)
            riga.emplace_back(TestoRapporto::ParoleSenzaRadiceAltre);
        riga.emplace_back(":" + mancanti + ".");
        Rapporto.push_back(std::move(riga));
    }

    const int R = static_cast<int>(radici.size());
    std::string radiciLst;
    std::string radiciInd;
    // Two bytes per sorted word hold its root number, high byte first; every word joins some root,
    // "*" included, so no entry stays zero.
    std::string pararad(2 * static_cast<std::size_t>(N), '\0');
    std::string radapar;
    std::string nvolter;
    int r = 0;
    for (const auto& [chiave, radice] : radici) {
        // A root that is too long, or a root list past its limit, drops all the roots; nothing has
        // been written yet, so no root file exists.
        if (radice.testo.size() >= Dati::LunghezzaRadice) {
            Rapporto.push_back({TestoRapporto::RadiceTroppoLunga, radice.testo});
            return 0;
        }
        radiciLst += radice.testo;
        const auto fine = radiciLst.size() <= Dati::MaxRadiciLst
            ? Dati::ValoreFineRadice(r + 1, static_cast<std::uint32_t>(radiciLst.size()))
            : std::nullopt;
        if (!fine) {
            Rapporto.push_back({TestoRapporto::RadiciTroppoLunghe});
            return 0;
        }
        Dati::Aggiungi2(radiciInd, *fine);
        for (int c : radice.parole) {
            pararad[2 * c] = static_cast<char>((r + 1) >> 8);
            pararad[2 * c + 1] = static_cast<char>((r + 1) & 0xFF);
            // radapar lists 1-based sorted word places grouped by root, and nvolter holds the
            // running count per root. If root 1 holds words 2 and 5 and root 2 holds word 1,
            // radapar is 2,5,1 and nvolter is 2,3.
            Dati::Aggiungi2(radapar, static_cast<std::uint32_t>(c + 1));
        }
        Dati::Aggiungi2(nvolter, static_cast<std::uint32_t>(radapar.size() / 2));
        // The root loop fills 95 to 99 percent.
        Progresso(static_cast<int>(r * 4LL / R + 95));
        if (Annullata)
            return 0;
        ++r;
    }
    bool ok = ScriviFile(cartella, Dati::RadiciLst, radiciLst);
    ok = ScriviFile(cartella, Dati::RadiciInd, radiciInd) && ok;
    ok = ScriviFile(cartella, Dati::Pararad, pararad) && ok;
    ok = ScriviFile(cartella, Dati::Radapar, radapar) && ok;
    ok = ScriviFile(cartella, Dati::Nvolter, nvolter) && ok;
    if (ok)
        return R;
    std::error_code ec;
    // A partial set of root files is deleted, and removal errors are ignored, so the translation
    // goes in place without roots.
    for (std::string_view nome : Dati::FileRadici)
        fs::remove(cartella / nome, ec);
    return 0;
}

bool TImportaQuorel::ScriviFile(const fs::path& cartella, std::string_view nome, const std::string& dati)
{
    if (platform::writeNewFile(cartella / nome, dati))
        return true;
    // The report names the output folder, not the new folder beside it, where the file was
    // actually being written.
    Rapporto.push_back({TestoRapporto::FileNonScritto, platform::utf8ToCp1252(opzioni_.uscita.string() + "/"),
                        std::string(nome), "."});
    return false;
}

// Puts the new translation in place of the output folder's, all or nothing.
bool TImportaQuorel::MettiAlPosto(const fs::path& nuova, const fs::path& uscita)
{
    if (Sostituzione::Sostituisci(nuova, uscita))
        return true;
    Rapporto.push_back(
        {TestoRapporto::FileNonScritto, platform::utf8ToCp1252(uscita.string() + "/"), std::string(Dati::Nocc), "."});
    return false;
}
