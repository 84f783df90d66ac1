#pragma once

#include "automation/jscript/latojscript.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <memory>
#include <vector>

// The program's objects as a script in the engine's own process reaches them: each through an
// engine of the objects' thread, which converts arguments and results as it would for a script of
// its own, and the object's failure taken after every member. Only plain values cross to the
// process. Everything here runs on the objects' thread.
class TSpecchioJScript {
public:
    TSpecchioJScript();
    TSpecchioJScript(const TSpecchioJScript&) = delete;
    TSpecchioJScript& operator=(const TSpecchioJScript&) = delete;

    // An object of the program, which stays its owner's. Its description for the script's proxy:
    // "id", "nomi" (its members by their lower-case names), "metodi" (which of them are methods),
    // "classe" (the name errors show).
    QVariantMap Aggiungi(QObject* oggetto);
    // The same for an object made for the script, which lives until the mirror goes.
    QVariantMap Adotta(std::unique_ptr<QObject> oggetto);

    EsitoMembro Chiama(int id, const QString& nome, const QVariantList& argomenti);
    EsitoMembro Leggi(int id, const QString& nome);
    EsitoMembro Scrivi(int id, const QString& nome, const QVariant& valore);

private:
    EsitoMembro Esito(int id, const QJSValue& risultato);

    // Made for the script: they go after the engine that wraps them.
    std::vector<std::unique_ptr<QObject>> propri_;
    QJSEngine motore_;         // declared first: the values below go before the engine that holds them
    QJSValue leggi_, scrivi_;  // reached as the engine's own code, so that their errors come back
    std::vector<QObject*> oggetti_;
    std::vector<QJSValue> involucri_;
    std::vector<QHash<QString, QJSValue>> metodi_;  // of each object, looked up on first use
};
