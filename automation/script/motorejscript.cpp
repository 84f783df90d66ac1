#include "automation/script/motorejscript.h"

#include "automation/jscript/canalejscript.h"
#include "platform/ui/testointerfaccia.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The engine's process, built with the program.
constexpr char kProgrammaJScript[] = QUOREL_MOTORE_JSCRIPT;
// The descriptor the process finds its line at.
constexpr int kDescrittoreCanale = 3;

ErroreScript ErroreRuntime(int numero, const QString& descrizione)
{
    ErroreScript errore;
    errore.sorgente = QStringLiteral("Microsoft JScript runtime error");
    errore.descrizione = descrizione;
    errore.numero = numero + kFacoltaJScript;
    return errore;
}

}  // namespace

MotoreJScript::MotoreJScript(DialoghiScript dialoghi) : dialoghi_(std::move(dialoghi))
{
    Reset();
}

MotoreJScript::~MotoreJScript()
{
    Termina();
}

void MotoreJScript::Reset()
{
    // Asked from within a run (a dialog of the script): the run's objects are in use below; it is
    // ended, and unwinds as usual.
    if (occupato_) {
        Interrompi();
        return;
    }
    Termina();
    finito_ = false;
    // After the old engine let go of the proxies that reached the objects.
    specchio_ = std::make_unique<TSpecchioJScript>();
    interrotto_ = false;
}

bool MotoreJScript::Avvia()
{
    int coppia[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, coppia) != 0)
        return false;
    // Moved onto itself, the process's end would keep its close-on-exec.
    int suo = coppia[1];
    if (suo == kDescrittoreCanale) {
        suo = ::fcntl(coppia[1], F_DUPFD_CLOEXEC, kDescrittoreCanale + 1);
        ::close(coppia[1]);
    }
    posix_spawn_file_actions_t azioni;
    ::posix_spawn_file_actions_init(&azioni);
    ::posix_spawn_file_actions_adddup2(&azioni, suo, kDescrittoreCanale);
    QByteArray programma(kProgrammaJScript), padre = QByteArray::number(::getpid());
    char* argomenti[] = {programma.data(), padre.data(), nullptr};
    pid_t pid = 0;
    const int esito =
        suo < 0 ? EBADF : ::posix_spawn(&pid, programma.constData(), &azioni, nullptr, argomenti, environ);
    ::posix_spawn_file_actions_destroy(&azioni);
    if (suo >= 0)
        ::close(suo);
    if (esito != 0) {
        ::close(coppia[0]);
        return false;
    }
    canale_ = std::make_unique<CanaleJScript>(coppia[0]);
    const std::lock_guard guardia(processoMutex_);
    processo_ = pid;
    return true;
}

std::optional<ErroreScript> MotoreJScript::Termina()
{
    canale_.reset();
    const std::lock_guard guardia(processoMutex_);
    if (processo_ == 0)
        return std::nullopt;
    // A process that ended on its own keeps its status until it is waited for.
    ::kill(processo_, SIGKILL);
    int stato = 0;
    while (::waitpid(processo_, &stato, 0) < 0 && errno == EINTR) { }
    processo_ = 0;
    // Killed without a word: the system took it for its memory. Any other end is the engine's
    // crash, nearly always a stack it overflowed.
    if (WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL)
        return ErroreRuntime(7, QStringLiteral("Out of memory"));
    return ErroreRuntime(28, QStringLiteral("Out of stack space"));
}

void MotoreJScript::Ferma()
{
    const std::lock_guard guardia(processoMutex_);
    if (processo_ != 0)
        ::kill(processo_, SIGKILL);
}

void MotoreJScript::Interrompi()
{
    interrotto_ = true;
    Ferma();
}

