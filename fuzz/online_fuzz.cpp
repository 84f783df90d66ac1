// What the program's web server sends: its list of online translations and collections, and the
// pages of an online translation (counts, passages). Any reply must leave every translation the
// list adds openable, with a book count a translation can have, and every count within what a
// translation holds.
//
// Input: the list, a NUL, then the reply that every page request of the engine receives.
#include "engine/datitraduzione.h"
#include "engine/libri.h"
#include "engine/nomeonline.h"
#include "engine/rifcodificato.h"
#include "engine/testo.h"
#include "fuzz/controlla.h"
#include "platform/http/httpclient.h"
#include "tests/support/fixturetraduzione.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The server: every page is the same reply.
class Server : public platform::HttpClient {
public:
    explicit Server(std::string pagina) : pagina_(std::move(pagina)) { }
    platform::HttpReply get(const std::string&) override { return {true, 200, "OK", pagina_}; }

private:
    std::string pagina_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto separatore = input.find('\0');
    const std::string lista = input.substr(0, separatore);
    const std::string pagina = separatore == std::string::npos ? std::string() : input.substr(separatore + 1);

    // As in the program, an installed translation comes first and the online ones after it.
    static const std::filesystem::path cartella = [] {
        std::filesystem::path c =
            std::filesystem::temp_directory_path() / ("online_fuzz." + std::to_string(::getpid()));
        testsupport::writeTranslation(c / "datiLocale",
                                      {.books = {{testsupport::chapter({"In principio."})}}, .name = "Locale"});
        return c;
    }();
    TTesto testo(cartella, {cartella}, nullptr, 0);
    Server server(pagina);
    testo.ImpostaHttp(&server);
    testo.ImpostaServerOnline("http://server/quorel/versioni.txt", {"Fallita", "Motivo", "Stato"});

    std::vector<std::string> scartate;
    const std::vector<TVoceOnline> elenco = LeggiElencoOnlineSicuro(lista, 1000, &scartate);
    for (const TVoceOnline& voce : VersioniOnlineDaAggiungere(elenco, {}))
        testo.AggiungiVersioneOnline(voce.NomeLista(), voce.nLibri);
    for (int n = 2; n <= testo.nVersioni(); ++n) {
        Controlla(testo.CambiaVersione(testo.VersioneNome(n)));
        Controlla(testo.VersioneOnline());
        const int libri = testo.nLibri();
        Controlla(libri >= 0 && libri <= LibriConDeuterocanonici);
        const int capitoli = testo.nCapitoli(1);
        Controlla(capitoli >= 0 && capitoli <= Dati::MaxCapitoliLibro);
        const int versetti = testo.nVersetti(1, 1);
        Controlla(versetti >= 0 && versetti <= Dati::MaxVersettiCapitolo);
        (void)testo.CapitoloAssoluto(CreaRif(2, 3, 1));
        (void)testo.Brano("Gn 1:1");
        // Every book asked once: one translation is enough to meet the page that many times.
        if (n == 2)
            (void)testo.TrovaCapitolo(1000000);
    }
    return 0;
}
