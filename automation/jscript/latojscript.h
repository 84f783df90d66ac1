#pragma once

#include "automation/jscript/erroremotore.h"

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class LatoJScript;
class QJSEngine;

// What a member of an object answers: its value; or the failure the member left (the object's
// source and description); or the error that kept the call from being made (its kind and text).
struct EsitoMembro {
    QVariant valore;
    bool fallito = false;
    QJSValue::ErrorType errore = QJSValue::NoError;
    QString sorgente;
    QString testo;
};

// What a script asks of the program: the dialogs, and the program's objects, each known by its
// number, its members by name. Only plain values go either way.
struct RichiesteJScript {
    std::function<int(const QString& messaggio, int pulsanti, const QString& titolo)> msgBox;
    // "" when cancelled, as in VBScript.
    std::function<QString(const QString& messaggio, const QString& titolo, const QString& iniziale)> inputBox;
    // The description of a new object of one of the program's ProgIDs (as AggiungiOggetto takes
    // it); nothing for any other name.
    std::function<QVariant(const QString& progId)> creaOggetto;
    std::function<EsitoMembro(int id, const QString& nome, const QVariantList& argomenti)> chiama;
    std::function<EsitoMembro(int id, const QString& nome)> leggi;
    std::function<EsitoMembro(int id, const QString& nome, const QVariant& valore)> scrivi;
};

// What JScript calls besides the program's objects' own members: MsgBox and InputBox, which it has
// none of, the objects ActiveXObject makes, the members of the program's objects by their number
// (ambientejscript.h), and the host's measures.
class FunzioniJScript : public QObject {
    Q_OBJECT

public:
    explicit FunzioniJScript(LatoJScript& lato) : lato_(lato) { }

    Q_INVOKABLE int MsgBox(const QString& messaggio, int pulsanti = 0, const QString& titolo = {});
    Q_INVOKABLE QString InputBox(const QString& messaggio, const QString& titolo = {}, const QString& iniziale = {});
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

    LatoJScript& lato_;
};

// A JScript engine with the host's environment: the side of the script host that holds the
// engine, which the program runs in a process of its own (main.cpp), so that whatever the engine
// does can end no more than that process. Everything the script asks of the program goes through
// `richieste`. The process's growth during a run is watched from another thread, which interrupts
// the engine at the run's memory cap.
class LatoJScript {
public:
    explicit LatoJScript(RichiesteJScript richieste);
    ~LatoJScript();

    // A global object of the script, described as TSpecchioJScript::Aggiungi describes it: its
    // members are found without regard to case, and also by their names alone.
    void AggiungiOggetto(const QString& nome, const QVariantMap& descrizione);
    // Compiles the code and runs its top-level statements; a compile error adds nothing.
    std::optional<ErroreScript> AggiungiCodice(const QString& codice);
    // Runs a procedure of the code added, without arguments; `manca` when there is none of that
    // name.
    std::optional<ErroreScript> Esegui(const QString& procedura, bool& manca);

private:
    friend class FunzioniJScript;

    // Runs `corpo` under the memory watch, and turns an error value into the error the host shows.
    std::optional<ErroreScript> Sorvegliato(const std::function<QJSValue()>& corpo, bool compilazione);

    RichiesteJScript richieste_;
    std::atomic<size_t> tettoMemoria_{0};  // the resident size a run may reach; 0 between runs
    // Declared in this order so that the values go before the engine, and the engine before the
    // functions it calls.
    std::unique_ptr<FunzioniJScript> funzioni_;
    std::unique_ptr<QJSEngine> motore_;
    QJSValue ambiente_;  // the hooks of the host's code: oggetto and membri
    QJSValue risultato_;
    QStringList traccia_;  // the stack of what the last run threw; empty when it threw nothing
    QString codice_;       // the code last compiled, as the engine saw it
};
