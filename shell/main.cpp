#include "automation/dbus/registrazione.h"
#include "automation/dbus/server.h"
#include "platform/ui/fontcoding.h"
#include "platform/ui/messagebox.h"
#include "shell/applicazione.h"
#include "shell/messaggisenzadomande.h"
#include "shell/opzioniserver.h"
#include "shell/principale.h"
#include "shell/segnaliuscita.h"
#include "shell/versione.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The program file, as the bus is to start it.
QString Programma()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

}  // namespace

int main(int argc, char** argv)
{
    // Help and version need no display, so they are answered before the application object exists.
    QStringList riga;
    for (int i = 1; i < argc; ++i)
        riga << QString::fromLocal8Bit(argv[i]);
    const OpzioniServer server = LeggiOpzioniServer(riga);
    if (server.aiuto || server.versione) {
        const QString testo = server.aiuto ? TestoUso() : QString("Quorel %1\n").arg(VersioneProgramma);
        std::fputs(testo.toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Registration needs no display either; with both switches, registering wins.
    if (server.registra || server.deregistra || !server.automazione) {
        const QString cartella = automazione::CartellaServizi();
        const automazione::EsitoRegistrazione esito = server.registra || !server.deregistra
            ? automazione::RegistraServer(Programma(), cartella)
            : automazione::DeregistraServer(cartella);
        if (!esito.riuscita)
            std::fputs(("Quorel: " + esito.messaggio + "\n").toLocal8Bit().constData(), stderr);
        if (server.registra || server.deregistra)
            return esito.riuscita ? 0 : 1;
    }

    Applicazione applicazione(argc, argv);
    platform::substituteProgramFonts();
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();

    // Started by the bus, the program has a client waiting until its names are offered, and
    // nobody who asked to see it: what the start-up has to say goes to the error output, which
    // the bus keeps.
    MessaggiSenzaDomande senzaDomande;
    std::optional<platform::ScopedMessageSink> avvioPerIlBus;
    if (server.automazione)
        avvioPerIlBus.emplace(senzaDomande);
    try {
        AmbientePrincipale ambiente = AmbientePrincipale::DelProcesso();
        ambiente.argomenti = argomenti;
        auto principale = std::make_unique<TfPrincipale>(ambiente);
        // The user has been told why; a launcher, a script or the bus's client is told by the
        // status.
        if (!principale->AvvioRiuscito())
            return EXIT_FAILURE;
        principale->show();
        // Offered only now that the main window stands; gone before it.
        ServerAutomazione serverBus(principale->Contesto(), *principale, server.automazione,
                                    ServerAutomazione::BusDiSessione());
        avvioPerIlBus.reset();
        // A kill or a closed terminal ends the program as its exit does, without questions, also
        // about what clients hold; a logout asks as exit does.
        const SegnaliUscita segnali([&principale, &serverBus] {
            serverBus.UscitaSenzaDomande();
            principale->EsciSenzaDomande();
        });
        QObject::connect(&applicazione, &QGuiApplication::commitDataRequest, principale.get(),
                         &TfPrincipale::SalvaPerSessione);
        return Applicazione::exec();
    } catch (...) {
        Applicazione::MostraEccezione();
    }
    return EXIT_FAILURE;
}
