#include "automation/jscript/latojscript.h"

#include "automation/jscript/ambientejscript.h"
#include "automation/jscript/compilazionecondizionale.h"
#include "automation/jscript/copiajscript.h"
#include "automation/jscript/guardiajscript.h"
#include "automation/jscript/riscritturajscript.h"
#include "automation/jscript/sorveglianza.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/regexp.h"
#include "automation/vbscript/residentmemory.h"

#include <QJSEngine>

#include <chrono>
#include <string>
#include <vector>

namespace {

// How much the process may grow while a script runs, and how often the watchdog looks.
constexpr size_t kMemoriaScript = size_t(512) << 20;
constexpr std::chrono::milliseconds kPassoSorveglianza{10};
constexpr int kErroreMemoria = 7 + kFacoltaJScript;

// The file names the script's code and the call of its procedure run under.
constexpr char kFileScript[] = "script";
constexpr char kFileEsecuzione[] = "quorel-esecuzione";

// The line of the script a value that is no Error was thrown on: that of the first frame of the
// stack, as the engine took it at the throw ("function:line:column:file"), in the script's code.
int RigaTraccia(const QStringList& traccia)
{
    for (const QString& quadro : traccia) {
        // The file comes as a URL: "file:script".
        const QStringList parti = quadro.split(':');
        if (parti.size() >= 4 && parti.last() == QLatin1String(kFileScript))
            return parti[1].toInt();
    }
    return 0;
}

// The line of the script an error arose on. An error the host's own code throws (a member's
// failure, an undefined name, ActiveXObject) carries that code's position, and one in code that
// eval or Function could not read none; the script's line is then that of the first frame of its
// stack outside the host's code.
int RigaScript(const QJSValue& errore)
{
    const QLatin1String ambiente(kFileAmbienteJScript);
    const int riga = errore.property("lineNumber").toInt();
    if (riga > 0 && !errore.property("fileName").toString().endsWith(ambiente))
        return riga;
    for (const QString& quadro : errore.property("stack").toString().split('\n')) {
        const QString posto = quadro.mid(quadro.lastIndexOf('@') + 1);
        const qsizetype duePunti = posto.lastIndexOf(':');
        const int rigaQuadro = posto.mid(duePunti + 1).toInt();
        if (duePunti > 0 && rigaQuadro > 0 && !posto.left(duePunti).endsWith(ambiente))
            return rigaQuadro;
    }
    return 0;
}

// The engine tells only the line of a syntax error. Its column is the length of the longest start
// of that line the parser still reads past: each try ends in a line that can never parse ("@"),
// so no try runs any code, and the parser stops on that line exactly when all before it was sound.
void PosizioneCompilazione(QJSEngine& motore, const QString& codice, ErroreScript& errore)
{
    const QStringList righe = codice.split('\n');
    if (errore.riga < 1 || errore.riga > righe.size())
        return;
    QString riga = righe[errore.riga - 1];
    if (riga.endsWith('\r'))
        riga.chop(1);
    errore.testo = riga;
    const QString prima = righe.mid(0, errore.riga - 1).join('\n') + (errore.riga > 1 ? "\n" : "");
    auto legge = [&](qsizetype n) {
        const QJSValue prova =
            motore.evaluate(prima + riga.left(n) + QStringLiteral("\n@"), QStringLiteral("script"), 1);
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

// The error a script's error value stands for; `codice` is the code last compiled, `traccia` the
// stack of the throw.
ErroreScript ErroreDi(QJSEngine& motore, const QJSValue& risultato, const QStringList& traccia, const QString& codice,
                      bool compilazione)
{
    ErroreScript errore;
    // A thrown value that is no Error (throw "text"): its text, or an object's description.
    if (!risultato.isError()) {
        errore.sorgente = QStringLiteral("Microsoft JScript runtime error");
        const QJSValue descrizione = risultato.isObject() ? risultato.property("description") : QJSValue();
        errore.descrizione = descrizione.isString() ? descrizione.toString() : risultato.toString();
        if (risultato.isObject() && risultato.property("number").isNumber())
            errore.numero = risultato.property("number").toInt();
        errore.riga = RigaTraccia(traccia);
        return errore;
    }
    const QJSValue sorgente = risultato.property("source");
    const bool sintassi = compilazione && risultato.errorType() == QJSValue::SyntaxError;
    if (sorgente.isString() && !sorgente.toString().isEmpty())
        errore.sorgente = sorgente.toString();
    else
        errore.sorgente = sintassi ? QStringLiteral("Microsoft JScript compilation error")
                                   : QStringLiteral("Microsoft JScript runtime error");
    // The text a catch reads: the classic one, which the environment gives every error.
    errore.descrizione = risultato.property("description").toString();
    if (risultato.property("number").isNumber())
        errore.numero = risultato.property("number").toInt();
    errore.riga = RigaScript(risultato);
    if (sintassi)
        PosizioneCompilazione(motore, codice, errore);
    return errore;
}

// JScript's run-time error "Out of stack space" (28) or "Out of memory" (7).
QJSValue ErroreRisorse(QJSEngine& motore, bool pila)
{
    const QString testo = pila ? QStringLiteral("Out of stack space") : QStringLiteral("Out of memory");
    QJSValue errore = motore.newErrorObject(QJSValue::GenericError, testo);
    errore.setProperty("description", testo);
    errore.setProperty("number", (pila ? 28 : 7) + kFacoltaJScript);
    return errore;
}

// A value the program could not copy: thrown to the script.
void RifiutaCopia(QJSEngine& motore, EsitoCopia esito)
{
    motore.throwError(ErroreRisorse(motore, esito == EsitoCopia::Pila));
}

std::u16string Utf16(const QString& testo)
{
    return std::u16string(reinterpret_cast<const char16_t*>(testo.utf16()), size_t(testo.size()));
}

}  // namespace

int FunzioniJScript::MsgBox(const QString& messaggio, int pulsanti, const QString& titolo)
{
    return lato_.richieste_.msgBox ? lato_.richieste_.msgBox(messaggio, pulsanti, titolo) : 1;
}

QString FunzioniJScript::InputBox(const QString& messaggio, const QString& titolo, const QString& iniziale)
{
    return lato_.richieste_.inputBox ? lato_.richieste_.inputBox(messaggio, titolo, iniziale) : QString();
}

QVariant FunzioniJScript::CreaOggetto(const QString& progId)
{
    return lato_.richieste_.creaOggetto ? lato_.richieste_.creaOggetto(progId) : QVariant();
}

QJSValue FunzioniJScript::Risposta(const EsitoMembro& esito)
{
    QJSEngine& motore = *qjsEngine(this);
    if (esito.errore != QJSValue::NoError) {
        motore.throwError(esito.errore, esito.testo);
        return {};
    }
    if (esito.fallito) {
        QJSValue errore = motore.newErrorObject(QJSValue::GenericError, esito.testo);
        errore.setProperty("description", esito.testo);
        errore.setProperty("number", -2147352567);
        errore.setProperty("source", esito.sorgente);
        motore.throwError(errore);
        return {};
    }
    return motore.toScriptValue(esito.valore);
}

QJSValue FunzioniJScript::Chiama(int id, const QString& nome, const QJSValue& argomenti)
{
    QVariantList valori;
    const int quanti = argomenti.property("length").toInt();
    valori.reserve(quanti);
    BudgetCopia budget;
    for (int i = 0; i < quanti; ++i) {
        QVariant valore;
        if (const EsitoCopia esito = CopiaPerProgramma(argomenti.property(i), valore, budget);
            esito != EsitoCopia::Fatta) {
            RifiutaCopia(*qjsEngine(this), esito);
            return {};
        }
        valori.append(std::move(valore));
    }
    return Risposta(lato_.richieste_.chiama ? lato_.richieste_.chiama(id, nome, valori) : EsitoMembro());
}

QJSValue FunzioniJScript::Leggi(int id, const QString& nome)
{
    return Risposta(lato_.richieste_.leggi ? lato_.richieste_.leggi(id, nome) : EsitoMembro());
}

void FunzioniJScript::Scrivi(int id, const QString& nome, const QJSValue& valore)
{
    QVariant variante;
    BudgetCopia budget;
    if (const EsitoCopia esito = CopiaPerProgramma(valore, variante, budget); esito != EsitoCopia::Fatta) {
        RifiutaCopia(*qjsEngine(this), esito);
        return;
    }
    Risposta(lato_.richieste_.scrivi ? lato_.richieste_.scrivi(id, nome, variante) : EsitoMembro());
}

double FunzioniJScript::MemoriaRestante() const
{
    const size_t tetto = lato_.tettoMemoria_;
    if (tetto == 0)
        return kMemoriaScript;
    const size_t occupata = vbs::residentBytes();
    return occupata < tetto ? static_cast<double>(tetto - occupata) : 0;
}

int FunzioniJScript::TrovaRegExp(const QString& modello, const QString& flag, const QString& testo) const
{
    for (const QChar c : flag)
        if (!QStringLiteral("gimuy").contains(c))
            return 3;
    vbs::RegExp regExp([] {});
    std::vector<vbs::Value> valore(1);
    auto imposta = [&](std::u16string_view nome, vbs::Value v) {
        valore[0] = std::move(v);
        regExp.invoke(nome, vbs::Access::Put, valore);
    };
    try {
        imposta(u"Pattern", vbs::Value::string(Utf16(ModelloPcreJScript(modello))));
        imposta(u"IgnoreCase", vbs::Value::boolean(flag.contains('i')));
        imposta(u"Multiline", vbs::Value::boolean(flag.contains('m')));
        valore[0] = vbs::Value::string(Utf16(testo));
        return regExp.invoke(u"Test", vbs::Access::Get, valore).boolValue() ? 1 : 0;
    } catch (const vbs::ScriptException& e) {
        return e.error.number == vbs::err::OutOfStack ? 2 : 3;
    }
}

bool FunzioniJScript::TestoAmmesso(const QString& testo, int tipo) const
{
    return tipo >= 0 && tipo <= 2 && TestoAmmessoJScript(testo, static_cast<TestoJScript>(tipo));
}

QString FunzioniJScript::CodiceGuardato(const QString& codice) const
{
    return RiscriviGuardieJScript(codice);
}

LatoJScript::LatoJScript(RichiesteJScript richieste)
    : richieste_(std::move(richieste)), funzioni_(std::make_unique<FunzioniJScript>(*this)),
      motore_(std::make_unique<QJSEngine>())
{
    QJSEngine::setObjectOwnership(funzioni_.get(), QJSEngine::CppOwnership);
    ambiente_ = motore_->evaluate(CodiceAmbienteJScript(), QString::fromLatin1(kFileAmbienteJScript), 1)
                    .call({motore_->globalObject(), motore_->newQObject(funzioni_.get())});
}

LatoJScript::~LatoJScript() = default;

void LatoJScript::AggiungiOggetto(const QString& nome, const QVariantMap& descrizione)
{
    const QJSValue d = motore_->toScriptValue(descrizione);
    const QJSValue proxy = ambiente_.property("oggetto").call({d});
    motore_->globalObject().setProperty(nome, proxy);
    ambiente_.property("membri").call({d.property("nomi"), proxy});
}

std::optional<ErroreScript> LatoJScript::Sorvegliato(const std::function<QJSValue()>& corpo, bool compilazione)
{
    std::atomic<bool> esaurita = false;
    {
        const size_t tetto = vbs::residentBytes() + kMemoriaScript;
        tettoMemoria_ = tetto;
        QJSEngine* motore = motore_.get();
        TSorveglianza sorveglianza(kPassoSorveglianza, [motore, tetto, &esaurita] {
            if (vbs::residentBytes() <= tetto)
                return false;
            esaurita = true;
            motore->setInterrupted(true);
            return true;
        });
        traccia_.clear();
        risultato_ = corpo();
    }
    tettoMemoria_ = 0;
    motore_->setInterrupted(false);
    const bool errato = risultato_.isError() || !traccia_.isEmpty();
    std::optional<ErroreScript> errore;
    if (errato && esaurita) {
        ErroreScript memoria;
        memoria.sorgente = QStringLiteral("Microsoft JScript runtime error");
        memoria.descrizione = QStringLiteral("Out of memory");
        memoria.numero = kErroreMemoria;
        errore = memoria;
    } else if (errato) {
        errore = ErroreDi(*motore_, risultato_, traccia_, codice_, compilazione);
    }
    risultato_ = QJSValue();
    traccia_.clear();
    return errore;
}

std::optional<ErroreScript> LatoJScript::AggiungiCodice(const QString& codice)
{
    return Sorvegliato(
        [&] {
            QJSEngine& motore = *motore_;
            const QString compilato = CompilazioneCondizionale(codice, [&](const QString& espressione) {
                const QString valutata = RiscriviGuardieJScript("String(" + espressione + ")");
                if (!TestoAmmessoJScript(valutata, TestoJScript::Codice))
                    return QStringLiteral("NaN");
                const QJSValue valore = motore.evaluate(valutata);
                return valore.isError() ? QStringLiteral("NaN") : valore.toString();
            });
            // Measured before the rewritings work through it, and as the engine gets it, with what
            // they added.
            if (!TestoAmmessoJScript(compilato, TestoJScript::Codice))
                return ErroreRisorse(motore, true);
            codice_ = RiscriviGuardieJScript(RiscriviCatch(RiscriviTypeof(RiscriviAssegnazioniItem(compilato))));
            if (codice_ != compilato && !TestoAmmessoJScript(codice_, TestoJScript::Codice))
                return ErroreRisorse(motore, true);
            return motore.evaluate(codice_, QString::fromLatin1(kFileScript), 1, &traccia_);
        },
        true);
}

std::optional<ErroreScript> LatoJScript::Esegui(const QString& procedura, bool& manca)
{
    manca = false;
    return Sorvegliato(
        [&] {
            QJSValue funzione = motore_->globalObject().property(procedura);
            manca = !funzione.isCallable();
            if (manca)
                return QJSValue();
            // Called from code, not through QJSValue::call, so that the stack of a throw stays.
            QString nome;
            for (const QChar c : procedura)
                nome += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            return motore_->evaluate(QStringLiteral("this[\"%1\"]()").arg(nome), QString::fromLatin1(kFileEsecuzione),
                                     1, &traccia_);
        },
        false);
}
