#pragma once

#include "automation/script/motorescript.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <atomic>

class QJSEngine;

// What JScript calls besides the program's objects: MsgBox and InputBox, which it has none of, and
// the failure the program's objects keep after a member (the proxy turns it into an exception).
class FunzioniJScript : public QObject {
    Q_OBJECT

public:
    explicit FunzioniJScript(const DialoghiScript& dialoghi) : dialoghi_(dialoghi) {}

    Q_INVOKABLE int MsgBox(const QString& messaggio, int pulsanti = 0, const QString& titolo = {});
    // "" when cancelled, as in VBScript.
    Q_INVOKABLE QString InputBox(const QString& messaggio, const QString& titolo = {}, const QString& iniziale = {});
    // Undefined when the last member did not fail; otherwise its source and description, and the
    // failure is cleared for the next member.
    Q_INVOKABLE QVariant Errore(QObject* oggetto);

private:
    const DialoghiScript& dialoghi_;
};

// JScript on QJSEngine. The program's objects are bound directly, behind a proxy that finds their
// members without regard to case; a new engine for every Reset. The time-out is watched from
// another thread, which interrupts the engine: JScript cannot be paused to ask whether to go on.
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
    // Runs `corpo` under the watchdog and turns an error value into the error the host shows.
    template <typename F>
    std::optional<ErroreScript> Sorvegliato(F&& corpo, bool compilazione);

    DialoghiScript dialoghi_;
    std::unique_ptr<QJSEngine> motore_;
    std::unique_ptr<FunzioniJScript> funzioni_;
    QJSValue delega_;  // makes the case-insensitive proxy of an object
    std::chrono::milliseconds timeout_{0};
    std::atomic<bool> scaduto_{false};
    std::atomic<bool> interrotto_{false};
};
