/*
 * Runs VBScript for the program by wrapping vbs::Interpreter. Ospite turns the DialoghiScript
 * callbacks into the interpreter's host hooks, the Aggiungi and Esegui calls forward to it, and
 * Errore maps its errors to ErroreScript. Interrompi sets interrotto_ and only Reset clears it;
 * while it is set, each of those calls reports ScriptFermato without touching the interpreter.
 */
#include "automation/script/motorevbscript.h"

#include "automation/script/pontevbs.h"
#include "platform/ui/testointerfaccia.h"

namespace {

vbs::Host Ospite(const DialoghiScript& dialoghi)
{
    vbs::Host ospite;
    // createObject is always installed. It yields null when there is no factory or the factory
    // makes nothing, and any object it makes passes to the OggettoQt that owns it.
    ospite.createObject = [&dialoghi](const std::u16string& progId) -> std::shared_ptr<vbs::Object> {
        if (!dialoghi.creaOggetto)
            return nullptr;
        std::unique_ptr<QObject> oggetto = dialoghi.creaOggetto(DaVbs(progId));
        return oggetto ? std::make_shared<OggettoQt>(std::move(oggetto)) : nullptr;
    };
    // The other hooks are set only when the matching callback exists; otherwise the interpreter's
    // own hook stays in place.
    if (dialoghi.msgBox)
        ospite.msgBox = [&dialoghi](const std::u16string& messaggio, int pulsanti, const std::u16string& titolo) {
            return dialoghi.msgBox(DaVbs(messaggio), pulsanti, DaVbs(titolo));
        };
    if (dialoghi.inputBox)
        ospite.inputBox = [&dialoghi](const std::u16string& messaggio, const std::u16string& titolo,
                                      const std::u16string& iniziale) -> std::optional<std::u16string> {
            const std::optional<QString> risposta = dialoghi.inputBox(DaVbs(messaggio), DaVbs(titolo), DaVbs(iniziale));
            if (!risposta)
                return std::nullopt;
            return AVbs(*risposta);
        };
    if (dialoghi.continuare)
        ospite.timeoutReached = [&dialoghi] { return dialoghi.continuare(); };
    return ospite;
}

}  // namespace

// dialoghi_ is declared before interprete_, so it is built first. The references kept by Ospite's
// lambdas therefore point at this member for the engine's whole life.
MotoreVBScript::MotoreVBScript(DialoghiScript dialoghi) : dialoghi_(std::move(dialoghi)), interprete_(Ospite(dialoghi_))
{
}

MotoreVBScript::~MotoreVBScript() = default;

void MotoreVBScript::Reset()
{
    interprete_.reset();
    interrotto_ = false;
}

void MotoreVBScript::AggiungiOggetto(const QString& nome, QObject* oggetto)
{
    interprete_.addObject(AVbs(nome), std::make_shared<OggettoQt>(oggetto), true);
}

std::optional<ErroreScript> MotoreVBScript::Errore(std::optional<vbs::ScriptError> errore) const
{
    // An interrupt wins over whatever the interpreter returned, so an interrupted run reports
    // ScriptFermato even if another error came back.
    if (interrotto_)
        return ScriptFermato();
    if (!errore)
        return std::nullopt;
    // Only the time-out stops a script the program did not end: ended at the question, or with
    // nobody to ask, it says so.
    if (errore->stopped) {
        ErroreScript tempo = ScriptFermato();
        tempo.sorgente = Linguaggio();
        tempo.descrizione = TestoInterfaccia(30700);
        return tempo;
    }
    ErroreScript risultato;
    risultato.numero = errore->number;
    risultato.sorgente = DaVbs(errore->source);
    risultato.descrizione = DaVbs(errore->description);
    risultato.riga = errore->line;
    risultato.colonna = errore->column;
    risultato.testo = DaVbs(errore->text);
    return risultato;
}

std::optional<ErroreScript> MotoreVBScript::AggiungiCodice(const QString& codice)
{
    if (interrotto_)
        return ScriptFermato();
    return Errore(interprete_.addCode(AVbs(codice)));
}

std::optional<ErroreScript> MotoreVBScript::Esegui(const QString& procedura)
{
    if (interrotto_)
        return ScriptFermato();
    return Errore(interprete_.run(AVbs(procedura)));
}

void MotoreVBScript::ImpostaTimeout(std::chrono::milliseconds timeout)
{
    interprete_.setTimeout(timeout);
}

void MotoreVBScript::Interrompi()
{
    // The flag is set before the interpreter is told, so when the halted run returns, Errore
    // already reads its result as an interrupt.
    interrotto_ = true;
    interprete_.interrupt();
}
