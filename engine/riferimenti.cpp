// References: reference texts to passages and back, and the verse and chapter arithmetic of the
// current translation.
#include "engine/rtfstream.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "engine/traduzione.h"
#include "engine/utilita.h"
#include "platform/text/case1252.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

std::string Trim(std::string_view s)
{
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string_view::npos)
        return {};
    return std::string(s.substr(inizio, s.find_last_not_of(' ') - inizio + 1));
}

bool EUnoDi(char c, std::string_view insieme)
{
    return insieme.find(c) != std::string_view::npos;
}

// The leading digits of s as a number: 0 when there are none, nothing when they do not fit 32 bits.
std::optional<int> NumeroIniziale(std::string_view s)
{
    std::size_t cifre = 0;
    while (cifre < s.size() && ECifra(s[cifre]))
        ++cifre;
    if (cifre == 0)
        return 0;
    int valore = 0;
    const auto esito = std::from_chars(s.data(), s.data() + cifre, valore);
    if (esito.ec != std::errc())
        return std::nullopt;
    return valore;
}

// The normalising steps that do not depend on the translation: case, blanks after separators,
// dots and commas after book names, stray colons and one comment in parentheses.
std::string Normalizza(const std::string& testo)
{
    std::string s = platform::lower1252(Trim(testo));
    for (std::size_t i = s.size(); i-- > 1;) {
        if (s[i] == ' ' && EUnoDi(s[i - 1], ":,.;-"))
            s.erase(i, 1);
    }
    for (std::size_t i = s.size(); i-- > 1;) {
        if (!ELetteraAnsi(s[i - 1]))
            continue;
        const bool ultimo = i + 1 == s.size();
        const bool cifraIsolata = !ultimo && ECifra(s[i + 1]) && (i + 2 == s.size() || !ELetteraAnsi(s[i + 2]));
        if (s[i] == '.' || (s[i] == ',' && (ultimo || cifraIsolata)))
            s.erase(i, 1);
    }
    for (std::size_t i = s.size(); i-- > 1;) {
        if (s[i] == ':' && (i + 1 == s.size() || EUnoDi(s[i + 1], ";,.")))
            s.erase(i, 1);
    }
    const auto aperta = s.find('(');
    const auto chiusa = s.find(')');
    if (aperta != std::string::npos && chiusa != std::string::npos && aperta < chiusa)
        s.erase(aperta, chiusa - aperta + 1);
    return s;
}

// References written with "," between chapter and verse and "." between verses are rewritten
// with ":" and ","; a bare chapter after ";" becomes the whole chapter.
std::string InStileDuePunti(std::string s)
{
    for (char& c : s) {
        if (c == ',')
            c = ':';
    }
    for (char& c : s) {
        if (c == '.')
            c = ',';
    }
    for (auto q = s.find(';'); q != std::string::npos; q = s.find(';')) {
        std::size_t i = q + 1;
        while (i < s.size() && (ECifra(s[i]) || s[i] == ' '))
            ++i;
        if (i == s.size() ||
            (s[i] != ':' && s[i] != '.' && !ELetteraAnsi(s[i]) && static_cast<unsigned char>(s[i]) < 128))
            s.insert(i, ":1-200");
        s[q] = ',';
    }
    return s;
}

// Whether a normalised reference may be in the comma style ("gv 3,16.18"). Under the comma and
// citation styles every text without an early ":" is. Under the colon style a text may be when it
// holds no ":" and its first "," stands between two digits before any ".": "Gv 3,16" and
// "1Cor 13,4" are how most readers of Italian, Spanish and French write a verse, while "Jn 3.16"
// stays the colon style with a dot and "gv, mt" two books.
bool ForseInStileVirgola(const std::string& s, int tipo)
{
    const auto dueDotti = s.find(':');
    if (dueDotti != std::string::npos && dueDotti + 2 < s.size())
        return false;
    if (tipo != 1)
        return true;
    const auto virgola = s.find(',');
    return dueDotti == std::string::npos && virgola != std::string::npos && virgola > 0 && virgola + 1 < s.size() &&
        ECifra(s[virgola - 1]) && ECifra(s[virgola + 1]) && virgola < s.find('.');
}

