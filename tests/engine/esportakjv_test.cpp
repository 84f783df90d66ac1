#include "engine/esportaversione.h"
#include "engine/esportaversetto.h"
#include "engine/importaquorel.h"
#include "engine/nomilibri.h"
#include "engine/testo.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const TNomiLibri& NomiInglesi()
{
    static const TNomiLibri nomi = [] {
        TNomiLibri n;
        n.Carica(fs::path(QUOREL_INSTALL_DIR) / "data", 1);
        return n;
    }();
    return nomi;
}

bool Importa(const fs::path& ingresso, const fs::path& uscita, bool osis)
{
    OpzioniImportazione o;
    o.ingresso = ingresso;
    o.uscita = uscita;
    o.nome = "King James Version";
    o.codiceLingua = 1;
    o.nomeLibro = [](int libro) { return NomiInglesi().Libro(libro); };
    return (osis ? ImportaOSIS(o) : ImportaTesto(o)).scritta;
}

std::vector<std::string> Nomi(const fs::path& cartella)
{
    std::vector<std::string> nomi;
    for (const auto& f : fs::directory_iterator(cartella))
        nomi.push_back(f.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

void StessiFile(const fs::path& atteso, const fs::path& ottenuto)
{
    ASSERT_EQ(Nomi(ottenuto), Nomi(atteso));
    for (const std::string& nome : Nomi(atteso)) {
        const std::string a = testsupport::readFile(atteso / nome);
        const std::string b = testsupport::readFile(ottenuto / nome);
        EXPECT_TRUE(a == b) << nome << " differs from byte " << std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    }
}

int Xmllint(const fs::path& file)
{
    const std::string comando = "xmllint --noout '" + file.string() + "' 2>&1";
    FILE* tubo = popen(comando.c_str(), "r");
    char buffer[512];
    while (fgets(buffer, sizeof buffer, tubo) != nullptr)
        ADD_FAILURE() << buffer;
    return WEXITSTATUS(pclose(tubo));
}

// Line `versetto` of chapter `capitolo` of a plain-text book file.
std::string Riga(const std::string& libro, int capitolo, int versetto)
{
    std::size_t inizio = 0;
    for (int c = 1; c < capitolo; ++c)
        inizio = libro.find("\r\n\r\n", inizio) + 4;
    for (int v = 1; v < versetto; ++v)
        inizio = libro.find("\r\n", inizio) + 2;
    return libro.substr(inizio, libro.find("\r\n", inizio) - inizio);
}

constexpr const char* Giovanni316 = "For God so loved the world, that he gave his only begotten Son, that whosoever "
                                    "believeth in him should not perish, but have everlasting life.";

}  // namespace

// The King James Version of Debian's sword-text-kjv, exported by mod2osis: John 3:16 renders as its
// text, the OSIS export is well-formed, and the export in either form imports back as the same
// translation.
TEST(EsportaVersione, KingJamesVersion)
{
    const char* kjv = std::getenv("QUOREL_KJV_OSIS");
    if (kjv == nullptr || *kjv == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    testsupport::TempDir tmp;
    ASSERT_TRUE(Importa(kjv, tmp / "kjv" / "Datikjv", true));
    TTesto testo(QUOREL_INSTALL_DIR, {tmp / "kjv"}, nullptr, 1);
    ASSERT_TRUE(testo.CambiaVersione("King James Version"));
    {
        const TFormatoTemporaneo opzioniUtente(testo.Formato);
        OpzioniEsportazione(testo.Formato);
        int contatore = -1;
        const std::string versetto = ConverteVersettoRTF(
            testo.Brano("John 3:16"), contatore, [&testo](char c) { return testo.ELetteraLingua(static_cast<unsigned char>(c)); });
        // The module marks the start of a paragraph with a pilcrow.
        EXPECT_TRUE(versetto == Giovanni316 || versetto == std::string("\xB6 ") + Giovanni316) << versetto;
    }

    const fs::path uscita = tmp / "uscita";
    const EsitoEsportazione osis = EsportaVersione(testo, "King James Version", FormaEsportazione::Osis, uscita, 2026, {});
    ASSERT_EQ(osis.stato, EsitoEsportazione::Stato::Fatta);
    EXPECT_EQ(Xmllint(osis.file), 0);
    const EsitoEsportazione libri = EsportaVersione(testo, "King James Version", FormaEsportazione::Testo, uscita, 2026, {});
    ASSERT_EQ(libri.stato, EsitoEsportazione::Stato::Fatta);
    EXPECT_EQ(Nomi(libri.cartella).size(), 67u);  // 66 books and the OSIS file
    EXPECT_TRUE(Riga(testsupport::readFile(libri.cartella / "John.txt"), 3, 16).ends_with(Giovanni316));

    // Imported again from either form, the translation exports to the same files. (The data files
    // themselves may differ where two stored forms render alike, e.g. a special span opened before
    // or after the text in front of a verse's first word.)
    for (const bool daOsis : {true, false}) {
        SCOPED_TRACE(daOsis ? "OSIS" : "plain text");
        testsupport::TempDir altra;
        ASSERT_TRUE(Importa(daOsis ? osis.file : libri.cartella, altra / "Datikjv", daOsis));
        TTesto reimportata(QUOREL_INSTALL_DIR, {altra.path()}, nullptr, 1);
        for (const FormaEsportazione forma : {FormaEsportazione::Osis, FormaEsportazione::Testo}) {
            ASSERT_EQ(EsportaVersione(reimportata, "King James Version", forma, altra / "uscita", 2026, {}).stato,
                      EsitoEsportazione::Stato::Fatta);
        }
        StessiFile(libri.cartella, altra / "uscita" / libri.cartella.filename());
    }
}
