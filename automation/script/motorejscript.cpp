#include "automation/script/motorejscript.h"

#include "automation/objects/oggettoautomazione.h"
#include "automation/script/sorveglianza.h"
#include "platform/ui/testointerfaccia.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaObject>

namespace {

// An object's members by their lower-case names, and which of them are methods, for the proxy.
QJSValue NomiMembri(QJSEngine& motore, const QMetaObject& meta, QJSValue& metodi)
{
    QJSValue nomi = motore.newObject();
    metodi = motore.newObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        const QString nome = QString::fromLatin1(meta.property(i).name());
        nomi.setProperty(nome.toLower(), nome);
    }
    for (int i = QObject::staticMetaObject.methodCount(); i < meta.methodCount(); ++i) {
        const QMetaMethod metodo = meta.method(i);
        if (metodo.access() != QMetaMethod::Public || metodo.methodType() == QMetaMethod::Signal)
            continue;
        const QString nome = QString::fromLatin1(metodo.name());
        nomi.setProperty(nome.toLower(), nome);
        metodi.setProperty(nome, true);
    }
    return nomi;
}

// The proxy keeps one wrapper per method, made on first use: looking a method up on the object
// and making a closure at every call would cost more than the call itself. After each member the
// object's failure, if any, is taken and thrown.
constexpr char kDelega[] = R"((function (oggetto, nomi, metodi, f) {
    var errore = f.Errore;
    var funzioni = {};
    function vero(p) {
        if (typeof p !== "string")
            return p;
        var n = p.toLowerCase();
        return Object.prototype.hasOwnProperty.call(nomi, n) ? nomi[n] : p;
    }
    function verifica(r) {
        var e = errore.call(f, oggetto);
        if (e) {
            var x = new Error(e.description);
            x.description = e.description;
            x.number = -2147352567;
            x.source = e.source;
            throw x;
        }
        return r;
    }
    return new Proxy(oggetto, {
        get: function (t, p) {
            var n = vero(p);
            var w = funzioni[n];
            if (w)
                return w;
            if (Object.prototype.hasOwnProperty.call(metodi, n)) {
                var m = t[n];
                w = function () { return verifica(m.apply(t, arguments)); };
                funzioni[n] = w;
                return w;
            }
            return verifica(t[n]);
        },
        set: function (t, p, v) { t[vero(p)] = v; verifica(); return true; },
        has: function (t, p) { return vero(p) in t; }
    });
}))";

constexpr char kFunzioni[] = R"((function (f) {
    MsgBox = function () { return f.MsgBox.apply(f, arguments); };
    InputBox = function () { return f.InputBox.apply(f, arguments); };
}))";

}  // namespace

int FunzioniJScript::MsgBox(const QString& messaggio, int pulsanti, const QString& titolo)
{
    return dialoghi_.msgBox ? dialoghi_.msgBox(messaggio, pulsanti, titolo) : 1;
}

QString FunzioniJScript::InputBox(const QString& messaggio, const QString& titolo, const QString& iniziale)
{
    if (!dialoghi_.inputBox)
        return {};
    return dialoghi_.inputBox(messaggio, titolo, iniziale).value_or(QString());
}

QVariant FunzioniJScript::Errore(QObject* oggetto)
{
    auto* automazione = qobject_cast<OggettoAutomazione*>(oggetto);
    if (!automazione || !automazione->Fallito())
        return {};
    const QVariantMap errore{{"source", automazione->ProgId()}, {"description", automazione->Errore()}};
    automazione->AzzeraErrore();
    return errore;
}

MotoreJScript::MotoreJScript(DialoghiScript dialoghi) : dialoghi_(std::move(dialoghi))
{
    Reset();
}

MotoreJScript::~MotoreJScript() = default;

void MotoreJScript::Reset()
{
    delega_ = QJSValue();
    motore_ = std::make_unique<QJSEngine>();
    funzioni_ = std::make_unique<FunzioniJScript>(dialoghi_);
    QJSEngine::setObjectOwnership(funzioni_.get(), QJSEngine::CppOwnership);
    delega_ = motore_->evaluate(QString::fromLatin1(kDelega));
    motore_->evaluate(QString::fromLatin1(kFunzioni)).call({motore_->newQObject(funzioni_.get())});
    interrotto_ = false;
}

void MotoreJScript::AggiungiOggetto(const QString& nome, QObject* oggetto)
{
    // The object stays the program's: the collector must never delete it.
    QJSEngine::setObjectOwnership(oggetto, QJSEngine::CppOwnership);
    const QJSValue involucro = motore_->newQObject(oggetto);
    QJSValue metodi;
    const QJSValue nomi = NomiMembri(*motore_, *oggetto->metaObject(), metodi);
    motore_->globalObject().setProperty(nome, delega_.call({involucro, nomi, metodi, motore_->newQObject(funzioni_.get())}));
}

template <typename F>
std::optional<ErroreScript> MotoreJScript::Sorvegliato(F&& corpo, bool compilazione)
{
    if (interrotto_)
        return ScriptFermato();
    scaduto_ = false;
    QJSValue risultato;
    {
        std::optional<TSorveglianza> sorveglianza;
        if (timeout_.count() > 0)
            sorveglianza.emplace(timeout_, [this] {
                scaduto_ = true;
                motore_->setInterrupted(true);
            });
        risultato = corpo();
    }
    motore_->setInterrupted(false);
    if (!risultato.isError())
        return std::nullopt;
    ErroreScript errore;
    if (scaduto_ || interrotto_) {
        errore.fermato = true;
        if (scaduto_ && !interrotto_) {
            errore.sorgente = Linguaggio();
            errore.descrizione = TestoInterfaccia(30700);
        }
        return errore;
    }
    const QJSValue sorgente = risultato.property("source");
    if (sorgente.isString() && !sorgente.toString().isEmpty())
        errore.sorgente = sorgente.toString();
    else
        errore.sorgente = compilazione && risultato.errorType() == QJSValue::SyntaxError
                              ? QStringLiteral("Microsoft JScript compilation error")
                              : QStringLiteral("Microsoft JScript runtime error");
    errore.descrizione = risultato.property("message").toString();
    if (risultato.property("number").isNumber())
        errore.numero = risultato.property("number").toInt();
    errore.riga = risultato.property("lineNumber").toInt();
    return errore;
}

std::optional<ErroreScript> MotoreJScript::AggiungiCodice(const QString& codice)
{
    return Sorvegliato([&] { return motore_->evaluate(codice, QStringLiteral("script"), 1); }, true);
}

std::optional<ErroreScript> MotoreJScript::Esegui(const QString& procedura)
{
    QJSValue funzione = motore_->globalObject().property(procedura);
    if (!funzione.isCallable())
    {
        ErroreScript errore;
        errore.sorgente = QStringLiteral("Microsoft JScript runtime error");
        errore.descrizione = TestoInterfaccia(30701).arg(procedura);
        return errore;
    }
    return Sorvegliato([&] { return funzione.call(); }, false);
}

void MotoreJScript::Interrompi()
{
    interrotto_ = true;
    motore_->setInterrupted(true);
}
