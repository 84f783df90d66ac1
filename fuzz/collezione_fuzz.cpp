// A note collection's files of any bytes: the collection opens or is refused, and every note, key,
// property, ordered index and word of it reads without a fault. The disk is read-only for the
// run, as for a collection another program holds, so nothing is written back and a run stays fast.
//
// Input: the keys (".qni"), offsets (".qnm"), contents (".qnc"), ordered index (".qno"), word
// index (".qnr") and commit marker (".commit"), in this order, each ended by the separator below;
// a part left out is a file that is not there.
#include "fuzz/controlla.h"
#include "notes/nota.h"
#include "platform/disk/fileio.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view kSeparatore = "\n\x1D\n";
constexpr const char* kFile[] = {".qni", ".qnm", ".qnc", ".qno", ".qnr", ".commit"};

// The folder the collection is written in, removed when the run ends.
class CartellaCollezione {
public:
    CartellaCollezione()
        : percorso_(std::filesystem::temp_directory_path() / ("quorel-collezione-fuzz-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(percorso_);
        platform::injectReadOnly(true);
    }
    ~CartellaCollezione()
    {
        std::error_code errore;
        std::filesystem::remove_all(percorso_, errore);
    }
    const std::filesystem::path& Percorso() const { return percorso_; }

private:
    std::filesystem::path percorso_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const CartellaCollezione cartella;
    std::string_view resto(reinterpret_cast<const char*>(data), size);
    for (const char* estensione : kFile) {
        const std::filesystem::path file = cartella.Percorso() / (std::string("C") + estensione);
        const std::size_t fine = resto.find(kSeparatore);
        if (resto.empty()) {
            std::error_code errore;
            std::filesystem::remove(file, errore);
            continue;
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << resto.substr(0, fine);
        resto.remove_prefix(fine == std::string_view::npos ? resto.size() : fine + kSeparatore.size());
    }

    TNota nota(cartella.Percorso());
    if (nota.IndiceCollezione("C") == TNota::NonTrovata)
        return 0;
    const std::string chiavi = nota.GetChiavi("C");
    std::size_t lette = 0;
    bool capitolo = false;
    for (std::size_t inizio = 0; inizio < chiavi.size() && lette < 16; ++lette) {
        const std::size_t fine = chiavi.find("\r\n", inizio);
        Controlla(fine != std::string::npos);
        const std::string chiave = chiavi.substr(inizio, fine - inizio);
        inizio = fine + 2;
        EsitoNota esito;
        const std::string testo = nota.LeggiNota("C", chiave, esito);
        Controlla(testo.find('\0') == std::string::npos);
        // The first verse's key: its book, chapter and verse, and the notes of its chapter.
        if (!capitolo && chiave.size() == 8 && chiave.find_first_not_of("0123456789") == std::string::npos) {
            capitolo = true;
            const int libro = std::stoi(chiave.substr(0, 2));
            const int capitolo = std::stoi(chiave.substr(2, 3));
            (void)nota.NoteDiVersetti("C", libro, capitolo, 1, 255);
        }
    }
    (void)nota.GetIndiceOrdinato("C");
    (void)nota.GetProprieta("C", "lingua");
    (void)nota.GetNumeroTitoli("C");
    (void)nota.ParoleIndicizzate("C", "");
    (void)nota.ParoleIndicizzate("C", "a");
    (void)nota.NoteConParole("C", "a luce");
    (void)nota.Danneggiata("C");
    return 0;
}
