// The notes of a collection on the program's web server, one page request per note.
#include "engine/documentortf.h"
#include "engine/onlineurl.h"
#include "notes/collezione.h"
#include "notes/nota.h"
#include "notes/righe.h"

namespace {

std::string Indirizzo(const std::string& base, const std::string& collezione, const std::string& chiave)
{
    if (collezione == "Studi biblici")
        return base + "studiprg.php?brano=" + CodificaValoreUrl(chiave);
    if (collezione == "Nomi della Quorel")
        return base + "nomiprg.php?nome=" + CodificaValoreUrl(chiave);
    return UrlTestoOnline(base, chiave, collezione);
}

// The page as lines joined by CR LF, or the error text when no page came.
std::string Pagina(platform::HttpClient* client, const std::string& indirizzo)
{
    platform::HttpReply risposta;
    if (client)
        risposta = client->get(indirizzo);
    if (risposta.succeeded()) {
        std::vector<std::string> righe = notes::splitLines(risposta.body);
        std::string pagina = notes::joinLines(righe);
        if (!pagina.empty())
            pagina.resize(pagina.size() - 2);
        return pagina;
    }
    return "<h3></h3><p>Errore nel collegamento:</p>\r\n<p>Codice di stato: " + std::to_string(risposta.status) +
        "</p>\r\n<p>Motivo: " + risposta.reason + "</p>";
}

}  // namespace

std::string TcCollezione::LeggiNotaOnline(const std::string& chiave)
{
    const std::string indirizzo = Indirizzo(proprietario_.IndirizzoBase(), nome_, chiave);
    return DocumentoRtf(HtmlInRtf(Pagina(proprietario_.HttpCli(), indirizzo)), "", 10);
}
