#pragma once

#include "automation/script/motorescript.h"
#include "automation/vbscript/interpreter.h"

#include <atomic>

// VBScript on the program's own interpreter, with the program's QObjects bridged in (OggettoQt).
// The interpreter checks the time-out at statement boundaries and asks whether to go on.
class MotoreVBScript : public MotoreScript {
public:
    explicit MotoreVBScript(DialoghiScript dialoghi);
    ~MotoreVBScript() override;

    QString Linguaggio() const override { return QStringLiteral("VBScript"); }
    void Reset() override;
    void AggiungiOggetto(const QString& nome, QObject* oggetto) override;
    std::optional<ErroreScript> AggiungiCodice(const QString& codice) override;
    std::optional<ErroreScript> Esegui(const QString& procedura) override;
    void ImpostaTimeout(std::chrono::milliseconds timeout) override;
    void Interrompi() override;

private:
    std::optional<ErroreScript> Errore(std::optional<vbs::ScriptError> errore) const;

    DialoghiScript dialoghi_;
    vbs::Interpreter interprete_;
    std::atomic<bool> interrotto_{false};
};
