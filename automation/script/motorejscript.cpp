#include "automation/script/motorejscript.h"

#include "automation/script/ambientejscript.h"
#include "automation/script/compilazionecondizionale.h"
#include "automation/script/copiajscript.h"
#include "automation/script/guardiajscript.h"
#include "automation/script/pontevbs.h"
#include "automation/script/riscritturajscript.h"
#include "automation/script/sorveglianza.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/regexp.h"
#include "automation/vbscript/residentmemory.h"
#include "platform/ui/testointerfaccia.h"

#include <QJSEngine>

namespace {

// How much the process may grow while a script runs, and how often the watchdog looks.
constexpr size_t kMemoriaScript = size_t(512) << 20;
constexpr std::chrono::milliseconds kPassoSorveglianza{10};
// JScript numbers its run-time errors with the language's facility over VBScript's number.
constexpr int kFacoltaJScript = -2146828288;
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

}  // namespace

// Declared in this order so that the values go before the engine, and the engine before the
// functions it calls.
struct MotoreJScript::Lato {
    std::unique_ptr<FunzioniJScript> funzioni;
    std::unique_ptr<QJSEngine> motore;
    QJSValue ambiente;  // the hooks of the host's code: oggetto and membri
    QJSValue risultato;
    QStringList traccia;  // the stack of what the last run threw; empty when it threw nothing
    QString codice;       // the code last compiled, as the engine saw it
};

template <class R, class F>
R MotoreJScript::PerScript(R vuoto, F&& richiesta)
{
    R risposta = vuoto;
    filo_.SulChiamante([&] {
        if (!Fermando())
            risposta = richiesta();
    });
    return risposta;
}

namespace {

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

}  // namespace

int FunzioniJScript::MsgBox(const QString& messaggio, int pulsanti, const QString& titolo)
{
    const DialoghiScript& dialoghi = motore_.dialoghi_;
    return motore_.PerScript(1, [&] { return dialoghi.msgBox ? dialoghi.msgBox(messaggio, pulsanti, titolo) : 1; });
}

QString FunzioniJScript::InputBox(const QString& messaggio, const QString& titolo, const QString& iniziale)
{
    const DialoghiScript& dialoghi = motore_.dialoghi_;
    return motore_.PerScript(QString(), [&] {
        return dialoghi.inputBox ? dialoghi.inputBox(messaggio, titolo, iniziale).value_or(QString()) : QString();
    });
}

QVariant FunzioniJScript::CreaOggetto(const QString& progId)
{
    return motore_.PerScript(QVariant(), [&] {
        std::unique_ptr<QObject> oggetto =
            motore_.dialoghi_.creaOggetto ? motore_.dialoghi_.creaOggetto(progId) : nullptr;
        return oggetto ? QVariant(motore_.specchio_->Adotta(std::move(oggetto))) : QVariant();
    });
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
    return Risposta(motore_.PerScript(EsitoMembro(), [&] { return motore_.specchio_->Chiama(id, nome, valori); }));
}

QJSValue FunzioniJScript::Leggi(int id, const QString& nome)
{
    return Risposta(motore_.PerScript(EsitoMembro(), [&] { return motore_.specchio_->Leggi(id, nome); }));
}

void FunzioniJScript::Scrivi(int id, const QString& nome, const QJSValue& valore)
{
    QVariant variante;
    BudgetCopia budget;
    if (const EsitoCopia esito = CopiaPerProgramma(valore, variante, budget); esito != EsitoCopia::Fatta) {
        RifiutaCopia(*qjsEngine(this), esito);
        return;
    }
    Risposta(motore_.PerScript(EsitoMembro(), [&] { return motore_.specchio_->Scrivi(id, nome, variante); }));
}

