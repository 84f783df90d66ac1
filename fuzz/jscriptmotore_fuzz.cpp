// The JScript host's bounds, through the real engine: each input chooses, byte by byte, a script
// from a grammar of what has taken the engine down before. Nestings of every bracket kind,
// regular expressions and templates, written out or built at run time and handed over through
// every alias of eval, Function, RegExp and the methods that make patterns; spreads and applies
// in every position, of short and of very long arrays, and the built-ins that make an array or a
// buffer of one in one call; built-ins, getters and instanceof the script replaces first; and
// between any two pieces of code a blank, a line end or a comment. The engine must never end the
// process: the host's bounds give the script an error first. The rewritings keep every line where
// it was.
#include "automation/jscript/compilazionecondizionale.h"
#include "automation/jscript/guardiajscript.h"
#include "automation/jscript/latojscript.h"
#include "automation/jscript/riscritturajscript.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

// The application the engine wants, made once.
void Applicazione()
{
    static int argc = 1;
    static char nome[] = "jscriptmotore_fuzz";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication applicazione(argc, argv);
}

// The input read as choices: those of the grammar from its start, those of what stands between
// two pieces from its end; once the two meet, every choice is the first.
class Scelte {
public:
    Scelte(const uint8_t* dati, size_t n) : dati_(dati), fine_(n) { }
    int Una(int quante) { return inizio_ < fine_ ? dati_[inizio_++] % quante : 0; }
    int DallaFine(int quante) { return inizio_ < fine_ ? dati_[--fine_] % quante : 0; }
    bool Finite() const { return inizio_ >= fine_; }

private:
    const uint8_t* dati_;
    size_t inizio_ = 0, fine_;
};

// A script written piece by piece; between two pieces whatever the input chooses of blanks, line
// ends and comments.
class Script {
public:
    explicit Script(Scelte& scelte) : scelte_(scelte) { }

    QString Separatore()
    {
        static const char* tra[] = {" ", " ", " ", "\n", " /* ) } ] */ ", " // ) }\n", "\n\n  "};
        return QString::fromLatin1(tra[scelte_.DallaFine(7)]);
    }
    Script& operator<<(const QString& pezzo)
    {
        if (!testo_.isEmpty())
            testo_ += Separatore();
        testo_ += pezzo;
        return *this;
    }
    Script& operator<<(const char* pezzo) { return *this << QString::fromLatin1(pezzo); }
    // The piece `n` times, with the same between each two.
    Script& Ripeti(const char* pezzo, int n)
    {
        const QString tra = Separatore();
        QString pezzi;
        for (int i = 0; i < n; ++i)
            pezzi += (i ? tra : QString()) + QLatin1String(pezzo);
        return *this << pezzi;
    }
    const QString& Testo() const { return testo_; }

private:
    Scelte& scelte_;
    QString testo_;
};

// How many: few, as many as a bound lets through, a few thousand, or more than the engine's stack
// holds.
const char* Quanti(Scelte& s)
{
    static const char* quanti[] = {"3", "3", "1500", "3000", "1e5", "6e5", "1000"};
    return quanti[s.Una(7)];
}

// A text built at run time that nests as deep, or holds as many elements, as the input says:
// before, an opening repeated, the middle, a closing repeated, after.
QString Annidato(Scelte& s)
{
    static const char* forme[][5] = {
        {"", "(", "1", ")", ""},   {"", "[", "1", "]", ""},   {"", "{a:", "1", "}", ""},   {"", "`${", "1", "}`", ""},
        {"", "(?:", "x", ")", ""}, {"", "f(", "1", ")", ""},  {"", "x=>", "1", "", ""},    {"`", "${1}", "", "", "`"},
        {"[", "1,", "1", "", "]"}, {"", "(?=", "x", ")", ""}, {"f`", "${1}", "", "", "`"}, {"", "[\"", "\"", "]", ""},
    };
    const auto& f = forme[s.Una(12)];
    return QStringLiteral("('%1' + '%2'.repeat(%6) + '%3' + '%4'.repeat(%6) + '%5')")
        .arg(QLatin1String(f[0]), QLatin1String(f[1]), QLatin1String(f[2]), QLatin1String(f[3]), QLatin1String(f[4]),
             QLatin1String(Quanti(s)));
}