// Where the verse of a number text begins: after the first ":" or "." (under the comma styles
// also ","), or after the blanks that follow the chapter's digits when a digit comes next
// ("jn 3 16"). npos when the text names no verse.
std::size_t SeparatoreVersetto(std::string_view numeri, int tipo)
{
    const auto separatore = numeri.find_first_of(tipo == 1 ? ":." : ":.,");
    if (separatore != std::string_view::npos)
        return separatore;
    std::size_t i = 0;
    while (i < numeri.size() && ECifra(numeri[i]))
        ++i;
    const auto dopo = numeri.find_first_not_of(' ', i);
    if (i > 0 && dopo != i && dopo != std::string_view::npos && ECifra(numeri[dopo]))
        return i;
    return std::string_view::npos;
}

// Whether a part of a reference names a verse, not a whole chapter or book: it holds ":" or ".",
// or two numbers apart by blanks.
bool HaVersetto(std::string_view parte)
{
    if (parte.find_first_of(":.") != std::string_view::npos)
        return true;
    for (std::size_t i = 1; i < parte.size(); ++i) {
        if (parte[i] == ' ' && ECifra(parte[i - 1])) {
            const auto dopo = parte.find_first_not_of(' ', i);
            if (dopo != std::string_view::npos && ECifra(parte[dopo]))
                return true;
        }
    }
    return false;
}

}  // namespace

int TTesto::TipoRiferimento() const
{
    const int tipo = Formato.RifTipo();
    return tipo >= 1 && tipo <= 3 ? tipo : 1;
}

ElencoBrani TTesto::ConverteRiferimento(const std::string& testo) const
{
    std::string s = Normalizza(testo);
    if (s.empty() || VersioneOnline())
        return s;
    if (InStileVirgola(s))
        s = InStileDuePunti(s);

    // A part to convert again, or one that takes the book of the part before it.
    struct Parte {
        std::string testo;
        bool libroPortato = false;
    };
    std::optional<Parte> rimessa;
    bool libroAvanti = false;
    int libroPortato = 0;
    int capitoloPortato = 0;
    bool attesoInizio = true;
    bool apreIntervallo = false;
    bool senzaSeparatore = false;
    RifCodificato inizioPendente;
    ElencoBrani risultato;
    std::size_t pos = 0;

    while (rimessa || pos < s.size()) {
        Parte parte;
        if (rimessa) {
            parte = *rimessa;
            rimessa.reset();
        } else {
            auto fine = s.find_first_of(",;-", pos);
            if (fine == std::string::npos)
                fine = s.size();
            parte.testo = s.substr(pos, fine - pos);
            parte.libroPortato = libroAvanti;
            libroAvanti = false;
            if (fine < s.size() && s[fine] == '-')
                apreIntervallo = true;
            pos = fine + 1;
        }
        RifCodificato r = parte.libroPortato ? ConverteParteDiLibro(libroPortato, parte.testo, attesoInizio)
                                             : ConverteParte(parte.testo, attesoInizio);
        if (r.empty() && !parte.testo.empty() && !ELetteraAnsi(parte.testo[0])) {
            // A bare number after a verse is a verse of the same chapter.
            if (!HaVersetto(parte.testo) && !senzaSeparatore)
                parte.testo = std::to_string(capitoloPortato) + ":" + parte.testo;
            parte.libroPortato = true;
            r = ConverteParteDiLibro(libroPortato, parte.testo, attesoInizio);
        }
        senzaSeparatore = false;
        if (!r.empty()) {
            if (!HaVersetto(parte.testo)) {
                senzaSeparatore = true;
                const bool restoNumero =
                    pos < s.size() && !ELetteraAnsi(s[pos]) && (pos + 1 == s.size() || !ELetteraAnsi(s[pos + 1]));
                if (apreIntervallo && restoNumero) {
                    libroAvanti = true;  // "gv 3-5" ends at chapter 5 of the same book
                } else if (attesoInizio) {
                    // A book or a chapter alone is the range from its first verse to its last.
                    rimessa = parte;
                    apreIntervallo = true;
                }
            }
            libroPortato = LibroDiRif(r);
            capitoloPortato = CapitoloDiRif(r);
        }
        std::string brano;
        if (!attesoInizio) {
            brano = inizioPendente + r;
            attesoInizio = true;
        } else if (apreIntervallo) {
            inizioPendente = r;
            attesoInizio = false;
            apreIntervallo = false;
        } else {
            brano = r + r;
        }
        if (brano.size() == 6 && NumeroDiRif(brano.substr(3)) >= NumeroDiRif(brano.substr(0, 3)))
            risultato += brano;
    }
    return risultato;
}