double FunzioniJScript::MemoriaRestante() const
{
    const size_t tetto = motore_.tettoMemoria_;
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
        imposta(u"Pattern", vbs::Value::string(AVbs(ModelloPcreJScript(modello))));
        imposta(u"IgnoreCase", vbs::Value::boolean(flag.contains('i')));
        imposta(u"Multiline", vbs::Value::boolean(flag.contains('m')));
        valore[0] = vbs::Value::string(AVbs(testo));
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

MotoreJScript::MotoreJScript(DialoghiScript dialoghi) : dialoghi_(std::move(dialoghi))
{
    Reset();
}

MotoreJScript::~MotoreJScript()
{
    Stacca();
    filo_.Esegui([this] { lato_.reset(); });
}

void MotoreJScript::Reset()
{
    // Asked from within a run (a dialog of the script): the run's objects are in use below; it is
    // ended, and unwinds as usual.
    if (filo_.Occupato()) {
        Interrompi();
        return;
    }
    filo_.Esegui([this] {
        Stacca();
        lato_.reset();
        auto lato = std::make_unique<Lato>();
        lato->funzioni = std::make_unique<FunzioniJScript>(*this);
        lato->motore = std::make_unique<QJSEngine>();
        QJSEngine& motore = *lato->motore;
        QJSEngine::setObjectOwnership(lato->funzioni.get(), QJSEngine::CppOwnership);
        lato->ambiente = motore.evaluate(CodiceAmbienteJScript(), QString::fromLatin1(kFileAmbienteJScript), 1)
                             .call({motore.globalObject(), motore.newQObject(lato->funzioni.get())});
        lato_ = std::move(lato);
        const std::lock_guard guardia(fermaMutex_);
        motore_ = lato_->motore.get();
    });
    // After the old engine let go of the proxies that reached the objects.
    specchio_ = std::make_unique<TSpecchioJScript>();
    interrotto_ = false;
}

void MotoreJScript::AggiungiOggetto(const QString& nome, QObject* oggetto)
{
    if (filo_.Occupato())
        return;
    const QVariantMap descrizione = specchio_->Aggiungi(oggetto);
    filo_.Esegui([&] {
        QJSEngine& motore = *lato_->motore;
        const QJSValue d = motore.toScriptValue(descrizione);
        const QJSValue proxy = lato_->ambiente.property("oggetto").call({d});
        motore.globalObject().setProperty(nome, proxy);
        lato_->ambiente.property("membri").call({d.property("nomi"), proxy});
    });
}

void MotoreJScript::Ferma()
{
    const std::lock_guard guardia(fermaMutex_);
    if (motore_)
        motore_->setInterrupted(true);
}

void MotoreJScript::Stacca()
{
    const std::lock_guard guardia(fermaMutex_);
    motore_ = nullptr;
}

TFiloScript::Istante MotoreJScript::Scaduto()
{
    if (Fermando())
        return TFiloScript::Istante::max();
    if (dialoghi_.continuare && dialoghi_.continuare())
        return std::chrono::steady_clock::now() + timeout_;
    scaduto_ = true;
    Ferma();
    return TFiloScript::Istante::max();
}

std::optional<ErroreScript> MotoreJScript::Sorvegliato(const std::function<QJSValue(Lato&)>& corpo, bool compilazione)
{
    // Asked from within a run of this engine (a dialog of the script): one run at a time.
    if (interrotto_ || filo_.Occupato())
        return ScriptFermato();
    scaduto_ = false;
    memoriaEsaurita_ = false;
    bool errato = false;
    {
        const size_t tetto = vbs::residentBytes() + kMemoriaScript;
        tettoMemoria_ = tetto;
        TSorveglianza sorveglianza(kPassoSorveglianza, [this, tetto] {
            if (vbs::residentBytes() <= tetto)
                return false;
            memoriaEsaurita_ = true;
            Ferma();
            return true;
        });
        const auto scadenza =
            timeout_.count() > 0 ? std::chrono::steady_clock::now() + timeout_ : TFiloScript::Istante::max();
        filo_.Esegui(
            [&] {
                lato_->traccia.clear();
                lato_->risultato = corpo(*lato_);
                errato = lato_->risultato.isError() || !lato_->traccia.isEmpty();
            },
            scadenza, [this] { return Scaduto(); });
    }
    tettoMemoria_ = 0;
    std::optional<ErroreScript> errore;
    const bool fermato = Fermando();
    filo_.Esegui([&] {
        lato_->motore->setInterrupted(false);
        if (errato && !fermato)
            errore = ErroreDi(*lato_->motore, lato_->risultato, lato_->traccia, lato_->codice, compilazione);
        lato_->risultato = QJSValue();
        lato_->traccia.clear();
    });
    if (memoriaEsaurita_ && !interrotto_ && errato) {
        ErroreScript memoria;
        memoria.sorgente = QStringLiteral("Microsoft JScript runtime error");
        memoria.descrizione = QStringLiteral("Out of memory");
        memoria.numero = kErroreMemoria;
        return memoria;
    }
    if (interrotto_ && (errato || scaduto_))
        return ScriptFermato();
    // Ended at the question (or with nobody to ask), also when the script, held meanwhile, got to
    // its end.
    if (scaduto_) {
        ErroreScript tempo = ScriptFermato();
        tempo.sorgente = Linguaggio();
        tempo.descrizione = TestoInterfaccia(30700);
        return tempo;
    }
    return errore;
}

std::optional<ErroreScript> MotoreJScript::AggiungiCodice(const QString& codice)
{
    return Sorvegliato(
        [&](Lato& lato) {
            QJSEngine& motore = *lato.motore;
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
            lato.codice = RiscriviGuardieJScript(RiscriviCatch(RiscriviTypeof(RiscriviAssegnazioniItem(compilato))));
            if (!TestoAmmessoJScript(lato.codice, TestoJScript::Codice))
                return ErroreRisorse(motore, true);
            return motore.evaluate(lato.codice, QString::fromLatin1(kFileScript), 1, &lato.traccia);
        },
        true);
}

std::optional<ErroreScript> MotoreJScript::Esegui(const QString& procedura)
{
    bool manca = false;
    const auto errore = Sorvegliato(
        [&](Lato& lato) {
            QJSValue funzione = lato.motore->globalObject().property(procedura);
            manca = !funzione.isCallable();
            if (manca)
                return QJSValue();
            // Called from code, not through QJSValue::call, so that the stack of a throw stays.
            QString nome;
            for (const QChar c : procedura)
                nome += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            return lato.motore->evaluate(QStringLiteral("this[\"%1\"]()").arg(nome),
                                         QString::fromLatin1(kFileEsecuzione), 1, &lato.traccia);
        },
        false);
    if (!manca)
        return errore;
    ErroreScript mancante;
    mancante.sorgente = QStringLiteral("Microsoft JScript runtime error");
    mancante.descrizione = TestoInterfaccia(30701).arg(procedura);
    return mancante;
}

void MotoreJScript::Interrompi()
{
    interrotto_ = true;
    Ferma();
}