QVariantList MotoreJScript::Richiesta(const QVariantList& richiesta)
{
    QVariantList risposta{CanaleJScript::Risposta};
    const int id = richiesta.value(1).toInt();
    const QString nome = richiesta.value(2).toString();
    switch (TipoMessaggio(richiesta)) {
    case CanaleJScript::MsgBox:
        risposta.append(!Fermando() && dialoghi_.msgBox
                            ? dialoghi_.msgBox(richiesta.value(1).toString(), richiesta.value(2).toInt(),
                                               richiesta.value(3).toString())
                            : 1);
        break;
    case CanaleJScript::InputBox:
        risposta.append(!Fermando() && dialoghi_.inputBox
                            ? dialoghi_
                                  .inputBox(richiesta.value(1).toString(), richiesta.value(2).toString(),
                                            richiesta.value(3).toString())
                                  .value_or(QString())
                            : QString());
        break;
    case CanaleJScript::Crea: {
        std::unique_ptr<QObject> oggetto =
            !Fermando() && dialoghi_.creaOggetto ? dialoghi_.creaOggetto(richiesta.value(1).toString()) : nullptr;
        risposta.append(oggetto ? QVariant(specchio_->Adotta(std::move(oggetto))) : QVariant());
        break;
    }
    case CanaleJScript::Chiama:
        risposta.append(InEsito(Fermando() ? EsitoMembro() : specchio_->Chiama(id, nome, richiesta.value(3).toList())));
        break;
    case CanaleJScript::Leggi:
        risposta.append(InEsito(Fermando() ? EsitoMembro() : specchio_->Leggi(id, nome)));
        break;
    case CanaleJScript::Scrivi:
        risposta.append(InEsito(Fermando() ? EsitoMembro() : specchio_->Scrivi(id, nome, richiesta.value(3))));
        break;
    default:
        break;
    }
    return risposta;
}

MotoreJScript::Esito MotoreJScript::Comando(const QVariantList& comando)
{
    Esito esito;
    // Asked from within a run of this engine (a dialog of the script): one run at a time.
    if (interrotto_ || occupato_ || finito_) {
        esito.errore = ScriptFermato();
        return esito;
    }
    if (!canale_ && !Avvia()) {
        finito_ = true;
        esito.errore = ErroreRuntime(429, QStringLiteral("Automation server can't create object"));
        return esito;
    }
    occupato_ = true;
    scaduto_ = false;
    using Orologio = std::chrono::steady_clock;
    auto scadenza = timeout_.count() > 0 ? Orologio::now() + timeout_ : Orologio::time_point::max();
    bool inCorso = canale_->Manda(comando);
    while (inCorso) {
        if (!canale_->Attendi(scadenza)) {
            // At the time-out: go on, or end the script. Meanwhile it computes on, and what it
            // asks waits.
            if (!Fermando() && dialoghi_.continuare && dialoghi_.continuare()) {
                scadenza = Orologio::now() + timeout_;
                continue;
            }
            scaduto_ = true;
            Ferma();
            scadenza = Orologio::time_point::max();
            continue;
        }
        std::optional<QVariantList> messaggio = canale_->Ricevi();
        if (!messaggio)
            break;
        if (TipoMessaggio(*messaggio) == CanaleJScript::Fine) {
            esito.fine = std::move(messaggio);
            break;
        }
        // A script ended meanwhile gets no answer; its process is gone.
        canale_->Manda(Richiesta(*messaggio));
    }
    occupato_ = false;
    if (esito.fine)
        return esito;
    const std::optional<ErroreScript> fine = Termina();
    finito_ = true;
    if (interrotto_) {
        esito.errore = ScriptFermato();
    } else if (scaduto_) {
        ErroreScript tempo = ScriptFermato();
        tempo.sorgente = Linguaggio();
        tempo.descrizione = TestoInterfaccia(30700);
        esito.errore = tempo;
    } else {
        esito.errore = fine;
    }
    return esito;
}

void MotoreJScript::AggiungiOggetto(const QString& nome, QObject* oggetto)
{
    if (occupato_)
        return;
    Comando({CanaleJScript::Oggetto, nome, specchio_->Aggiungi(oggetto)});
}

std::optional<ErroreScript> MotoreJScript::AggiungiCodice(const QString& codice)
{
    const Esito esito = Comando({CanaleJScript::Codice, codice});
    return esito.fine ? DaErrore(esito.fine->value(1)) : esito.errore;
}

std::optional<ErroreScript> MotoreJScript::Esegui(const QString& procedura)
{
    const Esito esito = Comando({CanaleJScript::Esegui, procedura});
    if (!esito.fine)
        return esito.errore;
    if (!esito.fine->value(2).toBool())
        return DaErrore(esito.fine->value(1));
    ErroreScript mancante;
    mancante.sorgente = QStringLiteral("Microsoft JScript runtime error");
    mancante.descrizione = TestoInterfaccia(30701).arg(procedura);
    return mancante;
}