// Under the colon style the verses of a book of one chapter are written "Gd 5,7": a text whose
// first book has one chapter stays in the colon style, so what the program writes reads back.
bool TTesto::InStileVirgola(const std::string& s) const
{
    const int tipo = TipoRiferimento();
    if (!ForseInStileVirgola(s, tipo))
        return false;
    if (tipo != 1)
        return true;
    const RifCodificato primo = ConverteParte(s.substr(0, s.find_first_of(",;-")), true);
    return !primo.empty() && nCapitoli(LibroDiRif(primo)) > 1;
}

RifCodificato TTesto::ConverteParte(const std::string& parte, bool inizio) const
{
    std::string t = Trim(platform::lower1252(parte));
    if (t.empty())
        return {};
    std::string libro;
    if (EUnoDi(t[0], "123")) {
        libro = t.substr(0, 1);
        t = Trim(t.substr(1));
    }
    std::size_t i = 0;
    auto lettera = [](char c) { return static_cast<unsigned char>(c) >= 'a' || c == '+' || c == '*'; };
    while (i + 1 < t.size() && lettera(t[i]))
        ++i;
    std::string numeri;
    const auto ultimo = t.empty() ? 0 : static_cast<unsigned char>(t.back());
    if (!t.empty() && i + 1 == t.size() && ((ultimo >= 'a' && ultimo <= 'z') || ultimo >= 224)) {
        libro += t;
    } else {
        libro += t.substr(0, i);
        numeri = Trim(t.substr(i));
    }

    int numeroLibro = 0;
    for (std::size_t lunghezza = libro.size(); lunghezza > 0 && numeroLibro == 0; --lunghezza)
        numeroLibro = NomiLibri.LibroDiAbbreviazione(libro.substr(0, lunghezza));
    if (numeroLibro == 0)
        return {};
    for (int p = 1; p <= nLibri(); ++p) {
        if (LibroDiPosizione(p) == numeroLibro)
            return ConverteParteDiLibro(p, numeri, inizio);
    }
    return {};
}

RifCodificato TTesto::ConverteParteDiLibro(int posizione, const std::string& numeri, bool inizio) const
{
    const TcTraduzione* traduzione = Traduzione();
    if (!traduzione || posizione < 1 || posizione > traduzione->nLibri)
        return {};
    const std::string testo = Trim(numeri);
    const auto capitoloLetto = NumeroIniziale(testo);
    if (!capitoloLetto)
        return {};  // a number beyond 32 bits names no verse
    int capitolo = *capitoloLetto;
    const auto separatore = SeparatoreVersetto(testo, TipoRiferimento());
    int versetto = 0;
    if (separatore != std::string::npos) {
        const auto versettoLetto = NumeroIniziale(Trim(testo.substr(separatore + 1)));
        if (!versettoLetto)
            return {};
        versetto = *versettoLetto;
    }

    const int capitoli = traduzione->nCapitoli(posizione);
    if (capitoli == 1 && capitolo > 0 && separatore == std::string::npos) {
        versetto = capitolo;
        capitolo = 1;
    }
    if (capitoli == 0)
        return {};
    if (capitolo > capitoli) {
        capitolo = capitoli;
        versetto = 999;
    }
    if (capitolo == 0) {
        capitolo = inizio ? 1 : capitoli;
        versetto = inizio ? 1 : traduzione->nVersetti(posizione, capitoli);
        return CreaRif(posizione, capitolo, versetto);
    }
    const int versetti = traduzione->nVersetti(posizione, capitolo);
    versetto = std::min(versetto, versetti);
    if (versetto == 0)
        versetto = inizio ? 1 : versetti;
    return CreaRif(posizione, capitolo, versetto);
}

