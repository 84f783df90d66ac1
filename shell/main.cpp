#include "platform/ui/fontcoding.h"
#include "shell/applicazione.h"
#include "shell/opzioniserver.h"
#include "shell/principale.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // Help and version need no display, so they are answered before the application object exists.
    QStringList riga;
    for (int i = 1; i < argc; ++i)
        riga << QString::fromLocal8Bit(argv[i]);
    const OpzioniServer server = LeggiOpzioniServer(riga);
    if (server.aiuto || server.versione) {
        const QString testo = server.aiuto ? TestoUso() : QStringLiteral("Quorel " QUOREL_VERSIONE "\n");
        std::fputs(testo.toLocal8Bit().constData(), stdout);
        return 0;
    }

    Applicazione applicazione(argc, argv);
    platform::substituteProgramFonts();
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();

    if (server.registra || server.deregistra) {
        std::fputs("Quorel: the automation server is not built yet; nothing was registered or unregistered.\n",
                   stderr);
        return 1;
    }

    try {
        AmbientePrincipale ambiente = AmbientePrincipale::DelProcesso();
        ambiente.argomenti = argomenti;
        auto principale = std::make_unique<TfPrincipale>(ambiente);
        if (!principale->AvvioRiuscito())
            return 0;
        principale->show();
        Applicazione::exec();
    } catch (...) {
        Applicazione::MostraEccezione();
    }
    return 0;
}
