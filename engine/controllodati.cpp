// The check of a data folder before it is opened: a damaged or hostile folder is refused here, so
// that no reader ever indexes past the end of one of its files.
#include "engine/datitraduzione.h"
#include "engine/libri.h"

#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A version for processors with AVX2 beside the plain one, chosen when the program starts; other
// processors than x86 have the plain one only.
#if defined(__x86_64__) || defined(__i386__)
#define CLONI_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define CLONI_AVX2
#endif

namespace Dati {
namespace {

// The two passes over every byte of the text and of the occurrences, in vectors of 32 bytes: on
// a processor with AVX2 each vector is one register, elsewhere the compiler splits it.
constexpr int Larghezza = 32;
using Byte32 = unsigned char __attribute__((vector_size(Larghezza)));
using Numero16 = std::uint16_t __attribute__((vector_size(Larghezza)));

// Whether the first `n` bytes of quorel.bin (n a multiple of 3) are tokens of three bytes each,
// words 1 to `nParole` and punctuation strings 1 to `nPunteggiature`, for a folder whose numbers
// never need more (nParole <= 65535, nPunteggiature <= 255). The part of a token a byte is comes
// from its place modulo 3, and three vectors hold whole tokens.
CLONI_AVX2 bool TokenDiTreByte(std::string_view testo, std::size_t n, std::uint32_t nParole,
                               std::uint32_t nPunteggiature)
{
    const auto* byte = reinterpret_cast<const unsigned char*>(testo.data());
    Byte32 parola[3], punteggiatura[3];
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < Larghezza; ++j) {
            parola[k][j] = (k * Larghezza + j) % 3 == 0 ? 0xFF : 0;
            punteggiatura[k][j] = (k * Larghezza + j) % 3 == 2 ? 0xFF : 0;
        }
    const Byte32 zero{};
    const Byte32 alto = zero + static_cast<unsigned char>(nParole >> 8);
    const Byte32 basso = zero + static_cast<unsigned char>(nParole & 0xFF);
    const Byte32 ultimaPunteggiatura = zero + static_cast<unsigned char>(nPunteggiature - 1);
    Byte32 fuori = zero;
    std::size_t i = 0;
    // Each vector is read again one byte on, where the low byte of a word stands under its high
    // byte; so a block needs one byte past its own.
    for (; i + 3 * Larghezza + 1 <= n; i += 3 * Larghezza) {
        for (int k = 0; k < 3; ++k) {
            Byte32 a, b;
            std::memcpy(&a, byte + i + Larghezza * k, sizeof a);
            std::memcpy(&b, byte + i + Larghezza * k + 1, sizeof b);
            const Byte32 parolaFuori = (Byte32)(a > alto) | ((Byte32)(a == alto) & (Byte32)(b > basso)) |
                ((Byte32)(a == zero) & (Byte32)(b == zero));
            // A 0 wraps round to 255, so one comparison finds both ends.
            fuori |= (parolaFuori & parola[k]) | ((Byte32)(a - 1 > ultimaPunteggiatura) & punteggiatura[k]);
        }
    }
    for (int j = 0; j < Larghezza; ++j)
        if (fuori[j] != 0)
            return false;
    for (; i < n; i += 3) {
        const std::uint32_t w = byte[i] * 256u + byte[i + 1];
        if (w - 1u >= nParole || byte[i + 2] - 1u >= nPunteggiature)
            return false;
    }
    return true;
}

// Whether each of the `n` 2-byte numbers of posti.bin is a verse, 1 to `nVersetti`.
CLONI_AVX2 bool TuttiVersetti(std::string_view posti, std::size_t n, std::uint16_t nVersetti)
{
    constexpr std::size_t Numeri = Larghezza / 2;
    const auto* byte = reinterpret_cast<const unsigned char*>(posti.data());
    const Numero16 ultimo = Numero16{} + static_cast<std::uint16_t>(nVersetti - 1);
    Numero16 fuori{};
    std::size_t k = 0;
    for (; k + Numeri <= n; k += Numeri) {
        Numero16 v;
        std::memcpy(&v, byte + 2 * k, sizeof v);
        if constexpr (std::endian::native == std::endian::little)
            v = (v << 8) | (v >> 8);
        // A 0 wraps round to the largest number, so one comparison finds both ends.
        fuori |= (Numero16)(v - 1 > ultimo);
    }
    for (std::size_t j = 0; j < Numeri; ++j)
        if (fuori[j] != 0)
            return false;
    for (; k < n; ++k)
        if (Leggi2(posti, 2 * k) - 1u >= nVersetti)
            return false;
    return true;
}

class Controllo {
public:
    explicit Controllo(const std::filesystem::path& cartella) : cartella_(cartella) { }