std::string TcTraduzione::ParteLibro(int p, int modo) const
{
    const int libro = LibroDiPosizione(p);
    std::string nome;
    switch (modo) {
    case 2:
        nome = Testo->Abbreviazione(libro);
        break;
    case 3:
    case 4:
        return {};
    case 5:
        nome = Testo->PrimaAbbreviazioneRiconosciuta(libro);
        break;
    default:
        nome = Testo->Libro(libro);
    }
    nome += Testo->TipoRiferimento() == 3 ? ", " : " ";
    return nome;
}

std::string_view TcTraduzione::SeparatoreCapitoloVersetto(int tipo)
{
    return tipo == 1 ? ":" : tipo == 2 ? "," : ", ";
}

std::string TcTraduzione::FormattaBrano(const RifCodificato& primo, const RifCodificato& ultimo, int modo) const
{
    if (modo == 3)
        return {};
    const int tipo = Testo->TipoRiferimento();
    const std::string_view capitoloVersetto = SeparatoreCapitoloVersetto(tipo);
    // Written straight into the reference: one is made for every verse of a passage.
    std::string testo;
    auto posto = [&](const RifCodificato& r) {
        if (nCapitoli(LibroDiRif(r)) != 1) {
            testo += std::to_string(CapitoloDiRif(r));
            testo += capitoloVersetto;
        }
        testo += std::to_string(VersettoDiRif(r));
    };
    testo = ParteLibro(LibroDiRif(primo), modo);
    posto(primo);
    if (LibroDiRif(primo) != LibroDiRif(ultimo)) {
        testo += " - ";
        testo += ParteLibro(LibroDiRif(ultimo), modo);
        posto(ultimo);
    } else if (CapitoloDiRif(primo) != CapitoloDiRif(ultimo)) {
        // Appended piece by piece: "-" + a string warns -Wrestrict under GCC 12 at -O2.
        testo += '-';
        testo += std::to_string(CapitoloDiRif(ultimo));
        testo += capitoloVersetto;
        testo += std::to_string(VersettoDiRif(ultimo));
    } else if (VersettoDiRif(primo) != VersettoDiRif(ultimo)) {
        testo += '-';
        testo += std::to_string(VersettoDiRif(ultimo));
    }
    if (tipo == 3)
        testo += ":";
    return testo;
}

std::string TTesto::FormattaBrano(const RifCodificato& primo, const RifCodificato& ultimo, int modo) const
{
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->FormattaBrano(primo, ultimo, modo) : std::string();
}

