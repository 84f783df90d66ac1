#include "platform/ui/fontcoding.h"
#include "shell/applicazione.h"
#include "shell/opzioniserver.h"
#include "shell/principale.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    Applicazione applicazione(argc, argv);
    platform::substituteProgramFonts();
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();

    const OpzioniServer server = LeggiOpzioniServer(argomenti);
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