    EsitoControllo Esegui()
    {
        esito_.ok = Intestazione() && Vincinl() && Testo() && Parole() && Occorrenze() && Titoli() && Radici();
        if (esito_.ok)
            Interlineare();
        return std::move(esito_);
    }

private:
    bool Errore(std::string_view file, const std::string& testo, Difetto difetto = Difetto::ContenutoErrato)
    {
        esito_.errore = std::string(file) + ": " + testo;
        esito_.motivo = {difetto, std::string(file)};
        return false;
    }

    // No file of the layout can be larger than posti.bin at its largest; a larger one is not read.
    // The bytes stay in the result for whoever opens the folder.
    std::optional<std::string_view> File(std::string_view nome)
    {
        const auto percorso = PercorsoFile(cartella_, nome);
        std::error_code ec;
        const auto dimensione = std::filesystem::file_size(percorso, ec);
        if (!ec && dimensione > MassimoFileDati) {
            Errore(nome, "too large", Difetto::FileTroppoGrande);
            return std::nullopt;
        }
        auto file = FileInMemoria::Apri(percorso);
        if (!file) {
            Errore(nome, "missing or unreadable", Difetto::FileIlleggibile);
            return std::nullopt;
        }
        return (esito_.byte[std::string(nome)] = std::move(*file)).Byte();
    }

    bool Dimensione(std::string_view nome, std::string_view dati, std::size_t attesa)
    {
        if (dati.size() == attesa)
            return true;
        Errore(nome, std::to_string(dati.size()) + " bytes, " + std::to_string(attesa) + " expected",
               Difetto::DimensioneErrata);
        esito_.motivo.dimensione = dati.size();
        esito_.motivo.attesa = attesa;
        return false;
    }

    bool Intestazione()
    {
        const auto testo = File(Nocc);
        if (!testo)
            return false;
        const auto letta = AnalizzaIntestazione(*testo);
        if (!letta)
            return Errore(Nocc, "fewer than five lines");
        esito_.intestazione = *letta;
        const auto& i = esito_.intestazione;
        if (i.nParole <= 0 || static_cast<std::uint32_t>(i.nParole) > Max3Byte)
            return Errore(Nocc, "bad number of words");
        if (i.nRadici < 0 || i.nRadici > MaxRadici)
            return Errore(Nocc, "bad number of roots");
        if (i.nRadici > 0 && i.nParole > MaxParoleConRadici)
            return Errore(Nocc, "too many words for a translation with roots");
        if (i.nPunteggiature <= 0)
            return Errore(Nocc, "bad number of punctuation strings");
        if (i.nLibri != LibriSenzaDeuterocanonici && i.nLibri != LibriConDeuterocanonici)
            return Errore(Nocc, "bad number of books");
        return true;
    }

    bool Vincinl()
    {
        const auto dati = File(Dati::Vincinl);
        if (!dati)
            return false;
        const auto libri = static_cast<std::size_t>(esito_.intestazione.nLibri);
        if (dati->size() < libri)
            return Dimensione(Dati::Vincinl, *dati, libri);
        for (std::size_t b = 0; b < libri; ++b)
            esito_.nCapitoli += static_cast<unsigned char>((*dati)[b]);
        if (!Dimensione(Dati::Vincinl, *dati, libri + esito_.nCapitoli))
            return false;
        for (std::size_t c = libri; c < dati->size(); ++c)
            esito_.nVersetti += static_cast<unsigned char>((*dati)[c]);
        if (esito_.nVersetti == 0)
            return Errore(Dati::Vincinl, "no verse");
        if (esito_.nVersetti > MaxVersetti)
            return Errore(Dati::Vincinl, "more verses than posti.bin can number");
        return true;
    }

    // quorel.ind and quorel.bin: every verse's bytes are whole tokens whose numbers are in range.
    bool Testo()
    {
        const auto indice = File(QuorelInd);
        const auto testo = indice ? File(QuorelBin) : std::nullopt;
        if (!testo || !Dimensione(QuorelInd, *indice, 3u * esito_.nVersetti))
            return false;
        return TestoATreByte(*indice, *testo) || TestoToken(*indice, *testo);
    }

    // Where no number needs more than the shortest token, a whole token is three bytes: every
    // verse's end lies a multiple of 3 on, and each token checks by its place alone. Whatever
    // fails here is looked at again token by token, which names the verse at fault.
    bool TestoATreByte(std::string_view indice, std::string_view testo)
    {
        const auto& i = esito_.intestazione;
        if (i.nParole > 65535 || i.nPunteggiature > 255)
            return false;
        std::size_t inizio = 0;
        for (int v = 0; v < esito_.nVersetti; ++v) {
            const std::size_t fine = Leggi3(indice, 3u * v);
            if (fine < inizio || fine > testo.size() || fine % 3 != 0)
                return false;
            inizio = fine;
        }
        if (!TokenDiTreByte(testo, inizio, static_cast<std::uint32_t>(i.nParole),
                            static_cast<std::uint32_t>(i.nPunteggiature)))
            return false;
        token_ = inizio / 3;
        esito_.treByte = true;
        return true;
    }

