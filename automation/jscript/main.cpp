// quorel-jscript: the process the program runs a JScript in. The program starts it with the socket
// of their line (canalejscript.h) as descriptor 3 and its own process id as the argument; whatever
// the engine does, the end of this process ends only the script. It ends with the program, and
// when the program closes the line.
#include "automation/jscript/canalejscript.h"
#include "automation/jscript/latojscript.h"

#include <QCoreApplication>

#include <climits>
#include <cstdlib>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kDescrittoreCanale = 3;

}  // namespace

int main(int argc, char** argv)
{
    // Gone with the program, also when it went before this line.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc < 2 || std::atol(argv[1]) != long(::getppid()))
        return 1;
    ::close_range(kDescrittoreCanale + 1, UINT_MAX, 0);
    QCoreApplication applicazione(argc, argv);
    CanaleJScript canale(kDescrittoreCanale);

    // Asks the program, and waits for its answer; a program gone ends the process.
    auto chiedi = [&canale](const QVariantList& richiesta) {
        std::optional<QVariantList> risposta;
        if (!canale.Manda(richiesta) || !(risposta = canale.Ricevi()) ||
            TipoMessaggio(*risposta) != CanaleJScript::Risposta)
            std::_Exit(0);
        return risposta->mid(1);
    };
    RichiesteJScript richieste;
    richieste.msgBox = [&](const QString& messaggio, int pulsanti, const QString& titolo) {
        return chiedi({CanaleJScript::MsgBox, messaggio, pulsanti, titolo}).value(0).toInt();
    };
    richieste.inputBox = [&](const QString& messaggio, const QString& titolo, const QString& iniziale) {
        return chiedi({CanaleJScript::InputBox, messaggio, titolo, iniziale}).value(0).toString();
    };
    richieste.creaOggetto = [&](const QString& progId) { return chiedi({CanaleJScript::Crea, progId}).value(0); };
    richieste.chiama = [&](int id, const QString& nome, const QVariantList& argomenti) {
        return DaEsito(chiedi({CanaleJScript::Chiama, id, nome, argomenti}));
    };
    richieste.leggi = [&](int id, const QString& nome) { return DaEsito(chiedi({CanaleJScript::Leggi, id, nome})); };
    richieste.scrivi = [&](int id, const QString& nome, const QVariant& valore) {
        return DaEsito(chiedi({CanaleJScript::Scrivi, id, nome, valore}));
    };
    LatoJScript lato(std::move(richieste));

    while (const std::optional<QVariantList> comando = canale.Ricevi()) {
        QVariantList fine{CanaleJScript::Fine};
        switch (TipoMessaggio(*comando)) {
        case CanaleJScript::Oggetto:
            lato.AggiungiOggetto(comando->value(1).toString(), comando->value(2).toMap());
            break;
        case CanaleJScript::Codice:
            fine.append(InErrore(lato.AggiungiCodice(comando->value(1).toString())));
            break;
        case CanaleJScript::Esegui: {
            bool manca = false;
            fine.append(InErrore(lato.Esegui(comando->value(1).toString(), manca)));
            fine.append(manca);
            break;
        }
        default:
            return 1;
        }
        if (!canale.Manda(fine))
            return 0;
    }
    return 0;
}
