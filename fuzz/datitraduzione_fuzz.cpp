// A translation data folder made from the input is opened, a passage rendered and a search run:
// nothing a folder, a typed reference or a search expression holds may read out of range or hang.
//
// Input: a flags byte, the reference and the search expression (each ended by NUL), then the data.
// Flag 1 set: the data are the folder's files as they stand, each one a file number byte, a 2-byte
// big-endian length and its bytes, so the folder check meets any bytes. Flag 1 clear: the data
// describe a translation that the fixture builder writes whole (books, chapters, verses, tokens
// with any punctuation bytes, titles, roots), so rendering and search meet hostile but consistent
// folders. Flags 2, 4, 8, 16: builder markers, 73 books, roots, interlinear text; flag 32 the
// direction in which the interlinear text is composed with the reference and expression as verses.
#include "engine/datitraduzione.h"
#include "engine/interlineare.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

class Lettore {
public:
    explicit Lettore(std::string_view dati) : dati_(dati) { }

    bool Finito() const { return pos_ >= dati_.size(); }
    unsigned char Byte() { return Finito() ? 0 : static_cast<unsigned char>(dati_[pos_++]); }
    std::string FinoANul(std::size_t massimo)
    {
        std::string testo;
        while (!Finito() && testo.size() < massimo) {
            const char c = static_cast<char>(Byte());
            if (c == '\0')
                break;
            testo += c;
        }
        return testo;
    }
    std::string Pezzo(std::size_t quanti)
    {
        quanti = std::min(quanti, dati_.size() - std::min(pos_, dati_.size()));
        std::string pezzo(dati_.substr(pos_, quanti));
        pos_ += quanti;
        return pezzo;
    }

private:
    std::string_view dati_;
    std::size_t pos_ = 0;
};

// The folder the data folders are written in, removed when the run ends.
class CartellaDiLavoro {
public:
    CartellaDiLavoro() : percorso_(std::filesystem::temp_directory_path() / ("quorel-fuzz-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(percorso_);
    }
    ~CartellaDiLavoro()
    {
        std::error_code errore;
        std::filesystem::remove_all(percorso_, errore);
    }
    CartellaDiLavoro(const CartellaDiLavoro&) = delete;
    CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;
    const std::filesystem::path& Percorso() const { return percorso_; }

private:
    std::filesystem::path percorso_;
};

const std::filesystem::path& Radice()
{
    static const CartellaDiLavoro cartella;
    return cartella.Percorso();
}

void ScriviGrezzo(Lettore& lettore, const std::filesystem::path& cartella)
{
    static constexpr std::string_view kFile[] = {
        Dati::Nocc,      Dati::Vincinl, Dati::QuorelBin, Dati::QuorelInd,   Dati::Puntegg,    Dati::ParoleLst,
        Dati::ParoleInd, Dati::Posti,   Dati::Nvoltep,   Dati::Titoli,      Dati::RadiciLst,  Dati::RadiciInd,
        Dati::Pararad,   Dati::Radapar, Dati::Nvolter,   Dati::InterlinBin, Dati::InterlinInd};
    std::filesystem::create_directories(cartella);
    while (!lettore.Finito()) {
        const std::string_view nome = kFile[lettore.Byte() % std::size(kFile)];
        const std::size_t lunghezza = lettore.Byte() * 256u + lettore.Byte();
        testsupport::writeFile(cartella / nome, lettore.Pezzo(lunghezza));
    }
}

std::string Parola(Lettore& lettore)
{
    std::string parola = lettore.Pezzo(1 + lettore.Byte() % 4);
    return parola.empty() ? "a" : parola;
}

void ScriviDescritta(Lettore& lettore, unsigned flag, const std::filesystem::path& cartella)
{
    testsupport::FixtureTranslation t{.bookCount = flag & 4 ? 73 : 66, .markers = (flag & 2) != 0};
    const int libri = 1 + lettore.Byte() % 3;
    for (int b = 0; b < libri; ++b) {
        testsupport::FixtureBook libro(lettore.Byte() % 3);
        for (auto& capitolo : libro) {
            capitolo.resize(lettore.Byte() % 4);
            for (auto& versetto : capitolo) {
                versetto.tokens.resize(lettore.Byte() % 4);
                for (auto& token : versetto.tokens)
                    token = {Parola(lettore), lettore.FinoANul(8)};
                if (lettore.Byte() % 4 == 0)
                    versetto.title = lettore.FinoANul(8);
            }
        }
        t.books.push_back(std::move(libro));
    }
    if (flag & 8) {
        for (int r = lettore.Byte() % 4; r > 0; --r)
            t.roots[Parola(lettore)] = Parola(lettore);
    }
    if (flag & 16)
        t.interlinear[1 + lettore.Byte() % 4] = lettore.FinoANul(8);
    testsupport::writeTranslation(cartella, t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Lettore lettore(std::string_view(reinterpret_cast<const char*>(data), size));
    const unsigned flag = lettore.Byte();
    const std::string riferimento = lettore.FinoANul(40);
    std::string espressione = lettore.FinoANul(40);

    const std::filesystem::path cartella = Radice() / "datiFuzz";
    std::filesystem::remove_all(cartella);
    try {
        if (flag & 1)
            ScriviGrezzo(lettore, cartella);
        else
            ScriviDescritta(lettore, flag, cartella);
    } catch (const std::invalid_argument&) {
        return 0;  // a translation the layout cannot hold
    }

    TTesto testo(QUOREL_INSTALL_DIR, {Radice()}, nullptr, 0);
    if (testo.nVersioni() == 0 || !testo.CambiaVersione(testo.VersioneNome(1)))
        return 0;
    (void)testo.Brano(riferimento.empty() ? "Genesi 1" : riferimento);
    (void)testo.ChiaveRiferimento(riferimento);
    EsitoRicerca stato;
    (void)testo.Ricerca(espressione, "", {}, stato);
    (void)testo.RicercaElenco(espressione, riferimento, {}, stato);
    // The pseudo-translation is opened first, as an interlinear window does, so that its data are read.
    (void)testo.CambiaVersione("Interlineare a Fuzz");
    VersettoInterlineare versetto{.direzione = flag & 32 ? 2 : 1,
                                  .capitolo = 1,
                                  .versetto = 1 + static_cast<int>(flag % 3),
                                  .dati = testo.TestoInterlineare("Interlineare a Fuzz", 1, 1, 1 + flag % 3),
                                  .primaRiga = riferimento,
                                  .secondaRiga = espressione,
                                  .inizio = 2};
    (void)ComponiInterlineare(versetto, [](int, std::string_view t) { return static_cast<double>(t.size()); });
    if (testo.nParole() > 0) {
        (void)testo.Vocaro(1);
        (void)testo.RadiceDiVocaro(testo.Vocaro(testo.nParole()));
    }
    return 0;
}
