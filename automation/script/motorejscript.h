#pragma once

#include "automation/script/motorescript.h"
#include "automation/script/specchiojscript.h"

#include <QVariant>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <sys/types.h>

class CanaleJScript;

// JScript on QJSEngine, run in a process of its own (quorel-jscript, a new one after every Reset),
// so that whatever the script makes the engine do, a crash among it, ends only the script: the
// program gets an error, and every window and document stays as it was. The calling thread waits
// for the process and meanwhile does what the script asks of the program: the program's objects,
// behind a proxy in the process that finds their members without regard to case, are reached here
// through the mirror. So this thread can ask, once the time-out has passed, whether to go on; the
// script goes on computing, and whatever it asks waits for the answer.
class MotoreJScript : public MotoreScript {
public:
    explicit MotoreJScript(DialoghiScript dialoghi);
    ~MotoreJScript() override;

    QString Linguaggio() const override { return QStringLiteral("JScript"); }
    void Reset() override;
    void AggiungiOggetto(const QString& nome, QObject* oggetto) override;
    std::optional<ErroreScript> AggiungiCodice(const QString& codice) override;
    std::optional<ErroreScript> Esegui(const QString& procedura) override;
    void ImpostaTimeout(std::chrono::milliseconds timeout) override { timeout_ = timeout; }
    void Interrompi() override;

private:
    // How a command ended: its answer, or the process gone before it came.
    struct Esito {
        std::optional<QVariantList> fine;
        std::optional<ErroreScript> errore;
    };

    // Hands the process a command and waits for its answer, meanwhile doing what the script asks
    // and asking at the time-out.
    Esito Comando(const QVariantList& comando);
    // Starts the process for a new engine; false when it cannot be started.
    bool Avvia();
    // Ends the process at once, from anywhere.
    void Ferma();
    // Ends the process, and waits for it; the error that stands for its end when nobody ended it.
    std::optional<ErroreScript> Termina();
    // What the script asks of the program, and the answer it gets; a script being ended gets none.
    QVariantList Richiesta(const QVariantList& richiesta);
    bool Fermando() const { return interrotto_ || scaduto_; }

    DialoghiScript dialoghi_;
    std::unique_ptr<TSpecchioJScript> specchio_;
    std::unique_ptr<CanaleJScript> canale_;
    std::mutex processoMutex_;
    pid_t processo_ = 0;   // under processoMutex_, so that Interrompi from anywhere ends only this one
    bool finito_ = false;  // the process of this engine has gone: nothing more runs until Reset
    bool occupato_ = false;
    std::chrono::milliseconds timeout_{0};
    std::atomic<bool> scaduto_{false};
    std::atomic<bool> interrotto_{false};
};
