// The diagnostic report from fixed facts, a proc folder and a settings file of the test's own,
// against the golden file diagnostica.golden (the exact bytes written).
#include "shell/diagnostica.h"

#include "tests/support/cartellasorgenti.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

void Processo(const testsupport::TempDir& dir, const std::string& id, const std::string& stat)
{
    std::filesystem::create_directories(dir / "proc" / id);
    if (!stat.empty())
        testsupport::writeFile(dir / "proc" / id / "stat", stat);
}

QString Testo(const std::filesystem::path& percorso)
{
    return QString::fromStdString(percorso.string());
}

}  // namespace

TEST(Diagnostica, ReportMatchesTheGoldenFileAndIsTheOwnersOnly)
{
    testsupport::TempDir dir;
    // The name in parentheses may hold blanks and parentheses; a folder without stat (a process
    // that ended) and one that is no process are skipped.
    Processo(dir, "42", "42 (quorel (x) 2) S 7 42 42 0 -1 4194560 1 0 0 0 5 3 0 0 20 0 6 0 100 1 2\n");
    Processo(dir, "7", "7 (bash) S 1 7 7 0 -1 4194560 1 0 0 0 5 3 0 0 20 0 1 0 100 1 2\n");
    Processo(dir, "99", "");
    Processo(dir, "self", "1 (x) S 0 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 0 0 0\n");
    {
        QSettings ini(Testo(dir / "Quorel.conf"), QSettings::IniFormat);
        ini.setValue("ConfermaChiudere", "1");
        ini.setValue("Directory/Salvare", "C:\\Documenti\\");
        ini.setValue("Interfaccia/Schema", "Blu");
        ini.setValue("Interfaccia/Pulsanti/tbutStampa", "0");
    }

    FattiDiagnostica fatti;
    fatti.versione = "0.1";
    fatti.sistema = "linux 6.1.0 Debian GNU/Linux 12 (bookworm)";
    fatti.cartellaFont = "/home/u/.local/share/fonts/";
    fatti.greekCopiato = true;
    fatti.heInstallato = true;
    fatti.cartellaProgramma = "/usr/share/quorel/";
    fatti.puntiPerPollice = 120;
    fatti.traduzioni = {"KJV", QString::fromUtf8("Nuova Diodati è")};
    fatti.collezioni = {"Note"};
    fatti.processi = ProcessiDiagnostica(Testo(dir / "proc"));
    fatti.impostazioni = ImpostazioniDiagnostica(Testo(dir / "Quorel.conf"));

    const QString percorso = ScriviDiagnostica(Testo(dir / "uscita"), RigheDiagnostica(fatti));
    EXPECT_TRUE(percorso.isEmpty()) << "no folder: nothing written";
    std::filesystem::create_directory(dir / "uscita");
    const QString scritto = ScriviDiagnostica(Testo(dir / "uscita"), RigheDiagnostica(fatti));
    ASSERT_EQ(scritto, Testo(dir / "uscita" / "zevuviridorez.odu"));
    const std::filesystem::path atteso = testsupport::cartellaSorgenti() / "tests/shell/diagnostica.golden";
    EXPECT_EQ(testsupport::readFile(dir / "uscita" / "zevuviridorez.odu"), testsupport::readFile(atteso));
    EXPECT_EQ(std::filesystem::status(dir / "uscita" / "zevuviridorez.odu").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // No font folder: one line in place of three.
    fatti.cartellaFont.clear();
    const QStringList righe = RigheDiagnostica(fatti);
    EXPECT_TRUE(righe.contains("Directory dei font: non trovata"));
    EXPECT_FALSE(righe.filter("greek.ttf").size());
}