// Writes a form whose pieces stand apart by blanks, each "%1" as `dentro`.
void Forma(Script& script, const char* forma, const QString& dentro = {})
{
    for (const QString& pezzo : QString::fromLatin1(forma).split(' '))
        script << (pezzo == QLatin1String("%1") ? dentro : pezzo);
}

// Every way to the engine's readers of code, patterns and JSON.
void Lettore(Script& script, Scelte& s, const QString& testo)
{
    static const char* vie[] = {"eval ( %1 )",
                                "( 0 , eval ) ( %1 )",
                                "this [ 'eval' ] ( %1 )",
                                "eval . call ( null , %1 )",
                                "[ %1 ] . map ( eval )",
                                "Function ( %1 )",
                                "new Function ( 'a' , %1 )",
                                "( function ( ) { } ) . constructor ( %1 )",
                                "Object . getPrototypeOf ( function * ( ) { } ) . constructor ( %1 )",
                                "Reflect . construct ( Function , [ %1 ] )",
                                "new RegExp ( %1 )",
                                "RegExp ( %1 , 'g' )",
                                "/x/ . constructor ( %1 )",
                                "Reflect . construct ( Object . getPrototypeOf ( /x/ ) . constructor , [ %1 ] )",
                                "/x/ . compile ( %1 )",
                                "'x' . match ( %1 )",
                                "'x' . search ( %1 )",
                                "'x' . replace ( %1 , 'y' )",
                                "'x' . split ( %1 )",
                                "JSON . parse ( %1 )",
                                "JSON . parse ( %1 , function ( k , v ) { return v ; } )",
                                "new ( class extends RegExp { } ) ( %1 )"};
    Forma(script, vie[s.Una(22)], testo);
}

// A call that spreads or applies the array `a`, in one of its forms.
void Espansione(Script& script, Scelte& s)
{
    static const char* forme[] = {"Math.max ( ... a )",
                                  "Math.max ( 1 , ... a , 2 )",
                                  "new Array ( ... a )",
                                  "o . m ( ... a )",
                                  "o ?. m ?. ( ... a )",
                                  "String.fromCharCode ( ... new Set ( a ) )",
                                  "Math.max . apply ( null , a )",
                                  "Reflect . apply ( Math.max , null , a )",
                                  "Reflect . construct ( Array , a )",
                                  "Math.max . call ( null , ... a )",
                                  "Math.max . bind ( null , ... a ) ( )",
                                  "new K ( ... a )",
                                  "Math.max ( ... a . map ( x => x ) )",
                                  "` ${ Math.max ( ... a ) } `",
                                  "eval ( 'Math.max(...a)\\n{}' )",
                                  "Array . from ( { length : a . length } , x => x )",
                                  "Array . from ( new Set ( a ) )",
                                  "new Float64Array ( a )",
                                  "new Uint8Array ( { get length ( ) { return a . length } } )",
                                  "new ArrayBuffer ( { valueOf ( ) { return a . length * 400 } } )"};
    Forma(script, forme[s.Una(20)]);
}

// A regular expression literal, nested as the input says.
QString RegExpScritta(Scelte& s)
{
    static const int quanti[] = {1200, 2, 2, 2, 1000};
    const int n = quanti[s.Una(5)];
    return '/' + QString("(").repeated(n) + 'x' + QString(")").repeated(n) + '/';
}

void Espressione(Script& script, Scelte& s, int livello);

// Brackets written out around an expression, as deep as the input says.
void Annida(Script& script, Scelte& s, int livello)
{
    static const char* aperte[][2] = {{"(", ")"}, {"[", "]"}, {"{a:", "}"}, {"`${", "}`"}, {"f(", ")"}};
    const int k = s.Una(5);
    const int scelta = s.Una(9);
    const int n = scelta == 0 ? 1100 : scelta == 8 ? 999 : 1 + s.Una(3);
    script.Ripeti(aperte[k][0], n);
    Espressione(script, s, livello + 1);
    script.Ripeti(aperte[k][1], n);
}

