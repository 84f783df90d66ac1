#include "engine/online.h"

#include "engine/datitraduzione.h"
#include "engine/documentortf.h"
#include "engine/libri.h"
#include "engine/onlineurl.h"

#include <algorithm>
#include <charconv>

namespace {

// The most books a translation has; a longer count from the server's list would only mean a
// request per book in vain.
constexpr int massimoLibri = LibriConDeuterocanonici;

// The reply's lines joined with CR LF, whatever line ends the server used.
std::string RigheCrLf(const std::string& corpo)
{
    std::string testo;
    testo.reserve(corpo.size());
    for (std::size_t i = 0; i < corpo.size(); ++i) {
        const char c = corpo[i];
        if (c != '\r' && c != '\n') {
            testo += c;
            continue;
        }
        if (c == '\r' && i + 1 < corpo.size() && corpo[i + 1] == '\n')
            ++i;
        if (i + 1 < corpo.size())
            testo += "\r\n";
    }
    return testo;
}

// A count the format cannot hold is no count: 0, as a reply that is not a number.
int LeggiConteggio(const std::string& testo, int massimo)
{
    const auto inizio = testo.find_first_not_of(" \r\n");
    const auto fine = testo.find_last_not_of(" \r\n");
    if (inizio == std::string::npos)
        return 0;
    int n = 0;
    const char* primo = testo.data() + inizio;
    const char* ultimo = testo.data() + fine + 1;
    const auto [dove, errore] = std::from_chars(primo, ultimo, n);
    return errore == std::errc() && dove == ultimo && n >= 0 && n <= massimo ? n : 0;
}

// The name goes into the statement between double quotes: one that could close them is not sent.
bool NomeAdatto(const std::string& nome)
{
    return nome.find_first_of("\"\\") == std::string::npos;
}

}  // namespace

bool TOnline::ImpostaHttp(platform::HttpClient* client)
{
    if (impostato_)
        return false;
    client_ = client;
    impostato_ = true;
    return true;
}

void TOnline::ImpostaServer(const std::string& indirizzoElenco, TTestiErroreOnline testi)
{
    // The folder of the list stays the folder of the pages, whatever else the shared client fetches.
    base_ = IndirizzoBase(indirizzoElenco);
    testi_ = std::move(testi);
}

std::string TOnline::Pagina(const std::string& url, bool ricerca) const
{
    platform::HttpReply risposta;
    if (client_)
        risposta = client_->get(url);
    std::string testo;
    if (risposta.succeeded()) {
        testo = RigheCrLf(risposta.body);
    } else {
        testo = "<h3></h3><p>" + testi_.Fallita + ":</p>\r\n<p>" + testi_.Stato + ": " +
            std::to_string(risposta.status) + "</p>\r\n<p>" + testi_.Motivo + ": " + risposta.reason + "</p>";
    }
    // The search page begins with a heading of its own; the error lines begin with an empty one.
    if (ricerca) {
        const auto titolo = testo.find("</h3>");
        if (titolo != std::string::npos)
            testo.erase(0, titolo + 5);
    }
    return testo;
}

std::string TOnline::RichiestaOnline(const std::string& nomeLista, const std::string& query, const std::string& frase,
                                     const std::string& fontNome, int fontDimensione) const
{
    if (!frase.empty())
        return DocumentoRtf(HtmlInRtf(Pagina(UrlRicercaOnline(base_, frase, NomeSulServer(nomeLista), query), true)),
                            fontNome, fontDimensione);
    if (!nomeLista.empty())
        return DocumentoRtf(HtmlInRtf(Pagina(UrlTestoOnline(base_, query, NomeSulServer(nomeLista)), false)), fontNome,
                            fontDimensione);
    return HtmlInRtf(Pagina(UrlConteggioOnline(base_, query), false));
}

std::string TOnline::Ricerca(const std::string& nomeLista, const std::string& espressione, const std::string& brano,
                             const std::string& fontNome, int fontDimensione) const
{
    std::string frase = espressione;
    for (char& c : frase) {
        if (c == '0' || c == ':')
            c = ' ';
        else if (c == '[')
            c = '(';
        else if (c == ']')
            c = ')';
    }
    return RichiestaOnline(nomeLista, brano, frase, fontNome, fontDimensione);
}

int TOnline::Conteggio(const std::string& nomeLista, const std::string& condizione, int massimo) const
{
    const std::string nome = NomeSulServer(nomeLista);
    if (!NomeAdatto(nome))
        return 0;
    const std::string comando =
        "SELECT COUNT(*) FROM Versetti INNER JOIN Versioni ON Versetti.id_t = Versioni.id_t WHERE Versioni.Nome = \"" +
        nome + "\" AND " + condizione;
    return LeggiConteggio(RichiestaOnline("", comando, "", "", 0), massimo);
}

int TOnline::nCapitoli(const std::string& nomeLista, int libro) const
{
    return Conteggio(nomeLista, "Versetti.Libro = " + std::to_string(libro) + " AND Versetti.Versetto = 1",
                     Dati::MaxCapitoliLibro);
}

int TOnline::nVersetti(const std::string& nomeLista, int libro, int capitolo) const
{
    return Conteggio(
        nomeLista, "Versetti.Libro = " + std::to_string(libro) + " AND Versetti.Capitolo = " + std::to_string(capitolo),
        Dati::MaxVersettiCapitolo);
}

int TOnline::CapitoloAssoluto(const std::string& nomeLista, int libro, int capitolo) const
{
    return Conteggio(nomeLista, "Versetti.Libro < " + std::to_string(libro) + " AND Versetti.Versetto = 1",
                     massimoLibri * Dati::MaxCapitoliLibro) +
        capitolo;
}

TCapitoloOnline TOnline::TrovaCapitolo(const std::string& nomeLista, int nLibri, int capitoloAssoluto) const
{
    const int n = std::max(capitoloAssoluto, 1);
    const int ultimo = std::clamp(nLibri, 1, massimoLibri);
    int prima = 0;
    for (int libro = 1; libro <= ultimo; ++libro) {
        const int somma = prima + nCapitoli(nomeLista, libro);
        if (somma >= n)
            return {libro, n - prima};
        prima = somma;
    }
    return {ultimo, nCapitoli(nomeLista, ultimo)};
}
