// The program itself as the bus starts it for a client: activated through the files that
// -RegServer writes, serving the client, and gone once the client has.
#include "automation/dbus/registrazione.h"
#include "tests/automation/dbus/busprivato.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/tempdir.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>

namespace {

bool Vivo(uint pid)
{
    return pid != 0 && std::filesystem::exists("/proc/" + std::to_string(pid)) &&
        testsupport::readFile("/proc/" + std::to_string(pid) + "/stat").find(") Z") == std::string::npos;
}

class ProcessoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* cartella : {"casa", "dati", "config"})
            std::filesystem::create_directories(dir / cartella);
        testsupport::writeTranslation(dir / "dati" / "Quorel" / "datiA",
                                      {.books = {{testsupport::chapter({"In principio.", "Poi."})}}, .name = "A"});
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("HOME", Percorso(dir / "casa"));
        ambiente.insert("XDG_DATA_HOME", Percorso(dir / "dati"));
        ambiente.insert("XDG_CONFIG_HOME", Percorso(dir / "config"));
        ambiente.remove("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        // A program the bus started outlives the bus: it must not outlive the test.
        if (Vivo(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }

    static QString Percorso(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

    // Runs the program with `argomenti` in the test's environment; its exit code.
    int Esegui(const QStringList& argomenti, QString* errori = nullptr)
    {
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        programma.start(QUOREL_PROGRAMMA, argomenti);
        EXPECT_TRUE(programma.waitForFinished(60000));
        if (errori)
            *errori = QString::fromLocal8Bit(programma.readAllStandardError());
        return programma.exitCode();
    }

    // A bus of the test's own that starts the program as -RegServer registered it.
    BusPrivato& BusCheAttiva()
    {
        const QString servizi = Percorso(dir / "dati" / "dbus-1" / "services");
        EXPECT_TRUE(automazione::RegistraServer(QUOREL_PROGRAMMA, servizi).riuscita);
        busCheAttiva = std::make_unique<BusPrivato>(cartellaBus.path(), servizi, ambiente);
        return *busCheAttiva;
    }

    testsupport::TempDir dir;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    uint pid = 0;
    testsupport::TempDir cartellaBus;
    std::unique_ptr<BusPrivato> busCheAttiva;
};

TEST_F(ProcessoTest, TheSwitchesRegisterAndUnregisterWithoutADisplayAndReportFailure)
{
    const QString servizi = Percorso(dir / "dati" / "dbus-1" / "services");
    ambiente.remove("QT_QPA_PLATFORM");
    ambiente.remove("DISPLAY");
    EXPECT_EQ(Esegui({"/REGSERVER"}), 0);
    EXPECT_TRUE(QFile::exists(servizi + "/Quorel.Visualizza.service"));
    EXPECT_EQ(Esegui({"-unregserver"}), 0);
    EXPECT_FALSE(QFile::exists(servizi + "/Quorel.Visualizza.service"));
    // Registering wins over unregistering.
    EXPECT_EQ(Esegui({"-UnregServer", "-RegServer"}), 0);
    EXPECT_TRUE(QFile::exists(servizi + "/Quorel.Editor.service"));

    // A services path that is a file: nothing can be written there.
    std::filesystem::remove_all(dir / "dati" / "dbus-1");
    testsupport::writeFile(dir / "dati" / "dbus-1", "x");
    QString errori;
    EXPECT_EQ(Esegui({"-RegServer"}, &errori), 1);
    EXPECT_TRUE(errori.contains("dbus-1")) << errori.toStdString();
}

TEST_F(ProcessoTest, TheBusStartsTheProgramForAClientAndTheProgramEndsWhenTheClientGoes)
{
    BusPrivato& bus = BusCheAttiva();
    ASSERT_TRUE(bus.Avviato());
    QDBusConnection cliente = bus.Connetti("cliente-processo");

    QDBusMessage chiamata =
        QDBusMessage::createMethodCall("Quorel.RTF", "/Quorel/RTF", "Quorel.ClassFactory", "CreateInstance");
    const QDBusMessage creato = cliente.call(chiamata, QDBus::Block, 120000);
    ASSERT_EQ(creato.type(), QDBusMessage::ReplyMessage) << creato.errorMessage().toStdString();
    pid = cliente.interface()->servicePid("Quorel.RTF").value();
    ASSERT_TRUE(Vivo(pid));
    const QString rtf = creato.arguments().value(0).value<QDBusObjectPath>().path();
    for (const auto& [membro, argomenti] :
         std::vector<std::pair<QString, QVariantList>>{{"Crea", {}}, {"AggiungiRiga", {"abc"}}}) {
        chiamata = QDBusMessage::createMethodCall("Quorel.RTF", rtf, "Quorel.IRTF", membro);
        chiamata.setArguments(argomenti);
        EXPECT_EQ(cliente.call(chiamata, QDBus::Block, 60000).type(), QDBusMessage::ReplyMessage);
    }
    chiamata = QDBusMessage::createMethodCall("Quorel.RTF", rtf, "Quorel.IRTF", "SenzaFormato");
    EXPECT_EQ(cliente.call(chiamata, QDBus::Block, 60000).arguments().value(0).toString(), "abc\r\n");

    bus.Disconnetti(cliente);
    QElapsedTimer tempo;
    tempo.start();
    while (Vivo(pid) && tempo.elapsed() < 30000)
        QThread::msleep(50);
    EXPECT_FALSE(Vivo(pid));
}

// TERM and HUP end the program as its exit does, without the question about the clients'
// objects: the settings are stored and the objects end with the program. The client's next call
// gets an error from the bus.
TEST_F(ProcessoTest, ASignalEndsTheProgramWhileAClientHoldsAnObject)
{
    for (const int segnale : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(segnale);
        std::filesystem::remove_all(dir / "config");
        testsupport::TempDir cartella;
        // Nothing to activate: a call after the end finds nobody.
        BusPrivato bus(cartella.path(), Percorso(cartella.path() / "servizi"), ambiente);
        ASSERT_TRUE(bus.Avviato());
        QDBusConnection cliente = bus.Connetti("cliente-segnale");
        QProcessEnvironment proprio = ambiente;
        proprio.insert("DBUS_SESSION_BUS_ADDRESS", bus.Indirizzo());
        QProcess programma;
        programma.setProcessEnvironment(proprio);
        programma.start(QUOREL_PROGRAMMA, {});
        ASSERT_TRUE(programma.waitForStarted(-1));
        pid = static_cast<uint>(programma.processId());
        while (!cliente.interface()->isServiceRegistered("Quorel.Visualizza").value() &&
               programma.state() == QProcess::Running)
            programma.waitForFinished(50);
        ASSERT_EQ(programma.state(), QProcess::Running) << programma.readAllStandardError().toStdString();

        const QDBusMessage creato =
            cliente.call(QDBusMessage::createMethodCall("Quorel.QuorelTesto", "/Quorel/QuorelTesto",
                                                        "Quorel.ClassFactory", "CreateInstance"),
                         QDBus::Block, 120000);
        ASSERT_EQ(creato.type(), QDBusMessage::ReplyMessage) << creato.errorMessage().toStdString();
        const QString oggetto = creato.arguments().value(0).value<QDBusObjectPath>().path();

        ::kill(static_cast<pid_t>(pid), segnale);
        // Bounded only so that a program that stays up fails the test instead of holding it.
        ASSERT_TRUE(programma.waitForFinished(120000)) << programma.readAllStandardError().toStdString();
        const QString errori = QString::fromLocal8Bit(programma.readAllStandardError());
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programma.exitCode(), 0) << errori.toStdString();
        // Nobody was asked, not even on the error output.
        EXPECT_FALSE(errori.contains("COM objects")) << errori.toStdString();
        const QString impostazioni = Percorso(dir / "config" / "Quorel" / "Quorel.ini");
        ASSERT_TRUE(QFile::exists(impostazioni));
        EXPECT_TRUE(QSettings(impostazioni, QSettings::IniFormat).contains("FinestraPrincipale/Stato"));

        const QDBusMessage dopo = cliente.call(
            QDBusMessage::createMethodCall("Quorel.QuorelTesto", oggetto, "Quorel.IQuorelTesto", "nVersioni"),
            QDBus::Block, 120000);
        EXPECT_EQ(dopo.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(dopo.errorName(), "org.freedesktop.DBus.Error.ServiceUnknown") << dopo.errorMessage().toStdString();
    }
}

// Started by the bus where no translation can be found, the program cannot serve: it says so to
// the error output instead of in a box that nobody asked for, and ends, which the bus reports to
// the client that asked for the start.
TEST_F(ProcessoTest, StartedByTheBusWithoutATranslationTheProgramEndsAndTheClientIsTold)
{
    std::filesystem::remove_all(dir / "dati" / "Quorel" / "datiA");
    BusPrivato& bus = BusCheAttiva();
    ASSERT_TRUE(bus.Avviato());
    QDBusConnection cliente = bus.Connetti("cliente-senza-traduzione");

    QDBusMessage avvio = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                        "org.freedesktop.DBus", "StartServiceByName");
    avvio.setArguments({QStringLiteral("Quorel.RTF"), 0u});
    const QDBusMessage risposta = cliente.call(avvio, QDBus::Block, 120000);
    EXPECT_EQ(risposta.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(risposta.errorName(), "org.freedesktop.DBus.Error.Spawn.ChildExited")
        << risposta.errorMessage().toStdString();
}

}  // namespace
