/*
 * Gives a script access to QObjects through one QJSEngine. Aggiungi registers an object under the
 * next index and returns its member names for the script's proxy. Chiama, Leggi and Scrivi act on
 * that index's wrapper and hand the raw result to Esito. Esito turns an engine error, or a failure
 * the object recorded, into an EsitoMembro. Ids are positions in four parallel vectors, so they
 * are valid only when they come from Aggiungi or Adotta on this same instance.
 */
#include "automation/script/specchiojscript.h"

#include "automation/objects/oggettoautomazione.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace {

// A property read or written as the engine's own code, so that an error the wrapper throws comes
// back as an error value.
constexpr char kAccesso[] = R"(({
    leggi: function (o, n) { return o[n]; },
    scrivi: function (o, n, v) { o[n] = v; }
}))";

}  // namespace

TSpecchioJScript::TSpecchioJScript()
{
    // The literal evaluates to an object holding two functions; their property access runs inside
    // the engine, so a thrown error returns as an error value.
    const QJSValue accesso = motore_.evaluate(QString::fromLatin1(kAccesso));
    leggi_ = accesso.property("leggi");
    scrivi_ = accesso.property("scrivi");
}

QVariantMap TSpecchioJScript::Aggiungi(QObject* oggetto)
{
    // The object stays the program's: the collector must never delete it.
    QJSEngine::setObjectOwnership(oggetto, QJSEngine::CppOwnership);
    // The id is the size before the push, so the third object added gets 2; the four vectors grow
    // together and stay aligned by index.
    const int id = static_cast<int>(oggetti_.size());
    oggetti_.push_back(oggetto);
    involucri_.push_back(motore_.newQObject(oggetto));
    metodi_.emplace_back();

    const QMetaObject& meta = *oggetto->metaObject();
    QVariantMap nomi, metodi;
    // Counting starts after QObject's own members, so inherited QObject properties and methods
    // such as objectName never appear.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        const QString nome = QString::fromLatin1(meta.property(i).name());
        // The lower-case key maps to the real spelling. A method whose lowered name matches a
        // property's replaces that entry, because methods are inserted later.
        nomi.insert(nome.toLower(), nome);
    }
    for (int i = QObject::staticMetaObject.methodCount(); i < meta.methodCount(); ++i) {
        const QMetaMethod metodo = meta.method(i);
        // Only public slots and invokables pass; signals and non-public methods are skipped.
        if (metodo.access() != QMetaMethod::Public || metodo.methodType() == QMetaMethod::Signal)
            continue;
        const QString nome = QString::fromLatin1(metodo.name());
        nomi.insert(nome.toLower(), nome);
        metodi.insert(nome, true);
    }
    // Errors name the object by its class: the automation class of the program's objects.
    const auto* automazione = qobject_cast<OggettoAutomazione*>(oggetto);
    // For an automation object, the part of ProgId after its last dot is used, so "A.B" gives "B".
    const QString classe = automazione ? automazione->ProgId().section('.', -1) : QString::fromLatin1(meta.className());
    return {{"id", id}, {"nomi", nomi}, {"metodi", metodi}, {"classe", classe}};
}

QVariantMap TSpecchioJScript::Adotta(std::unique_ptr<QObject> oggetto)
{
    propri_.push_back(std::move(oggetto));
    return Aggiungi(propri_.back().get());
}

EsitoMembro TSpecchioJScript::Esito(int id, const QJSValue& risultato)
{
    EsitoMembro esito;
    if (risultato.isError()) {
        esito.errore = risultato.errorType();
        esito.testo = risultato.property("message").toString();
        return esito;
    }
    auto* automazione = qobject_cast<OggettoAutomazione*>(oggetti_[id]);
    // The failure is cleared after it is read, so the next member access does not report it again.
    if (automazione && automazione->Fallito()) {
        esito.fallito = true;
        esito.sorgente = automazione->ProgId();
        esito.testo = automazione->Errore();
        automazione->AzzeraErrore();
        return esito;
    }
    esito.valore = risultato.toVariant();
    return esito;
}

EsitoMembro TSpecchioJScript::Chiama(int id, const QString& nome, const QVariantList& argomenti)
{
    // operator[] adds an undefined entry on first use; the wrapper's property is then fetched once
    // and cached in that entry.
    QJSValue& metodo = metodi_[id][nome];
    if (metodo.isUndefined())
        metodo = involucri_[id].property(nome);
    QJSValueList valori;
    valori.reserve(argomenti.size());
    for (const QVariant& argomento : argomenti)
        valori.append(motore_.toScriptValue(argomento));
    return Esito(id, metodo.callWithInstance(involucri_[id], valori));
}

EsitoMembro TSpecchioJScript::Leggi(int id, const QString& nome)
{
    return Esito(id, leggi_.call({involucri_[id], nome}));
}

EsitoMembro TSpecchioJScript::Scrivi(int id, const QString& nome, const QVariant& valore)
{
    return Esito(id, scrivi_.call({involucri_[id], nome, motore_.toScriptValue(valore)}));
}
