#pragma once

#include "automation/jscript/latojscript.h"

#include <QByteArray>
#include <QVariantList>

#include <chrono>
#include <optional>

// The line between the program and the process that runs its JScript: a socket that carries
// messages of plain values. Each message is a list whose first element is its kind; it goes as its
// length in bytes and the list as QDataStream writes it.
class CanaleJScript {
public:
    // The message kinds. The program asks the process to add an object (name, description) or code
    // (text), or to run a procedure (name); the process answers Fine with what came of it. While it
    // works, the script asks the program through the process (the other kinds), and waits for a
    // Risposta each time.
    enum Tipo : int { Oggetto, Codice, Esegui, Fine, MsgBox, InputBox, Crea, Chiama, Leggi, Scrivi, Risposta };

    // Takes the socket, and closes it when it goes.
    explicit CanaleJScript(int socket);
    ~CanaleJScript();
    CanaleJScript(const CanaleJScript&) = delete;
    CanaleJScript& operator=(const CanaleJScript&) = delete;

    // False when the other side is gone.
    bool Manda(const QVariantList& messaggio);
    // The next message, waited for; nothing once the other side is gone or wrote what no message is.
    std::optional<QVariantList> Ricevi();
    // Waits until the next message can be read, or the other side is gone (true), or `scadenza`
    // passes (false).
    bool Attendi(std::chrono::steady_clock::time_point scadenza);

private:
    enum class Lettura { Dati, Attesa, Fine };

    // One read of what the other side wrote: some bytes, none yet (a signal came), or none ever
    // more.
    Lettura Riempi();
    // The length of the message whole at the start of what has come, -1 when it is none; nothing
    // while more must come.
    std::optional<qint64> Completo() const;

    int socket_;
    QByteArray arrivati_;  // read, not yet taken
};

// The message's kind, or -1 for a list that is none.
int TipoMessaggio(const QVariantList& messaggio);

// A member's answer and a script's error as a message carries them.
QVariantList InEsito(const EsitoMembro& esito);
EsitoMembro DaEsito(const QVariantList& valori);
QVariant InErrore(const std::optional<ErroreScript>& errore);
std::optional<ErroreScript> DaErrore(const QVariant& valore);
