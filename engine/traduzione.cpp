/*
 * Builds a translation from its data folder. The constructor has the whole folder checked, then
 * Leggi turns the small files into in-memory tables (word list, word ends, punctuation, running
 * chapter and verse totals), and Carica keeps the large files loaded for readers. ApriFile and
 * ChiudiFile let TTesto drop and reload those files without rebuilding the tables. Book, chapter
 * and verse arithmetic runs on the running totals, where entry k holds the sum of the first k
 * counts.
 */
#include "engine/traduzione.h"

#include "engine/datitraduzione.h"
#include "engine/libri.h"
#include "engine/nomilibri.h"
#include "platform/text/cp1252.h"

#include <algorithm>

TcTraduzione::TcTraduzione(TTesto* testo, const std::filesystem::path& cartella, bool& ok) : Testo(testo)
{
    ok = false;
    // The whole folder is checked first: sizes, offsets, tokens and occurrences against the header
    // and each other, so no reader below can go out of range. The check's bytes are what is kept.
    Dati::EsitoControllo controllo = Dati::ControllaCartella(cartella);
    if (!controllo.ok) {
        motivo_ = controllo.motivo;
        return;
    }
    const Dati::Intestazione& intestazione = controllo.intestazione;
    nParole = intestazione.nParole;
    nRadici = intestazione.nRadici;
    nPunteggiature = intestazione.nPunteggiature;
    nLibri = intestazione.nLibri;
    CodiceLingua = static_cast<std::uint8_t>(intestazione.codiceLingua);
    TokenATreByte = controllo.treByte;
    const std::string nomeCartella = platform::utf8ToCp1252(cartella.filename().string());
    NomeBreve = nomeCartella.size() > 4 ? nomeCartella.substr(4) : std::string();
    ok = Leggi(controllo);
    if (!ok) {
        // Sizes the check passed that still do not add up: the files disagree among themselves.
        motivo_ = {Dati::Difetto::ContenutoErrato, {}};
        return;
    }
    // Leggi runs first and reads views into controllo.byte; Carica then moves the files it keeps
    // out of that map, so none is read twice.
    ok = Carica(controllo.byte, cartella);
}

