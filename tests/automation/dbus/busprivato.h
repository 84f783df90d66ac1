#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <filesystem>

// A session bus of the test's own: a dbus-daemon listening in `cartella` that activates services
// from `servizi` and starts them with `ambiente`, their session bus being this one. Connections made through Connetti
// are closed, and the daemon ended, when the object goes.
class BusPrivato {
public:
    BusPrivato(const std::filesystem::path& cartella, const QString& servizi,
               const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment());
    ~BusPrivato();
    BusPrivato(const BusPrivato&) = delete;
    BusPrivato& operator=(const BusPrivato&) = delete;

    bool Avviato() const { return !indirizzo_.isEmpty(); }
    const QString& Indirizzo() const { return indirizzo_; }
    // A new connection of its own to the bus, named `nome` inside the test.
    QDBusConnection Connetti(const QString& nome);
    // Closes the connection; `connessione` no longer holds it, so that it really goes.
    void Disconnetti(QDBusConnection& connessione);
    // Ends the daemon, as when the session that the bus served ends.
    void Termina();

private:
    QProcess demone_;
    QString indirizzo_;
    QStringList connessioni_;
};
