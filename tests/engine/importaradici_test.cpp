#include "engine/datitraduzione.h"
#include "engine/importaquorel.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A word of letters only for each number.
std::string Parola(int n)
{
    std::string p = "w";
    for (; n > 0; n /= 26)
        p += static_cast<char>('a' + n % 26);
    return p;
}

// `radici` distinct words, each with its own root; the roots' lengths make radici.lst reach 65,535
// bytes exactly at root `pieno`, so that the root after it goes past the 2-byte offsets.
void ScriviTesto(const fs::path& cartella, int radici, int pieno)
{
    fs::create_directories(cartella);
    std::string libro;
    std::string lista;
    const int lunghe = 65535 - 8 * pieno;  // this many roots of 9 bytes, the rest of 8
    for (int n = 1; n <= radici; ++n) {
        libro += Parola(n) + (n % 100 == 0 ? ".\r\n" : " ");
        // 9-byte roots sort before the 8-byte ones.
        const std::string radice = (n <= lunghe ? "r0" : "r") + std::to_string(1000000 + n);
        lista += Parola(n) + "=" + radice + "\r\n";
    }
    testsupport::writeFile(cartella / "Libro1.txt", libro + ".\r\n");
    testsupport::writeFile(cartella / "parole_radici.txt", lista);
}

EsitoImportazione ImportaProva(const fs::path& ingresso, const fs::path& uscita, FunzioneProgresso progresso = {})
{
    OpzioniImportazione o = testsupport::opzioniProva(ingresso, uscita);
    o.progresso = std::move(progresso);
    return ImportaTesto(o);
}

int Radici(const fs::path& dati)
{
    const auto intestazione = Dati::AnalizzaIntestazione(testsupport::readFile(dati / "nocc.ind"));
    return intestazione ? intestazione->nRadici : -1;
}

}  // namespace

// radici.lst may pass 65,535 bytes only from root 8,001 on.
TEST(ImportaRadici, OffsetsBeyond64KOnlyFromRoot8001)
{
    struct Caso {
        int pieno;    // the root at which radici.lst holds 65,535 bytes
        bool radici;  // whether the root files are written
    };
    for (const Caso caso : {Caso{7999, false}, Caso{8000, true}}) {
        testsupport::TempDir tmp;
        ScriviTesto(tmp / "testo", caso.pieno + 2, caso.pieno);
        const EsitoImportazione esito = ImportaProva(tmp / "testo", tmp / "dati");
        ASSERT_TRUE(esito.Scritta());
        EXPECT_EQ(testsupport::haRigaRapporto(esito, TestoRapporto::RadiciTroppoLunghe), !caso.radici);
        EXPECT_EQ(Radici(tmp / "dati"), caso.radici ? caso.pieno + 2 : 0);
        EXPECT_EQ(fs::exists(tmp / "dati" / "radici.lst"), caso.radici);
        const Dati::EsitoControllo controllo = Dati::ControllaCartella(tmp / "dati");
        EXPECT_TRUE(controllo.ok) << controllo.errore;
    }
}

// From root 8,001 on an offset below 32,000 reads as 65,536 more: short roots that have not
// reached it by then cannot be written.
TEST(ImportaRadici, ShortRootsPastRoot8000AreRefused)
{
    testsupport::TempDir tmp;
    fs::create_directories(tmp / "testo");
    std::string libro;
    std::string lista;
    for (int n = 1; n <= 8001; ++n) {
        libro += Parola(n) + (n % 100 == 0 ? ".\r\n" : " ");
        const int k = n - 1;
        const std::string radice{static_cast<char>('a' + k / 676), static_cast<char>('a' + k / 26 % 26),
                                 static_cast<char>('a' + k % 26)};
        lista += Parola(n) + "=" + radice + "\r\n";
    }
    testsupport::writeFile(tmp / "testo" / "Libro1.txt", libro + ".\r\n");
    testsupport::writeFile(tmp / "testo" / "parole_radici.txt", lista);

    const EsitoImportazione esito = ImportaProva(tmp / "testo", tmp / "dati");
    ASSERT_TRUE(esito.Scritta());
    EXPECT_TRUE(testsupport::haRigaRapporto(esito, TestoRapporto::RadiciTroppoLunghe));
    EXPECT_EQ(Radici(tmp / "dati"), 0);
    const Dati::EsitoControllo controllo = Dati::ControllaCartella(tmp / "dati");
    EXPECT_TRUE(controllo.ok) << controllo.errore;
}

TEST(ImportaRadici, CancelInTheRootPhaseKeepsTheTextWithoutRoots)
{
    testsupport::TempDir tmp;
    ScriviTesto(tmp / "testo", 300, 0);
    const EsitoImportazione esito =
        ImportaProva(tmp / "testo", tmp / "dati", [](int percento) { return percento < 85; });
    EXPECT_TRUE(esito.Scritta());
    EXPECT_TRUE(esito.Annullata());
    EXPECT_EQ(Radici(tmp / "dati"), 0);
    EXPECT_FALSE(fs::exists(tmp / "dati" / "radici.lst"));
    EXPECT_TRUE(Dati::ControllaCartella(tmp / "dati").ok);
}

TEST(ImportaRadici, ARootTooLongForTheReaderIsRefused)
{
    testsupport::TempDir tmp;
    fs::create_directories(tmp / "testo");
    testsupport::writeFile(tmp / "testo" / "Libro1.txt", "Dio.");
    testsupport::writeFile(tmp / "testo" / "parole_radici.txt", "dio=" + std::string(40, 'r') + "\r\n");
    const EsitoImportazione esito = ImportaProva(tmp / "testo", tmp / "dati");
    EXPECT_TRUE(esito.Scritta());
    EXPECT_TRUE(testsupport::haRigaRapporto(esito, TestoRapporto::RadiceTroppoLunga));
    EXPECT_EQ(Radici(tmp / "dati"), 0);
}