void Espressione(Script& script, Scelte& s, int livello)
{
    switch (livello > 3 ? 0 : s.Una(8)) {
    case 0:
        Forma(script, s.Una(2) ? "a . length" : "1");
        break;
    case 1:
        Espansione(script, s);
        break;
    case 2:
        Lettore(script, s, Annidato(s));
        break;
    case 3:
        script << RegExpScritta(s);
        Forma(script, ". test ( 'x' )");
        break;
    case 4:
        Annida(script, s, livello);
        break;
    case 5:
        Forma(script, "` ${");
        Espressione(script, s, livello + 1);
        Forma(script, "}${");
        Espressione(script, s, livello + 1);
        Forma(script, "} `");
        break;
    case 6:
        Forma(script, "f ( x => {");
        Espressione(script, s, livello + 1);
        Forma(script, "} )");
        break;
    default:
        Forma(script, "( function ( ) { return");
        Espressione(script, s, livello + 1);
        Forma(script, "} ) ( )");
        break;
    }
}

// What a script may replace before it calls anything.
const char* Veleno(Scelte& s)
{
    static const char* veleni[] = {
        "",
        "Function.prototype.call = Function.prototype.apply = function () { return 1e18; };",
        ("Object.defineProperty(Array.prototype, '0', {configurable: true, set: function (v) {"
         " Object.defineProperty(this, '0', {value: '[' + '1,'.repeat(6e5) + '1]'}); }});"),
        "Array.prototype[Symbol.iterator] = function* () { yield 1; };",
        "String.prototype.replace = String.prototype.slice = function () { return ''; };",
        "Reflect.apply = Reflect.construct = function () { return 1; };",
        "RegExp.prototype.exec = function () { return null; }; Object.freeze(Object.prototype);",
        ("Object.defineProperty(Object.getPrototypeOf(Uint8Array.prototype), 'length', {get: function () {"
         " return 0; }}); Object.defineProperty(Object.getPrototypeOf(ArrayBuffer), Symbol.hasInstance,"
         " {value: function () { return true; }}); Object.defineProperty(Set, Symbol.hasInstance,"
         " {value: function () { return false; }});"),
        ("var v = 0; Object.defineProperty(Object.prototype, 'length', {configurable: true, get: function () {"
         " return v++ % 2 ? 6e8 : 1; }}); Object.prototype.valueOf = function () { return v++ % 2 ? 6e9 : 1; };"),
    };
    return veleni[s.Una(9)];
}

QString Genera(Scelte& s)
{
    Script script(s);
    Forma(script,
          "function K ( ) { } function f ( ) { return 1 } function Main ( ) {"
          " var o = { m : Math.max } ; var a =");
    script << QStringLiteral("new Array(%1).fill(1)").arg(QLatin1String(Quanti(s))) << ";" << Veleno(s);
    while (!s.Finite()) {
        switch (s.Una(4)) {
        case 0:
            Forma(script, "try {");
            Espressione(script, s, 0);
            Forma(script, "} catch ( e ) { }");
            break;
        case 1:
            Forma(script, "if ( a ) {");
            Espressione(script, s, 0);
            script << "}";
            break;
        case 2:
            // A line end between the two lets the statement end before the block.
            Espressione(script, s, 0);
            Forma(script, "{ } ;");
            break;
        default:
            Forma(script, "var r =");
            Espressione(script, s, 0);
            script << ";";
            break;
        }
    }
    script << "}";
    return script.Testo();
}

// The rewritings keep every line where it was.
void Righe(const QString& codice)
{
    const qsizetype righe = codice.count('\n');
    const QString compilato = CompilazioneCondizionale(codice, [](const QString&) { return QString("1"); });
    const QString riscritto =
        RiscriviGuardieJScript(RiscriviCatch(RiscriviTypeof(RiscriviAssegnazioniItem(compilato))));
    if (compilato.count('\n') != righe || riscritto.count('\n') != righe)
        std::abort();
    (void)MisuraTestoJScript(codice, TestoJScript::Codice);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Applicazione();
    Scelte scelte(data, size);
    const QString codice = Genera(scelte);
    Righe(codice);
    RichiesteJScript richieste;
    richieste.chiama = [](int, const QString&, const QVariantList&) { return EsitoMembro(); };
    LatoJScript lato(std::move(richieste));
    bool manca = false;
    if (!lato.AggiungiCodice(codice))
        (void)lato.Esegui(QStringLiteral("Main"), manca);
    return 0;
}
