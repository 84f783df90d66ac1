#include "automation/dbus/server.h"

#include "automation/dbus/classi.h"
#include "automation/dbus/invocazione.h"
#include "automation/dbus/libreriatipi.h"
#include "automation/objects/oggettoquoreltesto.h"
#include "platform/ui/messagebox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <optional>

using automazione::ClasseAutomazione;
using automazione::Classi;
using automazione::Interfaccia;

namespace {

const QString kRadice = QStringLiteral("/Quorel");
const QString kFabbrica = QStringLiteral("Quorel.ClassFactory");
const QString kOggetto = QStringLiteral("Quorel.Object");

const ClasseAutomazione* ClasseDi(QStringView nome)
{
    for (const ClasseAutomazione& classe : Classi())
        if (nome == QLatin1String(classe.classe))
            return &classe;
    return nullptr;
}

QDBusMessage Errore(const QDBusMessage& message, const QString& nome, const QString& testo)
{
    return message.createErrorReply(nome, testo);
}

// A client on the bus has nobody at the screen to answer a message box, and it waits for its
// reply: a member's messages take their default answer at once, and the first warning or error
// goes back to the client as the member's failure.
class MessaggiDelCliente : public platform::MessageSink {
public:
    platform::MessageAnswer show(const platform::Message& message) override
    {
        if (!errore && (message.icon == platform::MessageIcon::Warning || message.icon == platform::MessageIcon::Error))
            errore = message.text;
        return message.defaultAnswer;
    }

    std::optional<QString> errore;
};

}  // namespace

ServerAutomazione::ServerAutomazione(ContestoApplicazione& contesto, QWidget& principale, bool automazione,
                                     QDBusConnection bus, std::chrono::milliseconds attesa)
    : contesto_(contesto), principale_(&principale), automazione_(automazione), bus_(std::move(bus)),
      osservatore_(QString(), bus_, QDBusServiceWatcher::WatchForUnregistration)
{
    connect(&osservatore_, &QDBusServiceWatcher::serviceUnregistered, this, &ServerAutomazione::ClienteUscito);
    principale.installEventFilter(this);
    if (automazione_) {
        // Activated by a client that then made nothing (an introspection starts the program too),
        // or for a bus that went before the names could be offered, or whose names another
        // instance holds: nothing will come.
        QTimer::singleShot(attesa, this, &ServerAutomazione::ChiudiSeLibero);
        // The bus library tells the loss of the bus to no one: it is looked for.
        connect(&controlloBus_, &QTimer::timeout, this, [this] {
            if (!bus_.isConnected())
                BusPerso();
        });
        controlloBus_.start(1000);
    }
    if (!bus_.isConnected() || !bus_.registerVirtualObject(kRadice, this, QDBusConnection::SubPath))
        return;
    // In the order of the classes; the first name that cannot be had ends the offer (another
    // instance of the program serves them).
    for (const ClasseAutomazione& classe : Classi()) {
        if (!bus_.registerService(QString::fromLatin1(classe.progId)))
            return;
    }
    attivo_ = true;
}

ServerAutomazione::~ServerAutomazione()
{
    if (bus_.isConnected()) {
        for (const ClasseAutomazione& classe : Classi())
            bus_.unregisterService(QString::fromLatin1(classe.progId));
        bus_.unregisterObject(kRadice, QDBusConnection::UnregisterTree);
    }
    for (auto& [percorso, istanza] : istanze_)
        delete istanza.oggetto.data();
}

QDBusConnection ServerAutomazione::BusDiSessione()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(runtime + "/bus")))
        return QDBusConnection(QStringLiteral("quorel-senza-bus"));
    return QDBusConnection::sessionBus();
}

int ServerAutomazione::Blocchi() const
{
    int blocchi = static_cast<int>(istanze_.size());
    for (int n : blocchiClienti_)
        blocchi += n;
    return blocchi;
}