bool TcTraduzione::Leggi(const Dati::EsitoControllo& controllo)
{
    auto file = [&controllo](std::string_view nome) { return controllo.byte.find(nome)->second.Byte(); };
    const std::string_view parole = file(Dati::ParoleLst);
    const std::string_view fineParole = file(Dati::ParoleInd);
    const std::string_view punteggiature = file(Dati::Puntegg);
    const std::string_view vincinl = file(Dati::Vincinl);

    // The word list is cut at its first NUL, and the bytes after it are dropped.
    Parole = std::string(parole.substr(0, parole.find('\0')));
    // A leading 0 makes FineParole one longer than the number of entries, which the final check
    // expects to be nParole + 1; a trailing part of fewer than 3 bytes is ignored.
    FineParole.assign(1, 0);
    FineParole.reserve(fineParole.size() / 3 + 1);
    for (std::size_t i = 0; i + 3 <= fineParole.size(); i += 3)
        FineParole.push_back(static_cast<int>(Dati::Leggi3(fineParole, i)));

    // Entry 0 is an empty string, so the file's first punctuation has number 1; a trailing NUL
    // adds no empty entry, while two NULs in a row do.
    Punteggiature.assign(1, std::string());
    for (std::size_t inizio = 0; inizio < punteggiature.size();) {
        auto fine = punteggiature.find('\0', inizio);
        if (fine == std::string::npos)
            fine = punteggiature.size();
        Punteggiature.emplace_back(punteggiature.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    PunteggiaturePronte.clear();
    PunteggiaturePronte.reserve(Punteggiature.size());
    for (const std::string& p : Punteggiature)
        PunteggiaturePronte.push_back(PreparaPunteggiatura(p));

    const auto libri = static_cast<std::size_t>(nLibri);
    BaseCapitoli.assign(1, 0);
    // The first nLibri bytes of vincinl are chapter counts per book: counts 50 and 40 give
    // BaseCapitoli 0, 50, 90.
    for (std::size_t b = 0; b < libri && b < vincinl.size(); ++b)
        BaseCapitoli.push_back(BaseCapitoli.back() + static_cast<unsigned char>(vincinl[b]));
    BaseVersetti.assign(1, 0);
    // The bytes after them are verse counts per chapter in order, summed the same way into
    // BaseVersetti.
    for (std::size_t k = libri; k < vincinl.size(); ++k)
        BaseVersetti.push_back(BaseVersetti.back() + static_cast<unsigned char>(vincinl[k]));
    // The sizes agree only when every word end, book and chapter is present; otherwise the
    // constructor reports ContenutoErrato.
    return static_cast<int>(FineParole.size()) == nParole + 1 && static_cast<int>(BaseCapitoli.size()) == nLibri + 1 &&
        static_cast<int>(BaseVersetti.size()) == nCapitoliTotali() + 1;
}

// Takes the bytes of the files that stay open: from the check's reads, or read now, each in one call.
bool TcTraduzione::Carica(std::map<std::string, FileInMemoria, std::less<>>& byte,
                          const std::filesystem::path& cartella)
{
    auto carica = [&](FileCaricato& file, std::string_view nome) {
        if (const auto letto = byte.find(nome); letto != byte.end()) {
            file.Carica(std::move(letto->second));
            return true;
        }
        auto letto = FileInMemoria::Apri(Dati::PercorsoFile(cartella, nome));
        if (!letto) {
            motivo_ = {Dati::Difetto::FileIlleggibile, std::string(nome)};
            return false;
        }
        file.Carica(std::move(*letto));
        return true;
    };
    ChiudiFile();
    if (!carica(QuorelInd, Dati::QuorelInd) || !carica(QuorelBin, Dati::QuorelBin) || !carica(Posti, Dati::Posti) ||
        !carica(Nvoltep, Dati::Nvoltep))
        return false;
    // The five root files are required only when the translation has roots.
    if (nRadici > 0 &&
        (!carica(Radapar, Dati::Radapar) || !carica(RadiciInd, Dati::RadiciInd) ||
         !carica(RadiciLst, Dati::RadiciLst) || !carica(Nvolter, Dati::Nvolter) || !carica(Pararad, Dati::Pararad)))
        return false;
    // The titles file is optional: its failure does not fail the load, though it still sets
    // motivo_.
    carica(Titoli, Dati::Titoli);
    return true;
}

bool TcTraduzione::ApriFile(const std::filesystem::path& cartella)
{
    std::map<std::string, FileInMemoria, std::less<>> nessuno;
    return Carica(nessuno, cartella);
}

void TcTraduzione::ChiudiFile()
{
    for (FileCaricato* file :
         {&Radapar, &RadiciInd, &QuorelInd, &RadiciLst, &QuorelBin, &Nvolter, &Posti, &Pararad, &Nvoltep, &Titoli})
        file->Chiudi();
}

int TcTraduzione::Voce(const std::vector<int>& lista, int i)
{
    // Out-of-range indexes read as 0, so the arithmetic below gives 0 instead of reading outside
    // the lists.
    return i >= 0 && i < static_cast<int>(lista.size()) ? lista[i] : 0;
}

int TcTraduzione::nCapitoli(int b) const
{
    if (b < 1 || b > nLibri)
        return 0;
    // This is a difference of running totals: with BaseCapitoli 0, 50, 90, book 2 has 40 chapters.
    return Voce(BaseCapitoli, b) - Voce(BaseCapitoli, b - 1);
}

int TcTraduzione::nVersetti(int b, int c) const
{
    if (c < 1 || c > nCapitoli(b))
        return 0;
    const int k = Voce(BaseCapitoli, b - 1) + c;
    return Voce(BaseVersetti, k) - Voce(BaseVersetti, k - 1);
}

int TcTraduzione::CapitoloAssoluto(const RifCodificato& r) const
{
    return Voce(BaseCapitoli, LibroDiRif(r) - 1) + CapitoloDiRif(r);
}

int TcTraduzione::VersettoAssoluto(const RifCodificato& r) const
{
    return Voce(BaseVersetti, CapitoloAssoluto(r) - 1) + VersettoDiRif(r);
}

namespace {

// The smallest index from 1 on whose running total reaches n (the lists never decrease).
int PrimoIndiceFino(const std::vector<int>& basi, int n)
{
    // Searching from index 1 skips the leading 0: in 0, 50, 90 the value 51 gives 2 and 50 gives
    // 1.
    return static_cast<int>(std::lower_bound(basi.begin() + 1, basi.end(), n) - basi.begin());
}

}  // namespace

RifCodificato TcTraduzione::TrovaVersetto(int n) const
{
    const int ultimo = nVersettiTotali();
    if (ultimo < 1)
        return {};
    n = std::clamp(n, 1, ultimo);
    // k is the absolute chapter holding verse n and b the book holding chapter k; subtracting the
    // totals before them gives the chapter within the book and the verse within the chapter.
    const int k = PrimoIndiceFino(BaseVersetti, n);
    const int b = PrimoIndiceFino(BaseCapitoli, k);
    return CreaRif(b, k - BaseCapitoli[b - 1], n - BaseVersetti[k - 1]);
}

RifCodificato TcTraduzione::TrovaCapitolo(int n) const
{
    const int ultimo = nCapitoliTotali();
    if (ultimo < 1)
        return {};
    n = std::clamp(n, 1, ultimo);
    const int b = PrimoIndiceFino(BaseCapitoli, n);
    return CreaRif(b, n - BaseCapitoli[b - 1], 1);
}

int TcTraduzione::LibroDiPosizione(int p) const
{
    if (p < 1 || p > nLibri)
        return 0;
    return nLibri == LibriSenzaDeuterocanonici ? p : OrdineLibri73(p);
}

int TcTraduzione::VuotiSegnatiDopo(int v)
{
    if (v < 1 || v > nVersettiTotali())
        return 0;
    const std::uint32_t da = v > 1 ? QuorelInd.Numero3Da(3ull * (v - 2)) : 0;
    const std::uint32_t a = QuorelInd.Numero3Da(3ull * (v - 1));
    if (a < da + 3)
        return 0;
    const std::string_view byte = QuorelBin.Vista(da, a - da);
    Dati::Token token, ultimo;
    for (std::size_t pos = 0; Dati::LeggiToken(byte, pos, token);)
        ultimo = token;
    if (ultimo.punteggiatura >= Punteggiature.size())
        return 0;
    const std::string& p = Punteggiature[ultimo.punteggiatura];
    const auto fine = p.find(Dati::Segno::FineVersetto);
    if (fine == std::string::npos)
        return 0;
    // Signs count only after the end-of-verse mark: n VersettiVuoti signs give n + 1; otherwise
    // one VersettoVuoto sign after the mark gives 1.
    const auto undici = std::count(p.begin() + static_cast<std::ptrdiff_t>(fine), p.end(), Dati::Segno::VersettiVuoti);
    if (undici > 0)
        return static_cast<int>(undici) + 1;
    return p.find(Dati::Segno::VersettoVuoto, fine) != std::string::npos ? 1 : 0;
}

bool TcTraduzione::ParoleInRtf()
{
    // The check runs once and is cached: it tells whether the word list holds no RTF control
    // characters (backslash or braces).
    if (!paroleInRtf_)
        paroleInRtf_ = Parole.find('\\') == std::string::npos && Parole.find('{') == std::string::npos &&
            Parole.find('}') == std::string::npos;
    return *paroleInRtf_;
}
