// Any OSIS file and any book file must import without a fault, and a folder the import puts in
// place must pass the same check the reader makes when it opens a folder. After a marker line the
// input is also the book's parole_radici.txt, so the root files get their share.
#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

const fs::path& Radice()
{
    static const fs::path radice = [] {
        std::string modello = (fs::temp_directory_path() / "importa_fuzz.XXXXXX").string();
        if (!mkdtemp(modello.data()))
            std::abort();
        return fs::path(modello);
    }();
    return radice;
}

void Scrivi(const fs::path& percorso, std::string_view dati)
{
    std::ofstream f(percorso, std::ios::binary);
    f.write(dati.data(), static_cast<std::streamsize>(dati.size()));
}

void Controlla(const EsitoImportazione& esito, const fs::path& uscita)
{
    if (!esito.Scritta())
        return;
    const Dati::EsitoControllo controllo = Dati::ControllaCartella(uscita);
    if (!controllo.ok) {
        std::fprintf(stderr, "imported folder refused: %s\n", controllo.errore.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const fs::path radice = Radice();
    fs::remove_all(radice / "run");
    fs::create_directories(radice / "run" / "libri");

    OpzioniImportazione o;
    o.nomeLibro = [](int libro) { return "Libro" + std::to_string(libro); };

    Scrivi(radice / "run" / "testo.xml", input);
    o.ingresso = radice / "run" / "testo.xml";
    o.uscita = radice / "run" / "datiosis";
    Controlla(ImportaOSIS(o), o.uscita);

    constexpr std::string_view separatore = "\n=radici=\n";
    const size_t fine = input.find(separatore);
    Scrivi(radice / "run" / "libri" / "Libro1.txt", input.substr(0, fine));
    if (fine != std::string_view::npos)
        Scrivi(radice / "run" / "libri" / "parole_radici.txt", input.substr(fine + separatore.size()));
    o.ingresso = radice / "run" / "libri";
    o.uscita = radice / "run" / "datitesto";
    o.nome = "Prova";
    o.codiceLingua = 1;
    Controlla(ImportaTesto(o), o.uscita);
    return 0;
}