QString ServerAutomazione::introspect(const QString& path) const
{
    const QStringList parti = path.mid(kRadice.size() + 1).split('/');
    // The root holds the classes, so that the bus's tools find them.
    if (path == kRadice) {
        QString figli;
        for (const ClasseAutomazione& classe : Classi())
            figli += QStringLiteral("  <node name=\"%1\"/>\n").arg(QLatin1String(classe.classe));
        return figli;
    }
    const ClasseAutomazione* classe = ClasseDi(parti.value(0));
    if (!classe || parti.size() > 2)
        return {};
    if (parti.size() == 1)
        return Interfaccia(kFabbrica).XmlServito() + Interfaccia("Quorel.Costanti").XmlServito();
    return Interfaccia(QString::fromLatin1(classe->interfaccia)).XmlServito() + Interfaccia(kOggetto).XmlServito();
}

bool ServerAutomazione::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    // The bus library answers introspection itself, from introspect().
    if (message.interface() == u"org.freedesktop.DBus.Introspectable")
        return false;
    const QString percorso = message.path();
    const QStringList parti = percorso.mid(kRadice.size() + 1).split('/');
    const ClasseAutomazione* classe = ClasseDi(parti.value(0));
    QDBusMessage risposta;
    if (!classe || parti.size() > 2)
        risposta = Errore(message, "org.freedesktop.DBus.Error.UnknownObject", "No object at " + percorso);
    else if (parti.size() == 1)
        risposta = Fabbrica(*classe, message);
    else
        risposta = Chiamata(percorso, message);
    connection.send(risposta);
    return true;
}

QDBusMessage ServerAutomazione::Fabbrica(const ClasseAutomazione& classe, const QDBusMessage& message)
{
    const QString cliente = message.service();
    const QString interfaccia = message.interface();
    const automazione::MembroTipo* membro = Interfaccia(kFabbrica).Membro(message.member());
    if ((!interfaccia.isEmpty() && interfaccia != kFabbrica) || !membro)
        return Errore(message, "org.freedesktop.DBus.Error.UnknownMethod", "No method " + message.member());
    if (message.signature() != membro->FirmaIngresso())
        return Errore(message, "org.freedesktop.DBus.Error.InvalidArgs", "Arguments " + membro->FirmaIngresso());
    if (membro->nome == u"LockServer") {
        int& blocchi = blocchiClienti_[cliente];
        blocchi = std::max(0, blocchi + (message.arguments().value(0).toBool() ? 1 : -1));
        Segui(cliente);
        ChiudiSeLibero();
        return message.createReply();
    }
    const QString percorso = kRadice + "/" + classe.classe + "/" + QString::number(prossimo_++);
    OggettoAutomazione* oggetto = classe.crea(contesto_).release();
    // A client that makes an engine of its own works without the program's window, when the bus
    // started the program for it.
    if (auto* testo = qobject_cast<OggettoQuorelTesto*>(oggetto); testo && automazione_)
        connect(testo, &OggettoQuorelTesto::MotoreCreato, principale_.data(), &QWidget::hide);
    istanze_[percorso] = Istanza{cliente, &classe, oggetto};
    Segui(cliente);
    return message.createReply(QVariant::fromValue(QDBusObjectPath(percorso)));
}

