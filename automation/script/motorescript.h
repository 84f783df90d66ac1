#pragma once

#include "automation/script/erroriscript.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QObject;

// The language of a script file: 1 VBScript (".vbs"), 2 JScript (".js"), 0 neither.
enum class TipoScript : int { Nessuno = 0, VBScript = 1, JScript = 2 };

// What a script shows the user, and how it gets the program's objects by name. The program gives
// real dialogs; tests give their own answers.
struct DialoghiScript {
    // MsgBox: returns the button pressed (vbOK 1 ... vbNo 7).
    std::function<int(const QString& messaggio, int pulsanti, const QString& titolo)> msgBox;
    // InputBox: the text entered; nothing when cancelled.
    std::function<std::optional<QString>(const QString& messaggio, const QString& titolo, const QString& iniziale)>
        inputBox;
    // Asked when a script has run past its time-out: true lets it run on, false ends it.
    std::function<bool()> continuare;
    // CreateObject: a new object of one of the program's ProgIDs, owned by the caller; null for
    // any other name.
    std::function<std::unique_ptr<QObject>(const QString& progId)> creaOggetto;
};

// One scripting language the program runs: objects and code in, a procedure run, errors out.
// The objects and the dialogs are reached only on the calling thread, which waits for the run;
// Interrompi comes from anywhere.
class MotoreScript {
public:
    virtual ~MotoreScript() = default;

    // "VBScript" or "JScript".
    virtual QString Linguaggio() const = 0;
    // Drops the code and the objects of an earlier run.
    virtual void Reset() = 0;
    // A global object of the script; members are found without regard to case, and also by their
    // names alone where the script defines no such name (the object added first answers a name
    // two objects share). The object stays the caller's and must outlive the run (until Reset).
    virtual void AggiungiOggetto(const QString& nome, QObject* oggetto) = 0;
    // Compiles the code and runs its top-level statements; a compile error adds nothing.
    virtual std::optional<ErroreScript> AggiungiCodice(const QString& codice) = 0;
    // Runs a procedure of the code added, without arguments.
    virtual std::optional<ErroreScript> Esegui(const QString& procedura) = 0;
    // Zero runs without a time-out.
    virtual void ImpostaTimeout(std::chrono::milliseconds timeout) = 0;
    // Ends the running script as soon as it can; safe from any thread and from a dialog the
    // script has open.
    virtual void Interrompi() = 0;
};

std::unique_ptr<MotoreScript> CreaMotoreScript(TipoScript tipo, DialoghiScript dialoghi);
