#include "automation/script/motorejscript.h"

#include "automation/objects/oggettoautomazione.h"
#include "automation/script/ambientejscript.h"
#include "automation/script/sorveglianza.h"
#include "automation/vbscript/residentmemory.h"
#include "platform/ui/testointerfaccia.h"

#include <QJSEngine>
#include <QMetaMethod>
#include <QMetaObject>

namespace {

// How much the process may grow while a script runs, and how often the watchdog looks.
constexpr size_t kMemoriaScript = size_t(512) << 20;
constexpr std::chrono::milliseconds kPassoSorveglianza{10};
// "Out of memory" numbered as JScript numbers its run-time errors.
constexpr int kErroreMemoria = 7 - 2146828288;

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

// The line of the script an error arose on. An error the host's own code throws (a member's
// failure, an undefined name, ActiveXObject) carries that code's position; the script's line is
// then that of the first frame of its stack outside the host's code.
int RigaScript(const QJSValue& errore)
{
    const QLatin1String ambiente(kFileAmbienteJScript);
    if (!errore.property("fileName").toString().endsWith(ambiente))
        return errore.property("lineNumber").toInt();
    for (const QString& quadro : errore.property("stack").toString().split('\n')) {
        const QString posto = quadro.mid(quadro.lastIndexOf('@') + 1);
        const qsizetype duePunti = posto.lastIndexOf(':');
        if (duePunti > 0 && !posto.left(duePunti).endsWith(ambiente))
            return posto.mid(duePunti + 1).toInt();
    }
    return 0;
}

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

QJSValue FunzioniJScript::CreaOggetto(const QString& progId)
{
    std::unique_ptr<QObject> oggetto = dialoghi_.creaOggetto ? dialoghi_.creaOggetto(progId) : nullptr;
    if (!oggetto)
        return QJSValue(QJSValue::NullValue);
    QJSEngine::setObjectOwnership(oggetto.get(), QJSEngine::JavaScriptOwnership);
    return involucro_(oggetto.release());
}

MotoreJScript::MotoreJScript(DialoghiScript dialoghi) : dialoghi_(std::move(dialoghi))
{
    Reset();
}

MotoreJScript::~MotoreJScript() = default;

void MotoreJScript::Reset()
{
    ambiente_ = QJSValue();
    motore_ = std::make_unique<QJSEngine>();
    funzioni_ = std::make_unique<FunzioniJScript>(dialoghi_, [this](QObject* oggetto) { return Involucro(oggetto, nullptr); });
    QJSEngine::setObjectOwnership(funzioni_.get(), QJSEngine::CppOwnership);
    ambiente_ = motore_->evaluate(CodiceAmbienteJScript(), QString::fromLatin1(kFileAmbienteJScript))
                    .call({motore_->globalObject(), motore_->newQObject(funzioni_.get())});
    interrotto_ = false;
}

QJSValue MotoreJScript::Involucro(QObject* oggetto, QJSValue* nomi)
{
    QJSValue metodi;
    const QJSValue membri = NomiMembri(*motore_, *oggetto->metaObject(), metodi);
    if (nomi)
        *nomi = membri;
    return ambiente_.property("oggetto").call({motore_->newQObject(oggetto), membri, metodi});
}

void MotoreJScript::AggiungiOggetto(const QString& nome, QObject* oggetto)
{
    // The object stays the program's: the collector must never delete it.
    QJSEngine::setObjectOwnership(oggetto, QJSEngine::CppOwnership);
    QJSValue nomi;
    const QJSValue involucro = Involucro(oggetto, &nomi);
    motore_->globalObject().setProperty(nome, involucro);
    ambiente_.property("membri").call({nomi, involucro});
}

template <typename F>
std::optional<ErroreScript> MotoreJScript::Sorvegliato(F&& corpo, bool compilazione)
{
    if (interrotto_)
        return ScriptFermato();
    scaduto_ = false;
    memoriaEsaurita_ = false;
    QJSValue risultato;
    {
        const auto scadenza = std::chrono::steady_clock::now() + timeout_;
        const size_t tetto = vbs::residentBytes() + kMemoriaScript;
        TSorveglianza sorveglianza(kPassoSorveglianza, [this, scadenza, tetto] {
            if (vbs::residentBytes() > tetto)
                memoriaEsaurita_ = true;
            else if (timeout_.count() > 0 && std::chrono::steady_clock::now() > scadenza)
                scaduto_ = true;
            else
                return false;
            motore_->setInterrupted(true);
            return true;
        });
        risultato = corpo();
    }
    motore_->setInterrupted(false);
    if (!risultato.isError())
        return std::nullopt;
    ErroreScript errore;
    if (memoriaEsaurita_ && !interrotto_) {
        errore.sorgente = QStringLiteral("Microsoft JScript runtime error");
        errore.descrizione = QStringLiteral("Out of memory");
        errore.numero = kErroreMemoria;
        return errore;
    }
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
    errore.riga = RigaScript(risultato);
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
