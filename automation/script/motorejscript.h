#pragma once

#include "automation/script/filoscript.h"
#include "automation/script/motorescript.h"
#include "automation/script/specchiojscript.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QJSEngine;
class MotoreJScript;

// What JScript calls besides the program's objects' own members: MsgBox and InputBox, which it has
// none of, the objects ActiveXObject makes, and the members of the program's objects, by their
// number (ambientejscript.h). It lives on the engine's thread; what it does happens on the thread
// that runs the script, where the dialogs and the objects belong.
class FunzioniJScript : public QObject {
    Q_OBJECT

public:
    explicit FunzioniJScript(MotoreJScript& motore) : motore_(motore) { }

    Q_INVOKABLE int MsgBox(const QString& messaggio, int pulsanti = 0, const QString& titolo = {});
    // "" when cancelled, as in VBScript.
    Q_INVOKABLE QString InputBox(const QString& messaggio, const QString& titolo = {}, const QString& iniziale = {});
    // The description of a new object of one of the program's ProgIDs, the script's own until the
    // next Reset; nothing for any other name.
    Q_INVOKABLE QVariant CreaOggetto(const QString& progId);
    // A member of an object: its value, or thrown, the failure it left (as a member's error of the
    // program's objects, with their ProgID as its source) or the error of the call.
    Q_INVOKABLE QJSValue Chiama(int id, const QString& nome, const QJSValue& argomenti);
    Q_INVOKABLE QJSValue Leggi(int id, const QString& nome);
    Q_INVOKABLE void Scrivi(int id, const QString& nome, const QJSValue& valore);
    // The bytes the process may still grow by before the run's memory cap.
    Q_INVOKABLE double MemoriaRestante() const;
    // Whether the regular expression (pattern and flags) matches somewhere in the text, by another
    // engine than the script's: 1 it does, 0 it does not, 2 that engine gave up too, 3 it cannot
    // tell (a pattern or a flag it does not take).
    Q_INVOKABLE int TrovaRegExp(const QString& modello, const QString& flag, const QString& testo) const;
    // Whether the engine may read the text: code (0), JSON (1) or a regular expression's pattern
    // (2) (guardiajscript.h).
    Q_INVOKABLE bool TestoAmmesso(const QString& testo, int tipo) const;
    // Code the script hands the engine to compile (eval, Function), with the same guards as the
    // script's own (RiscriviGuardieJScript).
    Q_INVOKABLE QString CodiceGuardato(const QString& codice) const;

private:
    QJSValue Risposta(const EsitoMembro& esito);

    MotoreJScript& motore_;
};

// JScript on QJSEngine, which runs on a thread of its own (a new engine for every Reset) while the
// calling thread waits and does what the script asks of the program: the program's objects, behind
// a proxy that finds their members without regard to case (ambientejscript.h), belong to the
// calling thread and are reached there. So that thread can ask, once the time-out has passed,
// whether to go on; meanwhile whatever the script asks waits for the answer. The process's growth
// is watched from another thread, which interrupts the engine.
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
    friend class FunzioniJScript;
    // What lives on the engine's thread: the engine, the host's functions and code, the last result.
    struct Lato;

    // Runs `corpo` on the engine's thread under the time-out and the memory watch, and turns an
    // error value into the error the host shows.
    std::optional<ErroreScript> Sorvegliato(const std::function<QJSValue(Lato&)>& corpo, bool compilazione);
    // At the time-out: asks whether to go on; the next time to ask.
    TFiloScript::Istante Scaduto();
    // Does `richiesta` for the script on the calling thread; once the script is being ended it
    // does nothing and gives `vuoto`.
    template <class R, class F>
    R PerScript(R vuoto, F&& richiesta);
    bool Fermando() const { return interrotto_ || scaduto_ || memoriaEsaurita_; }
    void Ferma();
    // Forgets lato_'s engine before it goes, so that Ferma from another thread cannot reach it.
    void Stacca();

    DialoghiScript dialoghi_;
    TFiloScript filo_;
    std::unique_ptr<Lato> lato_;                  // made, used and dropped on filo_
    std::unique_ptr<TSpecchioJScript> specchio_;  // on the calling thread
    std::mutex fermaMutex_;
    QJSEngine* motore_ = nullptr;  // lato_'s engine, to be interrupted from anywhere (under fermaMutex_)
    std::chrono::milliseconds timeout_{0};
    std::atomic<bool> scaduto_{false};
    std::atomic<bool> memoriaEsaurita_{false};
    std::atomic<bool> interrotto_{false};
    std::atomic<size_t> tettoMemoria_{0};  // the resident size a run may reach; 0 between runs
};