    bool TestoToken(std::string_view indice, std::string_view testo)
    {
        const auto& i = esito_.intestazione;
        const auto nParole = static_cast<std::uint32_t>(i.nParole);
        const auto nPunteggiature = static_cast<std::uint32_t>(i.nPunteggiature);
        std::size_t inizio = 0, token = 0;
        for (int v = 0; v < esito_.nVersetti; ++v) {
            const std::size_t fine = Leggi3(indice, 3u * v);
            if (fine < inizio || fine > testo.size())
                return Errore(QuorelInd, "verse " + std::to_string(v + 1) + " ends out of order or past quorel.bin");
            const std::string_view versetto = testo.substr(0, fine);
            const auto* byte = reinterpret_cast<const unsigned char*>(versetto.data());
            std::size_t pos = inizio;
            Token t;
            while (pos < fine) {
                ++token;
                // Nearly every token is three bytes, a word and a punctuation number, neither 0 and
                // both in range: one test tells.
                if (pos + 3 <= fine) {
                    const std::uint32_t parola = byte[pos] * 256u + byte[pos + 1];
                    if (parola - 1u < nParole && byte[pos + 2] - 1u < nPunteggiature) {
                        pos += 3;
                        continue;
                    }
                }
                if (!LeggiToken(versetto, pos, t))
                    return Errore(QuorelBin, "a token runs past the end of verse " + std::to_string(v + 1));
                if (t.parola > nParole || t.punteggiatura > nPunteggiature)
                    return Errore(QuorelBin, "a number out of range in verse " + std::to_string(v + 1));
            }
            inizio = fine;
        }
        token_ = token;
        return true;
    }

    // Offsets of `n` items, `larghezza` bytes each, that must rise and end exactly at `fine`.
    bool Fini(std::string_view nome, std::string_view indice, std::size_t n, int larghezza, std::size_t fine)
    {
        if (!Dimensione(nome, indice, larghezza * n))
            return false;
        std::size_t precedente = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t valore = larghezza == 3 ? Leggi3(indice, 3 * k) : Leggi2(indice, 2 * k);
            if (valore < precedente)
                return Errore(nome, "entry " + std::to_string(k + 1) + " goes backwards");
            precedente = valore;
        }
        if (precedente != fine)
            return Errore(nome, "last entry " + std::to_string(precedente) + ", " + std::to_string(fine) + " expected");
        return true;
    }

    bool Parole()
    {
        const auto lista = File(ParoleLst);
        const auto indice = lista ? File(ParoleInd) : std::nullopt;
        const auto punteggiature = indice ? File(Puntegg) : std::nullopt;
        if (!punteggiature || !Fini(ParoleInd, *indice, esito_.intestazione.nParole, 3, lista->size()))
            return false;
        std::size_t stringhe = 0;
        for (char c : *punteggiature)
            stringhe += c == '\0';
        if (!punteggiature->empty() && punteggiature->back() != '\0')
            return Errore(Puntegg, "the last string has no NUL");
        if (stringhe != static_cast<std::size_t>(esito_.intestazione.nPunteggiature))
            return Errore(Puntegg,
                          std::to_string(stringhe) + " strings, " + std::to_string(esito_.intestazione.nPunteggiature) +
                              " expected");
        return true;
    }

    bool Occorrenze()
    {
        const auto posti = File(Posti);
        const auto conteggi = posti ? File(Nvoltep) : std::nullopt;
        if (!conteggi || !Dimensione(Posti, *posti, 2 * token_) ||
            !Fini(Nvoltep, *conteggi, esito_.intestazione.nParole, 3, token_))
            return false;
        // One pass with no branch an entry; the entry at fault is looked for only when there is one.
        const auto nVersetti = static_cast<std::uint32_t>(esito_.nVersetti);
        const bool fuori = !TuttiVersetti(*posti, token_, static_cast<std::uint16_t>(nVersetti));
        for (std::size_t k = 0; fuori && k < token_; ++k) {
            const std::uint32_t v = Leggi2(*posti, 2 * k);
            if (v == 0 || v > nVersetti)
                return Errore(Posti, "entry " + std::to_string(k + 1) + " is no verse");
        }
        return true;
    }