QDBusMessage ServerAutomazione::Chiamata(const QString& percorso, const QDBusMessage& message)
{
    const auto istanza = istanze_.find(percorso);
    if (istanza == istanze_.end())
        return Errore(message, "org.freedesktop.DBus.Error.UnknownObject", "No object at " + percorso);
    if (istanza->second.proprietario != message.service())
        return Errore(message, "Quorel.Error.AccessDenied", percorso + " belongs to another connection");
    const QString interfaccia = message.interface();
    if (interfaccia == kOggetto && message.member() == u"Release") {
        Rilascia(istanza);
        ChiudiSeLibero();
        return message.createReply();
    }
    const ClasseAutomazione& classe = *istanza->second.classe;
    const automazione::InterfacciaTipo& tipi = Interfaccia(QString::fromLatin1(classe.interfaccia));
    const automazione::MembroTipo* membro = tipi.Membro(message.member());
    if ((!interfaccia.isEmpty() && interfaccia != tipi.nome) || !membro)
        return Errore(message, "org.freedesktop.DBus.Error.UnknownMethod", "No method " + message.member());
    if (message.signature() != membro->FirmaIngresso())
        return Errore(message, "org.freedesktop.DBus.Error.InvalidArgs", "Arguments " + membro->FirmaIngresso());
    const std::optional<automazione::Bersaglio> bersaglio =
        automazione::Risolvi(*istanza->second.oggetto->metaObject(), *membro);
    if (!bersaglio)
        return Errore(message, "org.freedesktop.DBus.Error.UnknownMethod", "No method " + message.member());
    // A member may run a modal loop, in which the object can be released: it is then gone.
    QPointer<OggettoAutomazione> oggetto = istanza->second.oggetto;
    oggetto->AzzeraErrore();
    MessaggiDelCliente messaggi;
    QVariantList risultati;
    {
        const platform::ScopedMessageSink perIlCliente(messaggi);
        risultati = automazione::Invoca(*oggetto, *bersaglio, *membro, message.arguments());
    }
    const QString eccezione = QString::fromLatin1(classe.progId) + ".Exception";
    if (!oggetto)
        return Errore(message, eccezione, QString());
    if (oggetto->Fallito())
        return Errore(message, eccezione, oggetto->Errore());
    if (messaggi.errore)
        return Errore(message, eccezione, *messaggi.errore);
    return message.createReply(risultati);
}

void ServerAutomazione::Segui(const QString& cliente)
{
    if (!osservatore_.watchedServices().contains(cliente))
        osservatore_.addWatchedService(cliente);
}

void ServerAutomazione::Rilascia(std::map<QString, Istanza>::iterator istanza)
{
    // Deleted once the event loop is back at its level: a call on it may still be running.
    if (istanza->second.oggetto)
        istanza->second.oggetto->deleteLater();
    istanze_.erase(istanza);
}

void ServerAutomazione::ClienteUscito(const QString& cliente)
{
    for (auto i = istanze_.begin(); i != istanze_.end();) {
        auto prossima = std::next(i);
        if (i->second.proprietario == cliente)
            Rilascia(i);
        i = prossima;
    }
    blocchiClienti_.remove(cliente);
    osservatore_.removeWatchedService(cliente);
    ChiudiSeLibero();
}

// Every client went with the bus: what they held goes as when they leave one by one.
void ServerAutomazione::BusPerso()
{
    controlloBus_.stop();
    for (auto i = istanze_.begin(); i != istanze_.end();)
        Rilascia(i++);
    blocchiClienti_.clear();
    ChiudiSeLibero();
}

void ServerAutomazione::ChiudiSeLibero()
{
    if (!automazione_ || Blocchi() > 0)
        return;
    QTimer::singleShot(0, this, [this] {
        // The normal close asks about changed documents; Cancel keeps the program running.
        if (Blocchi() == 0 && principale_ && principale_->close())
            QCoreApplication::quit();
    });
}

bool ServerAutomazione::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != principale_ || evento->type() != QEvent::Close || Blocchi() == 0 || senzaDomande_)
        return QDBusVirtualObject::eventFilter(oggetto, evento);
    const platform::MessageAnswer risposta = platform::showMessage(
        {QStringLiteral("There are still active COM objects in this application.  One or more clients may have "
                        "references to these objects, so manually closing this application may cause those "
                        "client application(s) to fail.\r\n\r\nAre you sure you want to close this application?"),
         QStringLiteral("COM Server Warning"), platform::MessageIcon::Warning, platform::MessageButtons::YesNo,
         platform::MessageAnswer::No});
    if (risposta == platform::MessageAnswer::Yes)
        return false;
    evento->ignore();
    return true;
}
