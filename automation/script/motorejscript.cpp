#include "automation/script/motorejscript.h"

#include "automation/objects/oggettoautomazione.h"
#include "automation/script/ambientejscript.h"
#include "automation/script/riscritturajscript.h"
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
    // Errors name the object by its class: the automation class of the program's objects.
    const auto* automazione = qobject_cast<OggettoAutomazione*>(oggetto);
    const QString classe = automazione ? automazione->ProgId().section('.', -1)
                                       : QString::fromLatin1(oggetto->metaObject()->className());
    return ambiente_.property("oggetto").call({motore_->newQObject(oggetto), membri, metodi, classe});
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
    if (compilazione && risultato.errorType() == QJSValue::SyntaxError)
        PosizioneCompilazione(errore);
    return errore;
}

// The engine tells only the line of a syntax error. Its column is the length of the longest start
// of that line the parser still reads past: each try ends in a line that can never parse ("@"),
// so no try runs any code, and the parser stops on that line exactly when all before it was sound.
void MotoreJScript::PosizioneCompilazione(ErroreScript& errore)
{
    const QStringList righe = codice_.split('\n');
    if (errore.riga < 1 || errore.riga > righe.size())
        return;
    QString riga = righe[errore.riga - 1];
    if (riga.endsWith('\r'))
        riga.chop(1);
    errore.testo = riga;
    const QString prima = righe.mid(0, errore.riga - 1).join('\n') + (errore.riga > 1 ? "\n" : "");
    auto legge = [&](qsizetype n) {
        const QJSValue prova = motore_->evaluate(prima + riga.left(n) + QStringLiteral("\n@"), QStringLiteral("script"), 1);
        return prova.property("lineNumber").toInt() > errore.riga;
    };
    qsizetype buono = 0, cattivo = riga.size() + 1;
    if (!legge(0))
        return;
    while (cattivo - buono > 1) {
        const qsizetype mezzo = (buono + cattivo) / 2;
        (legge(mezzo) ? buono : cattivo) = mezzo;
    }
    errore.colonna = static_cast<int>(buono);
}

std::optional<ErroreScript> MotoreJScript::AggiungiCodice(const QString& codice)
{
    codice_ = RiscriviAssegnazioniItem(codice);
    return Sorvegliato([&] { return motore_->evaluate(codice_, QStringLiteral("script"), 1); }, true);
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