std::string TTesto::FormattaRiferimento(const ElencoBrani& brani, int modo, std::size_t limite) const
{
    if (VersioneOnline())
        return brani;
    const TcTraduzione* traduzione = Traduzione();
    const int tipo = TipoRiferimento();
    std::string testo;
    bool scritto = false;
    int libroPrima = 0;
    int capitoloPrima = 0;
    bool stessoLibroPrima = false;
    bool stessoCapitoloPrima = false;
    for (std::size_t i = 0; traduzione && modo != 3 && i + 6 <= brani.size(); i += 6) {
        const RifCodificato primo = brani.substr(i, 3);
        const RifCodificato ultimo = brani.substr(i + 3, 3);
        std::string brano = traduzione->FormattaBrano(primo, ultimo, modo);
        if (!brano.empty() && brano.back() == ':')
            brano.pop_back();
        const int libro = LibroDiRif(primo);
        const int capitolo = CapitoloDiRif(primo);
        const bool restaNelLibro = LibroDiRif(ultimo) == libro;
        const bool restaNelCapitolo = restaNelLibro && CapitoloDiRif(ultimo) == capitolo;
        // The book part is taken off by its own length, so a name with blanks ("Song of Songs")
        // goes whole and a reference without a book keeps its chapter.
        const std::string parteLibro = traduzione->ParteLibro(libro, modo);
        auto senzaLibro = [&parteLibro](const std::string& b) {
            return b.compare(0, parteLibro.size(), parteLibro) == 0 ? b.substr(parteLibro.size()) : b;
        };
        if (scritto && stessoCapitoloPrima && libro == libroPrima && capitolo == capitoloPrima && restaNelCapitolo) {
            brano = senzaLibro(brano);
            const auto separatore = brano.find(tipo == 1 ? ':' : ',');
            if (separatore != std::string::npos)
                brano.erase(0, separatore + 1);
            testo += tipo == 1 ? "," : ".";
        } else if (scritto) {
            testo += "; ";
            if (stessoLibroPrima && libro == libroPrima && restaNelLibro)
                brano = senzaLibro(brano);
        }
        testo += brano;
        if (testo.size() > limite)
            throw ERisorseEsaurite();
        scritto = true;
        libroPrima = libro;
        capitoloPrima = capitolo;
        stessoLibroPrima = restaNelLibro;
        stessoCapitoloPrima = restaNelCapitolo;
    }
    if (tipo == 3)
        testo += ":";
    return testo;
}

int TTesto::Versetto(const RifCodificato& r) const
{
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->VersettoAssoluto(r) : 0;
}

RifCodificato TTesto::TrovaVersetto(int n) const
{
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->TrovaVersetto(n) : RifCodificato();
}

int TTesto::CapitoloAssoluto(const RifCodificato& r) const
{
    if (VersioneOnline())
        return Online.CapitoloAssoluto(Nomi[-Attuale], LibroDiRif(r), CapitoloDiRif(r));
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->CapitoloAssoluto(r) : 0;
}

RifCodificato TTesto::TrovaCapitolo(int n) const
{
    if (VersioneOnline()) {
        const TCapitoloOnline trovato = Online.TrovaCapitolo(Nomi[-Attuale], nLibri(), n);
        return CreaRif(trovato.Libro, trovato.Capitolo, 1);
    }
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->TrovaCapitolo(n) : RifCodificato();
}

int TTesto::nCapitoli(int b) const
{
    if (VersioneOnline())
        return Online.nCapitoli(Nomi[-Attuale], b);
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->nCapitoli(b) : 0;
}

int TTesto::nVersetti(int b, int c) const
{
    if (VersioneOnline())
        return Online.nVersetti(Nomi[-Attuale], b, c);
    const TcTraduzione* traduzione = Traduzione();
    return traduzione ? traduzione->nVersetti(b, c) : 0;
}

int TTesto::VersioneCheConverte(const std::string& testo)
{
    // Only a translation on disk converts: an online one would hand the text back as it is.
    if (!VersioneOnline() && !ConverteRiferimento(testo).empty())
        return VersioneAttuale();
    SessioneMotore sessione(*this);
    for (int n = 0; n < nVersioni(); ++n) {
        if (StatoVersione[n] > -2 && CambiaVersione(Nomi[n]) && !VersioneOnline() &&
            !ConverteRiferimento(testo).empty())
            return n + 1;
    }
    return 0;
}

std::string TTesto::ChiaveRiferimento(const std::string& testo)
{
    bool cifra = false;
    for (std::size_t i = 1; i < testo.size(); ++i)
        cifra = cifra || (testo[i] >= '1' && testo[i] <= '9');
    if (!cifra)
        return {};
    const int versione = VersioneCheConverte(testo);
    if (versione == 0)
        return {};
    // The book number comes from the order of the translation that converted the text.
    const SessioneMotore sessione(*this, VersioneNome(versione));
    const ElencoBrani brani = ConverteRiferimento(testo);
    if (brani.size() < 3)
        return {};
    char chiave[16];
    std::snprintf(chiave, sizeof chiave, "%02d%03d%03d", LibroDiPosizione(LibroDiRif(brani)), CapitoloDiRif(brani),
                  VersettoDiRif(brani));
    return chiave;
}
