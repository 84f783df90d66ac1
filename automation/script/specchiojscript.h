#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

// The program's objects as a script on the engine's own thread reaches them: each through an
// engine of the objects' thread, which converts arguments and results as it would for a script of
// its own, and the object's failure taken after every member. Only plain values cross between the
// threads. Everything here runs on the objects' thread.
class TSpecchioJScript {
public:
    TSpecchioJScript();
    ~TSpecchioJScript();
    TSpecchioJScript(const TSpecchioJScript&) = delete;
    TSpecchioJScript& operator=(const TSpecchioJScript&) = delete;

    // An object of the program, which stays its owner's. Its description for the script's proxy:
    // "id", "nomi" (its members by their lower-case names), "metodi" (which of them are methods),
    // "classe" (the name errors show).
    QVariantMap Aggiungi(QObject* oggetto);
    // The same for an object made for the script, which lives until the mirror goes.
    QVariantMap Adotta(std::unique_ptr<QObject> oggetto);

    // Each answers {"v": value}; or {"x": {"source", "description"}} when the member failed; or
    // {"e": {"tipo", "messaggio"}} when the call itself could not be made (an error of that kind).
    QVariantMap Chiama(int id, const QString& nome, const QVariantList& argomenti);
    QVariantMap Leggi(int id, const QString& nome);
    QVariantMap Scrivi(int id, const QString& nome, const QVariant& valore);

private:
    QVariantMap Esito(int id, const QJSValue& risultato);

    // Made for the script: they go after the engine that wraps them.
    std::vector<std::unique_ptr<QObject>> propri_;
    QJSEngine motore_;
    QJSValue chiama_, leggi_, scrivi_;  // the members reached as the engine's own code
    std::vector<QObject*> oggetti_;
    std::vector<QJSValue> involucri_;
};
