// The activation files the registration switches write and remove.
#include "automation/dbus/registrazione.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace automazione;

// The four activation files, in the order entryList returns with QDir::Name, so a comparison
// checks both that all four exist and that nothing else was written.
const QStringList kNomi = {"Quorel.Editor.service", "Quorel.QuorelTesto.service", "Quorel.RTF.service",
                           "Quorel.Visualizza.service"};

QString Percorso(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

TEST(Registrazione, WritesOneQuotedActivationFilePerNameAndLeavesUnchangedFilesAlone)
{
    testsupport::TempDir dir;
    const QString servizi = Percorso(dir / "dati" / "dbus-1" / "services");
    // Each program path comes with its expected Exec line. The path is single-quoted, and a quote
    // inside it becomes '\'' (close the quotes, an escaped quote, reopen), as the shell reads it.
    const std::vector<std::pair<QString, QString>> programmi = {
        {"/opt/quorel/quorel", "Exec='/opt/quorel/quorel' -Automation"},
        {"/home/a b/l'altro/quorel", "Exec='/home/a b/l'\\''altro/quorel' -Automation"},
    };
    // The second pass rewrites the same four files, so it also checks that a new path replaces the
    // Exec line written before.
    for (const auto& [programma, riga] : programmi) {
        ASSERT_TRUE(RegistraServer(programma, servizi).riuscita);
        EXPECT_EQ(QDir(servizi).entryList(QDir::Files, QDir::Name), kNomi);
        const std::string rtf = testsupport::readFile(dir / "dati" / "dbus-1" / "services" / "Quorel.RTF.service");
        EXPECT_EQ(QString::fromStdString(rtf),
                  "# Un oggetto per modificare un testo RTF\n[D-BUS Service]\n"
                  "Name=Quorel.RTF\n" +
                      riga + "\n");
    }

    // Each normal start registers again: a file that would not change is not written.
    const QString file = servizi + "/Quorel.Editor.service";
    // The file's inode number: the same number means the file was left in place, and a different
    // one means a new file took its place.
    const auto Inode = [&] {
        struct stat stato { };
        ::stat(file.toLocal8Bit().constData(), &stato);
        return stato.st_ino;
    };
    const auto prima = Inode();
    // The last registration used the second path, so registering that path again changes nothing
    // and must leave the file alone; switching back to the first path must replace it.
    EXPECT_TRUE(RegistraServer(programmi.back().first, servizi).riuscita);
    EXPECT_EQ(Inode(), prima);
    EXPECT_TRUE(RegistraServer(programmi.front().first, servizi).riuscita);
    EXPECT_NE(Inode(), prima);
}

TEST(Registrazione, FailuresAreReportedAndAPathThatWouldBreakTheFileIsRefused)
{
    testsupport::TempDir dir;
    const QString servizi = Percorso(dir / "services");
    // A line feed or carriage return would break the line-based file, and a relative path is
    // refused as well; none of the three may leave even one file behind.
    for (const QString& programma : {QString("/opt/quo\nrel"), QString("quorel"), QString("/opt/quo\rrel")}) {
        const EsitoRegistrazione esito = RegistraServer(programma, servizi);
        EXPECT_FALSE(esito.riuscita);
        EXPECT_FALSE(esito.messaggio.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(servizi + "/Quorel.RTF.service"));
    }
    // A folder that cannot be written.
    std::filesystem::create_directories(dir / "chiusa");
    std::filesystem::permissions(dir / "chiusa",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The check is skipped where the folder is still writable, as it is for a user whom
    // permissions do not bind, such as root.
    if (::access((dir / "chiusa").c_str(), W_OK) != 0) {
        const EsitoRegistrazione esito = RegistraServer("/opt/quorel", Percorso(dir / "chiusa"));
        EXPECT_FALSE(esito.riuscita);
        EXPECT_TRUE(esito.messaggio.contains("Quorel.Editor.service"));
        // A subfolder of the closed folder cannot be created either, and that is reported as a
        // failure too.
        EXPECT_FALSE(RegistraServer("/opt/quorel", Percorso(dir / "chiusa" / "sotto")).riuscita);
    }
    // Write permission is given back so the folder can be removed afterwards.
    std::filesystem::permissions(dir / "chiusa", std::filesystem::perms::owner_all);
}

TEST(Registrazione, UnregisteringRemovesTheFourFilesOnlyAndMissingOnesCountAsRemoved)
{
    testsupport::TempDir dir;
    const QString servizi = Percorso(dir / "services");
    // After registering, a foreign file is added and one of the four is deleted. The foreign file
    // must survive, and the missing one must not count as a failure.
    ASSERT_TRUE(RegistraServer("/opt/quorel", servizi).riuscita);
    testsupport::writeFile(dir / "services" / "org.altro.service", "[D-BUS Service]\n");
    std::filesystem::remove(dir / "services" / "Quorel.RTF.service");
    EXPECT_TRUE(DeregistraServer(servizi).riuscita);
    EXPECT_EQ(QDir(servizi).entryList(QDir::Files), QStringList{"org.altro.service"});
    // Unregistering again with nothing left, or from a folder that does not exist, still succeeds.
    EXPECT_TRUE(DeregistraServer(servizi).riuscita);
    EXPECT_TRUE(DeregistraServer(Percorso(dir / "nessuna")).riuscita);
}

TEST(Registrazione, TheFolderFollowsXdgDataHomeWhenItIsAbsolute)
{
    // The variable's earlier state is saved and put back at the end, because the environment
    // belongs to the whole process and later tests share it.
    const bool c_era = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray prima = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/dati-prova");
    EXPECT_EQ(CartellaServizi(), "/tmp/dati-prova/dbus-1/services");
    qputenv("XDG_DATA_HOME", "relativa");
    // A relative XDG_DATA_HOME is ignored, and the default folder under the home folder is used.
    EXPECT_EQ(CartellaServizi(), QDir::homePath() + "/.local/share/dbus-1/services");
    if (c_era)
        qputenv("XDG_DATA_HOME", prima);
    else
        qunsetenv("XDG_DATA_HOME");
}

}  // namespace
