/*
 * Runs a dbus-daemon of the test's own. It writes a session-bus configuration into the folder,
 * starts the daemon with that configuration, and reads the address the daemon prints as its first
 * line of output. Connetti records each connection's name, so the destructor can drop every one of
 * them before Termina stops the daemon; Disconnetti lets one connection go earlier. If the address
 * is still empty after the constructor, the daemon did not start or printed nothing in time.
 */
#include "tests/automation/dbus/busprivato.h"

#include <fstream>

BusPrivato::BusPrivato(const std::filesystem::path& cartella, const QString& servizi,
                       const QProcessEnvironment& ambiente)
{
    const std::filesystem::path configurazione = cartella / "bus.conf";
    // The policy lets any name be owned and any message be sent or eavesdropped, so the server
    // under test and its clients both work without further rules.
    std::ofstream(configurazione)
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>session</type><listen>unix:path="
        << (cartella / "bus").string() << "</listen><servicedir>" << servizi.toStdString()
        << "</servicedir><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    // What the bus starts talks to this bus.
    QProcessEnvironment perServizi = ambiente;
    // Services that the bus activates inherit this variable, so the program they start connects
    // back to this bus and not to the user's.
    perServizi.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString("unix:path=" + (cartella / "bus").string()));
    demone_.setProcessEnvironment(perServizi);
    demone_.start(
        "dbus-daemon",
        {"--nofork", "--print-address=1", "--config-file=" + QString::fromStdString(configurazione.string())});
    if (!demone_.waitForStarted(5000))
        return;
    // --print-address=1 makes the daemon write its address to standard output. The loop waits in
    // five-second steps until a whole line is buffered or a wait runs out.
    while (!demone_.canReadLine() && demone_.waitForReadyRead(5000)) { }
    indirizzo_ = QString::fromUtf8(demone_.readLine()).trimmed();
}

BusPrivato::~BusPrivato()
{
    for (const QString& nome : connessioni_)
        QDBusConnection::disconnectFromBus(nome);
    Termina();
}

void BusPrivato::Termina()
{
    if (demone_.state() == QProcess::NotRunning)
        return;
    // It asks first with terminate and falls back to kill after three seconds; the last wait
    // collects the process in either case.
    demone_.terminate();
    if (!demone_.waitForFinished(3000))
        demone_.kill();
    demone_.waitForFinished(3000);
}

QDBusConnection BusPrivato::Connetti(const QString& nome)
{
    connessioni_.append(nome);
    return QDBusConnection::connectToBus(indirizzo_, nome);
}

void BusPrivato::Disconnetti(QDBusConnection& connessione)
{
    const QString nome = connessione.name();
    // The handle is emptied before disconnectFromBus, because Qt keeps a connection open while any
    // QDBusConnection still refers to it.
    connessione = QDBusConnection(QString());
    connessioni_.removeAll(nome);
    QDBusConnection::disconnectFromBus(nome);
}
