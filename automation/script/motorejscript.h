#pragma once

#include "automation/script/motorescript.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <functional>

class QJSEngine;

// What JScript calls besides the program's objects: MsgBox and InputBox, which it has none of, the
// objects ActiveXObject makes, and the failure the program's objects keep after a member (the
// proxy turns it into an exception).
class FunzioniJScript : public QObject {
    Q_OBJECT

public:
    // `involucro` puts an object of the program behind the script's proxy.
    FunzioniJScript(const DialoghiScript& dialoghi, std::function<QJSValue(QObject*)> involucro)
        : dialoghi_(dialoghi), involucro_(std::move(involucro))
    {
    }

    Q_INVOKABLE int MsgBox(const QString& messaggio, int pulsanti = 0, const QString& titolo = {});
    // "" when cancelled, as in VBScript.
    Q_INVOKABLE QString InputBox(const QString& messaggio, const QString& titolo = {}, const QString& iniziale = {});
    // Undefined when the last member did not fail; otherwise its source and description, and the
    // failure is cleared for the next member.
    Q_INVOKABLE QVariant Errore(QObject* oggetto);
    // A new object of one of the program's ProgIDs, the script's own (the collector frees it);
    // null for any other name.
    Q_INVOKABLE QJSValue CreaOggetto(const QString& progId);

private:
    const DialoghiScript& dialoghi_;
    std::function<QJSValue(QObject*)> involucro_;
};

// JScript on QJSEngine. The program's objects are bound directly, behind a proxy that finds their
// members without regard to case (ambientejscript.h); a new engine for every Reset. The time-out and the
// process's growth are watched from another thread, which interrupts the engine: JScript cannot be paused to ask
// whether to go on.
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
    // The object behind the script's proxy; `nomi` gets its members by their lower-case names.
    QJSValue Involucro(QObject* oggetto, QJSValue* nomi);
    // Column and text of the syntax error in the code just compiled.
    void PosizioneCompilazione(ErroreScript& errore);

    DialoghiScript dialoghi_;
    std::unique_ptr<QJSEngine> motore_;
    std::unique_ptr<FunzioniJScript> funzioni_;
    QJSValue ambiente_;  // the hooks of the host's code: oggetto and membri
    QString codice_;     // the code last compiled, as the engine saw it
    std::chrono::milliseconds timeout_{0};
    std::atomic<bool> scaduto_{false};
    std::atomic<bool> memoriaEsaurita_{false};
    std::atomic<bool> interrotto_{false};
};