    bool Titoli()
    {
        const auto percorso = PercorsoFile(cartella_, Dati::Titoli);
        std::error_code ec;
        if (!std::filesystem::exists(percorso, ec))
            return true;
        const auto dati = File(Dati::Titoli);
        if (!dati)
            return false;
        const std::size_t tabella = 3u * esito_.nVersetti;
        if (dati->size() < tabella)
            return Dimensione(Dati::Titoli, *dati, tabella);
        const std::size_t ultimoNul = dati->find_last_of('\0');
        for (int v = 0; v < esito_.nVersetti; ++v) {
            const std::size_t posizione = Leggi3(*dati, 3u * v);
            if (posizione == 0)
                continue;
            if (posizione <= tabella || ultimoNul == std::string::npos || posizione - 1 > ultimoNul)
                return Errore(Dati::Titoli, "the title of verse " + std::to_string(v + 1) + " is out of the file");
        }
        esito_.titoli = true;
        return true;
    }

    bool Radici()
    {
        const auto& i = esito_.intestazione;
        if (i.nRadici == 0)
            return true;
        const auto lista = File(RadiciLst);
        const auto indice = lista ? File(RadiciInd) : std::nullopt;
        const auto pararad = indice ? File(Pararad) : std::nullopt;
        const auto radapar = pararad ? File(Radapar) : std::nullopt;
        const auto nvolter = radapar ? File(Nvolter) : std::nullopt;
        if (!nvolter || !FiniRadici(*indice, lista->size()) || !Dimensione(Pararad, *pararad, 2u * i.nParole) ||
            !Dimensione(Radapar, *radapar, 2u * i.nParole) || !Fini(Nvolter, *nvolter, i.nRadici, 2, i.nParole))
            return false;
        for (int w = 0; w < i.nParole; ++w) {
            const std::uint32_t r = Leggi2(*pararad, 2u * w);
            if (r == 0 || r > static_cast<std::uint32_t>(i.nRadici))
                return Errore(Pararad, "word " + std::to_string(w + 1) + " has no root");
            const std::uint32_t p = Leggi2(*radapar, 2u * w);
            if (p == 0 || p > static_cast<std::uint32_t>(i.nParole))
                return Errore(Radapar, "entry " + std::to_string(w + 1) + " is no word");
        }
        return true;
    }

    bool FiniRadici(std::string_view indice, std::size_t dimensioneLista)
    {
        const int n = esito_.intestazione.nRadici;
        if (!Dimensione(RadiciInd, indice, 2u * n))
            return false;
        std::uint32_t precedente = 0;
        for (int r = 1; r <= n; ++r) {
            const std::uint32_t fine = FineRadice(r, Leggi2(indice, 2u * (r - 1)));
            if (fine < precedente || fine - precedente >= LunghezzaRadice)
                return Errore(RadiciInd, "root " + std::to_string(r) + " goes backwards or is too long");
            precedente = fine;
        }
        if (precedente != dimensioneLista)
            return Errore(RadiciInd,
                          "last entry " + std::to_string(precedente) + ", " + std::to_string(dimensioneLista) +
                              " expected");
        return true;
    }

    // The interlinear pair is an extra: when damaged it is left out, the translation stays usable.
    void Interlineare()
    {
        std::error_code ec;
        if (!std::filesystem::exists(PercorsoFile(cartella_, InterlinBin), ec) ||
            !std::filesystem::exists(PercorsoFile(cartella_, InterlinInd), ec))
            return;
        const auto testo = LeggiFile(PercorsoFile(cartella_, InterlinBin), MassimoFileDati);
        const auto indice = LeggiFile(PercorsoFile(cartella_, InterlinInd), MassimoFileDati);
        if (!testo || !indice) {
            esito_.erroreInterlineare = "unreadable";
            return;
        }
        if (indice->size() != 3u * esito_.nVersetti) {
            esito_.erroreInterlineare = "interlin.ind: " + std::to_string(indice->size()) + " bytes, " +
                std::to_string(3u * esito_.nVersetti) + " expected";
            return;
        }
        std::size_t precedente = 0;
        for (int v = 0; v < esito_.nVersetti; ++v) {
            const std::size_t inizio = Leggi3(*indice, 3u * v);
            if (inizio == 0)
                continue;
            if (inizio > testo->size() + 1 || inizio < precedente ||
                (precedente != 0 && inizio - precedente > MaxInterlineareVersetto)) {
                esito_.erroreInterlineare = "interlin.ind: verse " + std::to_string(v + 1) + " starts out of order";
                return;
            }
            precedente = inizio;
        }
        if (precedente != 0 && testo->size() + 1 - precedente > MaxInterlineareVersetto) {
            esito_.erroreInterlineare = "interlin.bin: the last text is too long";
            return;
        }
        esito_.interlineare = true;
    }

    std::filesystem::path cartella_;
    EsitoControllo esito_;
    std::size_t token_ = 0;
};

}  // namespace

EsitoControllo ControllaCartella(const std::filesystem::path& cartella)
{
    return Controllo(cartella).Esegui();
}

}  // namespace Dati
