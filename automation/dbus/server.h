#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <chrono>

#include <map>

class ContestoApplicazione;
class OggettoAutomazione;
class QWidget;
namespace automazione {
struct ClasseAutomazione;
}

// The program as an automation server on the session bus. Under /Quorel/<class> each of the four
// names offers a class factory (Quorel.ClassFactory: CreateInstance, LockServer); the objects it
// makes live at /Quorel/<class>/<n>, with their interface of the type library and
// Quorel.Object.Release. An object, and a lock, belong to the connection that made them: any
// other connection is refused, and when that connection goes, so do they. Started by the bus for a
// client, the program closes through the main window's normal close once nothing is held, when
// nothing was ever made some seconds after the start (a client that only looked, or no bus to
// serve on), and when its bus is gone; closing the main window while something is held asks
// first, unless nobody is there to answer (an exit by a signal). Without a session bus it serves
// nothing.
class ServerAutomazione : public QDBusVirtualObject {
    Q_OBJECT

public:
    // Made once the main window stands; `automazione` when the bus started the program.
    // `attesa`: how long a program started by the bus waits for a first object.
    ServerAutomazione(ContestoApplicazione& contesto, QWidget& principale, bool automazione,
                      QDBusConnection bus = QDBusConnection::sessionBus(),
                      std::chrono::milliseconds attesa = std::chrono::seconds(10));
    ~ServerAutomazione() override;

    // The session bus; a connection that is not connected when there is none, so that nothing
    // tries to start one.
    static QDBusConnection BusDiSessione();

    // True when the four names are served.
    bool Attivo() const { return attivo_; }
    // Objects alive and locks held.
    int Blocchi() const;
    // The program ends where nobody can answer (a kill, a closed terminal): the main window's
    // close no longer asks about the clients' objects, which end with the program.
    void UscitaSenzaDomande() { senzaDomande_ = true; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Istanza {
        QString proprietario;
        const automazione::ClasseAutomazione* classe;
        QPointer<OggettoAutomazione> oggetto;
    };

    QDBusMessage Fabbrica(const automazione::ClasseAutomazione& classe, const QDBusMessage& message);
    QDBusMessage Chiamata(const QString& percorso, const QDBusMessage& message);
    void Segui(const QString& cliente);
    void ClienteUscito(const QString& cliente);
    void Rilascia(std::map<QString, Istanza>::iterator istanza);
    void ChiudiSeLibero();
    void BusPerso();

    ContestoApplicazione& contesto_;
    QPointer<QWidget> principale_;
    bool automazione_;
    QDBusConnection bus_;
    bool attivo_ = false;
    bool senzaDomande_ = false;
    QDBusServiceWatcher osservatore_;
    QTimer controlloBus_;
    std::map<QString, Istanza> istanze_;
    QHash<QString, int> blocchiClienti_;
    quint64 prossimo_ = 1;
};
