// The two script languages behind one host interface: the program's objects reached without
// regard to case, errors with their source, description and position, the time-out, the dialogs.
#include "automation/script/motorescript.h"
#include "tests/automation/script/oggettoprova.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

struct CasoMotore {
    TipoScript tipo;
    const char* codice;
    const char* scritto;
};

class Motori : public ::testing::Test {
protected:
    std::unique_ptr<MotoreScript> Motore(TipoScript tipo)
    {
        dialoghi.msgBox = [this](const QString& m, int p, const QString& t) {
            domande += m + "/" + QString::number(p) + "/" + t + ";";
            return 7;  // vbNo
        };
        dialoghi.inputBox = [this](const QString& m, const QString&,
                                   const QString& iniziale) -> std::optional<QString> {
            domande += m + ";";
            if (m == "annulla")
                return std::nullopt;
            return iniziale + "!";
        };
        dialoghi.creaOggetto = [](const QString& progId) -> std::unique_ptr<QObject> {
            if (progId.compare("Quorel.QuorelTesto", Qt::CaseInsensitive) == 0)
                return std::make_unique<OggettoProva>();
            return nullptr;
        };
        auto motore = CreaMotoreScript(tipo, dialoghi);
        motore->AggiungiOggetto("QuorelTesto", &oggetto);
        return motore;
    }

    std::optional<ErroreScript> Esegui(TipoScript tipo, const QString& codice)
    {
        auto motore = Motore(tipo);
        if (auto errore = motore->AggiungiCodice(codice))
            return errore;
        return motore->Esegui("Main");
    }

    OggettoProva oggetto;
    DialoghiScript dialoghi;
    QString domande;
};

TEST_F(Motori, ScriptsReachTheObjectsMembersWhateverTheirCase)
{
    const CasoMotore casi[] = {
        {TipoScript::JScript,
         "function Main() { QuorelTesto.scrivi(QuorelTesto.NPAROLE()); QuorelTesto.setlibro(2, 'Esodo');"
         " QuorelTesto.Scrivi(QuorelTesto.LIBRO(2)); QuorelTesto.formatotesto = 258;"
         " QuorelTesto.Scrivi(QuorelTesto.FormatoTesto); QuorelTesto.Scrivi(QuorelTesto.FormattaRiferimento('x'));"
         " QuorelTesto.Scrivi(QuorelTesto.formattariferimento('x', 4)); }",
         "12345|Esodo|2|x@1|x@4|"},
        // Values of any kind reach the members as they would the objects' own engine.
        {TipoScript::JScript,
         "function Main() { var q = QuorelTesto; q.Scrivi(12.5); q.Scrivi(true); q.Scrivi([1, 'a']); q.Scrivi(null);"
         " q.SetLibro('3', 7); q.Scrivi(q.Libro(3.7)); q.FormatoTesto = '2'; q.Scrivi(q.FormatoTesto);"
         " q.Scrivi(typeof q.nParole() + typeof q.FormatoTesto + typeof q.Scrivi('v'));"
         " q.Scrivi(q.FormattaRiferimento(undefined, -1.9)); q.Scrivi('nparole' in q); q.Scrivi('altro' in q); }",
         "12.5|true|1,a||7|2|v|numbernumberundefined|@-1|true|false|"},
        {TipoScript::VBScript,
         "Sub Main()\r\n quoreltesto.scrivi QUORELTESTO.nparole\r\n QuorelTesto.Libro(2) = \"Esodo\"\r\n"
         " QuorelTesto.Scrivi QuorelTesto.libro(2)\r\n QuorelTesto.FormatoTesto = 258\r\n QuorelTesto.FormatoTesto = "
         "7\r\n"
         " QuorelTesto.Scrivi QuorelTesto.formatotesto\r\n QuorelTesto.Scrivi "
         "QuorelTesto.FormattaRiferimento(\"x\")\r\n"
         " Dim e: e = -1\r\n QuorelTesto.Scrivi QuorelTesto.RicercaE(\"\", \"\", e) & e\r\n"
         " Set t = CreateObject(\"Quorel.QuorelTesto\")\r\n QuorelTesto.Scrivi t.FormattaRiferimento(\"y\", 5)\r\n"
         "End Sub",
         "12345|Esodo|2|x@1|{\\rtf1}3|y@5|"},
    };
    for (const CasoMotore& caso : casi) {
        oggetto.scritto.clear();
        const auto errore = Esegui(caso.tipo, caso.codice);
        EXPECT_FALSE(errore) << caso.codice << "\n" << (errore ? MessaggioErroreScript(*errore).toStdString() : "");
        EXPECT_EQ(oggetto.scritto.toStdString(), caso.scritto) << caso.codice;
    }
}

// The added objects' members are global names too, in any case, for the names the script leaves
// undefined; of two objects sharing a name the one added first answers.
TEST_F(Motori, MembersAreReachedByTheirNamesAlone)
{
    const CasoMotore casi[] = {
        {TipoScript::JScript,
         "function Main() { scrivi(NPAROLE()); SetLibro(2, 'Esodo'); Scrivi(libro(2)); formatotesto = 258;"
         " Scrivi(FormatoTesto); Scrivi(FormattaRiferimento('x', 4)); Scrivi('scrivi' in this); }",
         "12345|Esodo|2|x@4|true|"},
        {TipoScript::VBScript,
         "Sub Main()\r\n scrivi NPAROLE\r\n Libro(2) = \"Esodo\"\r\n Scrivi libro(2)\r\n formatotesto = 258\r\n"
         " Scrivi FormatoTesto\r\n Scrivi FormattaRiferimento(\"x\", 4)\r\n Dim e: e = -1\r\n"
         " Scrivi RicercaE(\"\", \"\", e) & e\r\nEnd Sub",
         "12345|Esodo|2|x@4|{\\rtf1}3|"},
        {TipoScript::VBScript, "Option Explicit\r\nSub Main()\r\n Scrivi nParole\r\nEnd Sub", "12345|"},
        // The script's own names come first.
        {TipoScript::JScript,
         "function Libro(i) { return 'mio'; }\nvar nParole = 7;\n"
         "function Main() { Scrivi(Libro(1)); Scrivi(nParole); }",
         "mio|7|"},
        {TipoScript::VBScript,
         "Dim nParole\r\nnParole = 7\r\nFunction Libro(i)\r\n Libro = \"mio\"\r\nEnd Function\r\n"
         "Sub Main()\r\n Scrivi Libro(1)\r\n Scrivi nParole\r\nEnd Sub",
         "mio|7|"},
    };
    for (const CasoMotore& caso : casi) {
        OggettoProva secondo;
        oggetto.scritto.clear();
        auto motore = Motore(caso.tipo);
        motore->AggiungiOggetto("Secondo", &secondo);
        auto errore = motore->AggiungiCodice(caso.codice);
        if (!errore)
            errore = motore->Esegui("Main");
        EXPECT_FALSE(errore) << caso.codice << "\n" << (errore ? MessaggioErroreScript(*errore).toStdString() : "");
        EXPECT_EQ(oggetto.scritto.toStdString(), caso.scritto) << caso.codice;
        EXPECT_EQ(secondo.scritto.toStdString(), "") << caso.codice;
    }
}

// JScript makes with ActiveXObject what VBScript makes with CreateObject: the program's objects and
// Scripting.Dictionary.
TEST_F(Motori, ActiveXObjectMakesTheProgramsObjectsAndADictionary)
{
    oggetto.scritto.clear();
    const auto errore = Esegui(
        TipoScript::JScript,
        "function Main() {\n"
        "  var t = new ActiveXObject('quorel.quoreltesto');\n"
        "  Scrivi(t.formattariferimento('y', 5));\n"
        "  var d = new ActiveXObject('Scripting.Dictionary');\n"
        "  d.add('a', 1); d.Add('B', 2); d.Add(1, 'uno');\n"
        "  Scrivi(d.Count + ':' + d.exists('a') + ':' + d.Exists('b') + ':' + d.Item('B') + ':' + d.Keys().join());\n"
        "  d.Remove('a'); d.ITEM('nuova');\n"
        "  Scrivi(d.Items().join() + ':' + d.count);\n"
        "  d.RemoveAll(); d.CompareMode = 1; d.Add('X', 3);\n"
        "  Scrivi(d.Exists('x') + ':' + d.Exists('1'));\n"
        "}");
    EXPECT_FALSE(errore) << (errore ? MessaggioErroreScript(*errore).toStdString() : "");
    EXPECT_EQ(oggetto.scritto.toStdString(), "y@5|3:true:false:2:a,B,1|2,uno,:3|true:false|");

    // Any other name is JScript's error 429, and the script can catch it.
    const auto sconosciuto = Esegui(TipoScript::JScript, "function Main() { new ActiveXObject('Word.Application'); }");
    ASSERT_TRUE(sconosciuto);
    EXPECT_EQ(sconosciuto->numero, static_cast<int>(0x800A01AD));
    oggetto.scritto.clear();
    EXPECT_FALSE(Esegui(TipoScript::JScript,
                        "function Main() { try { new ActiveXObject('x'); } catch (e) {"
                        " Scrivi(e.number & 0xFFFF); Scrivi(e.description); } }"));
    EXPECT_EQ(oggetto.scritto, "429|Automation server can't create object|");
}

TEST_F(Motori, ErrorsCarryTheirSourceDescriptionAndPosition)
{
    struct CasoErrore {
        TipoScript tipo;
        const char* codice;
        const char* sorgente;
        const char* descrizione;
        int riga;
        int colonna;
        const char* testo;
    };
    const CasoErrore casi[] = {
        {TipoScript::VBScript, "Sub Main()\r\n  x = (1 +\r\nEnd Sub", "Microsoft VBScript compilation error",
         "Expected expression", 2, 10, "  x = (1 +"},
        {TipoScript::VBScript, "Sub Main()\r\n  Dim a\r\n  a = 1 / 0\r\nEnd Sub", "Microsoft VBScript runtime error",
         "Division by zero", 3, 2, ""},
        {TipoScript::VBScript, "Sub Main()\r\n  QuorelTesto.Nessuno 1\r\nEnd Sub", "Microsoft VBScript runtime error",
         "Object doesn't support this property or method", 2, 2, ""},
        {TipoScript::JScript, "function Main() {\n  var x = ;\n}", "Microsoft JScript compilation error",
         "Syntax error", 2, 10, "  var x = ;"},
        {TipoScript::JScript, "function Main() {\n  var a = 1;\n  nessuno.foo();\n}", "Microsoft JScript runtime error",
         "'nessuno' is undefined", 3, 0, ""},
        {TipoScript::JScript, "function Altro() {}", "Microsoft JScript runtime error", "", 0, 0, ""},
        // typeof of a name in brackets over two lines keeps the lines after it where they were.
        {TipoScript::JScript, "function Main() {\n  var t = typeof (\n    nessuno);\n  nessuno.foo();\n}",
         "Microsoft JScript runtime error", "'nessuno' is undefined", 4, 0, ""},
        // A call the objects' engine cannot make, and a member that is no method.
        {TipoScript::JScript, "function Main() {\n\n  QuorelTesto.RicercaE('a', 'b', 0);\n}",
         "Microsoft JScript runtime error", "Unknown method parameter type: int&", 3, 0, ""},
        {TipoScript::JScript, "function Main() {\n  QuorelTesto.FormatoTesto();\n}", "Microsoft JScript runtime error",
         "Function expected", 2, 0, ""},
        // A name neither the script, the language nor an object defines.
        {TipoScript::JScript, "function Main() {\n\n  nessuno(1);\n}", "Microsoft JScript runtime error",
         "'nessuno' is undefined", 3, 0, ""},
        {TipoScript::VBScript, "Sub Main()\r\n\r\n  Nessuno 1\r\nEnd Sub", "Microsoft VBScript runtime error",
         "Type mismatch: 'Nessuno'", 3, 2, ""},
        // Objects neither language can make, and the dictionary's own errors.
        {TipoScript::JScript, "function Main() {\n  var f = new ActiveXObject('Scripting.FileSystemObject');\n}",
         "Microsoft JScript runtime error", "Automation server can't create object", 2, 0, ""},
        {TipoScript::VBScript, "Sub Main()\r\n  Set f = CreateObject(\"Scripting.FileSystemObject\")\r\nEnd Sub",
         "Microsoft VBScript runtime error", "ActiveX component can't create object: 'Scripting.FileSystemObject'", 2,
         2, ""},
        {TipoScript::JScript,
         "function Main() {\n  var d = new ActiveXObject('Scripting.Dictionary');\n  d.Add(1, 1);\n  d.Add(1, 2);\n}",
         "Microsoft JScript runtime error", "This key is already associated with an element of this collection", 4, 0,
         ""},
        {TipoScript::JScript,
         "function Main() {\n  var d = new ActiveXObject('Scripting.Dictionary');\n  d.Remove('x');\n}",
         "Microsoft JScript runtime error", "Element not found", 3, 0, ""},
    };
    for (const CasoErrore& caso : casi) {
        const auto errore = Esegui(caso.tipo, caso.codice);
        ASSERT_TRUE(errore) << caso.codice;
        EXPECT_FALSE(errore->fermato);
        EXPECT_EQ(errore->sorgente.toStdString(), caso.sorgente) << caso.codice;
        if (*caso.descrizione) {
            EXPECT_EQ(errore->descrizione.toStdString(), caso.descrizione) << caso.codice;
        }
        EXPECT_EQ(errore->riga, caso.riga) << caso.codice;
        EXPECT_EQ(errore->colonna, caso.colonna) << caso.codice;
        EXPECT_EQ(errore->testo.toStdString(), caso.testo) << caso.codice;
    }
}

// The box shows each piece only when it is there, the position under its heading.
TEST_F(Motori, TheErrorBoxListsThePiecesThatAreThere)
{
    ErroreScript errore;
    errore.sorgente = "S";
    errore.descrizione = "D";
    EXPECT_EQ(MessaggioErroreScript(errore).toStdString(), "S:\n    D\n");
    errore.riga = 3;
    errore.colonna = 2;
    errore.testo = "x =";
    const QString conPosizione = MessaggioErroreScript(errore);
    EXPECT_TRUE(conPosizione.startsWith("S:\n    D\n")) << conPosizione.toStdString();
    EXPECT_TRUE(conPosizione.contains(": 3\n")) << conPosizione.toStdString();
    EXPECT_TRUE(conPosizione.contains(": 2\n")) << conPosizione.toStdString();
    EXPECT_TRUE(conPosizione.endsWith("    \"x =\"\n")) << conPosizione.toStdString();
}

TEST_F(Motori, AnEndlessLoopIsStoppedByTheTimeOut)
{
    for (TipoScript tipo : {TipoScript::JScript, TipoScript::VBScript}) {
        int domandeTempo = 0;
        dialoghi.continuare = [&] { return ++domandeTempo < 2; };  // Continue once, then End
        auto motore = Motore(tipo);
        motore->ImpostaTimeout(200ms);
        const QString codice = tipo == TipoScript::JScript ? "function Main() { while (true) {} }"
                                                           : "Sub Main()\r\n Do\r\n Loop\r\nEnd Sub";
        ASSERT_FALSE(motore->AggiungiCodice(codice));
        const auto errore = motore->Esegui("Main");
        ASSERT_TRUE(errore);
        EXPECT_TRUE(errore->fermato);
        // The engine takes the next script after a reset.
        motore->Reset();
        motore->AggiungiOggetto("QuorelTesto", &oggetto);
        oggetto.scritto.clear();
        ASSERT_FALSE(motore->AggiungiCodice(tipo == TipoScript::JScript
                                                ? "function Main() { QuorelTesto.Scrivi('x'); }"
                                                : "Sub Main\r\nQuorelTesto.Scrivi \"x\"\r\nEnd Sub"));
        EXPECT_FALSE(motore->Esegui("Main"));
        EXPECT_EQ(oggetto.scritto, "x|");
        // Asked once to go on and once to end.
        EXPECT_EQ(domandeTempo, 2);
    }
}

// A long script told to go on at each time-out finishes its work; while the question is open it
// is held: nothing it asks of the program happens until the answer.
TEST_F(Motori, ALongScriptToldToGoOnFinishes)
{
    const CasoMotore casi[] = {
        {TipoScript::JScript,
         "function Main() {\n  var inizio = new Date().getTime(), n = 0;\n"
         "  while (new Date().getTime() - inizio < 700) QuorelTesto.SetLibro(1, String(++n));\n"
         "  QuorelTesto.Scrivi('fine ' + (n > 1));\n}",
         "fine true|"},
        {TipoScript::VBScript,
         "Sub Main()\r\n  inizio = Timer\r\n  Do While Timer - inizio < 0.7\r\n    n = n + 1\r\n"
         "    QuorelTesto.SetLibro 1, CStr(n)\r\n  Loop\r\n  QuorelTesto.Scrivi \"fine \" & (n > 1)\r\nEnd Sub",
         "fine True|"},
    };
    for (const CasoMotore& caso : casi) {
        SCOPED_TRACE(caso.codice);
        int domandeTempo = 0;
        bool fermo = true;
        dialoghi.continuare = [&] {
            ++domandeTempo;
            const QString prima = oggetto.Libro(1);
            std::this_thread::sleep_for(150ms);
            fermo = fermo && oggetto.Libro(1) == prima;
            return true;
        };
        oggetto.scritto.clear();
        auto motore = Motore(caso.tipo);
        motore->ImpostaTimeout(200ms);
        ASSERT_FALSE(motore->AggiungiCodice(caso.codice));
        const auto errore = motore->Esegui("Main");
        EXPECT_FALSE(errore) << (errore ? MessaggioErroreScript(*errore).toStdString() : "");
        EXPECT_EQ(oggetto.scritto.toStdString(), caso.scritto);
        EXPECT_GE(domandeTempo, 1);
        EXPECT_TRUE(fermo);
    }
}

// A dialog of a script may run another script on another engine; a run asked of the JScript
// engine that is running already is refused at once, not waited for. Each then goes on.
TEST_F(Motori, AScriptsDialogCanRunAnotherScript)
{
    for (TipoScript tipo : {TipoScript::JScript, TipoScript::VBScript}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        std::unique_ptr<MotoreScript> motore;
        dialoghi.msgBox = [&](const QString&, int, const QString&) {
            OggettoProva altro;
            auto interno = CreaMotoreScript(TipoScript::JScript, {});
            interno->AggiungiOggetto("Altro", &altro);
            if (interno->AggiungiCodice("function Main() { Altro.Scrivi(Altro.FormattaRiferimento('z')); }") ||
                interno->Esegui("Main"))
                return 0;
            oggetto.Scrivi(altro.scritto);
            if (tipo == TipoScript::VBScript)
                return 6;
            const auto stesso = motore->Esegui("Main");
            return stesso && stesso->fermato ? 6 : 0;
        };
        oggetto.scritto.clear();
        motore = CreaMotoreScript(tipo, dialoghi);
        motore->AggiungiOggetto("QuorelTesto", &oggetto);
        ASSERT_FALSE(motore->AggiungiCodice(tipo == TipoScript::JScript
                                                ? "function Main() { QuorelTesto.Scrivi(MsgBox('x')); }"
                                                : "Sub Main()\r\n QuorelTesto.Scrivi MsgBox(\"x\")\r\nEnd Sub"));
        EXPECT_FALSE(motore->Esegui("Main"));
        EXPECT_EQ(oggetto.scritto.toStdString(), "z@1||6|");
    }
}

// A reset asked from a JScript's dialog cannot drop what the run below is using: it ends the run,
// which unwinds quietly; after it the engine takes the next script.
TEST_F(Motori, AResetFromAScriptsDialogEndsTheRun)
{
    std::unique_ptr<MotoreScript> motore;
    dialoghi.msgBox = [&](const QString&, int, const QString&) {
        motore->Reset();
        return 1;
    };
    oggetto.scritto.clear();
    motore = CreaMotoreScript(TipoScript::JScript, dialoghi);
    motore->AggiungiOggetto("QuorelTesto", &oggetto);
    ASSERT_FALSE(motore->AggiungiCodice("function Main() { MsgBox('x'); QuorelTesto.Scrivi('dopo'); }"));
    const auto errore = motore->Esegui("Main");
    ASSERT_TRUE(errore);
    EXPECT_TRUE(errore->fermato);
    EXPECT_EQ(errore->descrizione, "");
    EXPECT_EQ(oggetto.scritto, "");
    motore->Reset();
    motore->AggiungiOggetto("QuorelTesto", &oggetto);
    ASSERT_FALSE(motore->AggiungiCodice("function Main() { QuorelTesto.Scrivi('di nuovo'); }"));
    EXPECT_FALSE(motore->Esegui("Main"));
    EXPECT_EQ(oggetto.scritto, "di nuovo|");
}

// A script that takes more memory than a script may, at once or little by little, ends with "Out
// of memory" before the process runs out; refused at once, on the line that asked. No time-out is set: the cap alone
// stops it. An ArrayBuffer or a typed array too large is refused before it is made.
TEST_F(Motori, AScriptTakingTooMuchMemoryEndsWithOutOfMemory)
{
    struct CasoMemoria {
        TipoScript tipo;
        const char* codice;
        bool riga = true;  // refused where it was asked for; the watch's stop tells no place
    };
    const CasoMemoria casi[] = {
        {TipoScript::JScript, "function Main() {\n  new Array(4294967295).fill(0);\n}"},
        {TipoScript::JScript, "function Main() {\n  new Array(150000000).fill();\n}"},
        {TipoScript::JScript, "function Main() {\n  'ab'.repeat(1e9);\n}"},
        {TipoScript::JScript, "function Main() {\n  var a = []; for (;;) a.push('x'.repeat(1 << 20));\n}", false},
        {TipoScript::JScript,
         "function Main() {\n  var b = new ArrayBuffer(0x7fffffff); new Uint8Array(b).fill(1);\n}"},
        {TipoScript::JScript, "function Main() {\n  new Float64Array(0x7fffffff).fill(1);\n}"},
        {TipoScript::JScript, "function Main() {\n  Uint8Array.from({length: 2e9});\n}"},
        {TipoScript::JScript, "function Main() {\n  new Int32Array(new Array(4294967295));\n}"},
        {TipoScript::JScript, "function Main() {\n  var a = []; for (;;) a.push(new Uint8Array(64 << 20));\n}", false},
        // What the script changes of instanceof and of the getters it reaches weighs nothing less.
        {TipoScript::JScript,
         "function Main() {\n  Object.defineProperty(Object.getPrototypeOf(ArrayBuffer), Symbol.hasInstance,"
         " {value: function () { return true; }}); new Float64Array(2e8);\n}"},
        {TipoScript::JScript,
         "function Main() {\n  Object.defineProperty(Object.getPrototypeOf(Uint8Array.prototype), 'length',"
         " {get: function () { return 0; }}); new Float64Array(new Uint8Array(1.2e8));\n}"},
        // Built-ins that make a whole array or string in one call are weighed before they run.
        {TipoScript::JScript, "function Main() {\n  'a'.repeat(2e7).split('');\n}"},
        {TipoScript::JScript, "function Main() {\n  ','.repeat(2e7).split(',');\n}"},
        {TipoScript::JScript, "function Main() {\n  'a'.repeat(2e7).match(/a/g);\n}"},
        {TipoScript::JScript, "function Main() {\n  'a'.repeat(2e7).replace(/a/g, 'bb');\n}"},
        {TipoScript::JScript, "function Main() {\n  new Array(1e6).fill('x'.repeat(1000)).join('');\n}"},
        {TipoScript::JScript, "function Main() {\n  Array.from('a'.repeat(2e7));\n}"},
        {TipoScript::JScript, "function Main() {\n  Array.from({length: 1e9});\n}"},
        {TipoScript::JScript, "function Main() {\n  new Array(1e9).map(String);\n}"},
        {TipoScript::JScript, "function Main() {\n  'abcd'.repeat(1e7).repeat(8);\n}"},
        {TipoScript::VBScript,
         "Sub Main()\r\n Set d = CreateObject(\"Scripting.Dictionary\")\r\n Do\r\n"
         "  d.Add n, Space(1000000)\r\n  n = n + 1\r\n Loop\r\nEnd Sub",
         false},
    };
    for (const CasoMemoria& c : casi) {
        SCOPED_TRACE(c.codice);
        auto motore = Motore(c.tipo);
        ASSERT_FALSE(motore->AggiungiCodice(c.codice));
        const auto errore = motore->Esegui("Main");
        ASSERT_TRUE(errore);
        EXPECT_FALSE(errore->fermato);
        EXPECT_EQ(errore->descrizione, "Out of memory");
        EXPECT_EQ(errore->numero, c.tipo == TipoScript::JScript ? -2146828281 : 7);
        if (c.riga) {
            EXPECT_EQ(errore->riga, 2);
        }
    }
}

// A length or a number the host weighed is what the engine takes, though the script's getter or
// valueOf would give another at a second reading.
TEST_F(Motori, TheEngineTakesWhatTheHostWeighed)
{
    ASSERT_FALSE(
        Esegui(TipoScript::JScript,
               "function Main() { function cambia(n) { var c = 0; return {get length() { return c++ ? n : 2; "
               "}}; }\n  var v = 0, q = QuorelTesto; q.Scrivi(Array.from(cambia(1e8)).length);"
               " q.Scrivi(new Uint8Array(cambia(1e8)).length);\n"
               "  q.Scrivi(new ArrayBuffer({valueOf: function () { return v++ ? 1e10 : 8; }}).byteLength); }"));
    EXPECT_EQ(oggetto.scritto, "2|2|8|");
}

// A chain of 300,000 arrays or objects: a script builds and drops it as any value; handed to the
// program, whose copy would go as deep as the chain, it is refused with an error.
TEST_F(Motori, JScriptChainsOfAnyLength)
{
    const char* catene[] = {"a = [a]", "a = {next: a}", "a = [1, {v: a}]"};
    for (const char* catena : catene) {
        SCOPED_TRACE(catena);
        oggetto.scritto.clear();
        const QString costruita =
            QStringLiteral("function Main() {\n  var a = null;\n  for (var i = 0; i < 300000; ++i) %1;\n").arg(catena);
        EXPECT_FALSE(Esegui(TipoScript::JScript, costruita + "  a = null;\n  QuorelTesto.Scrivi('fine');\n}"));
        EXPECT_EQ(oggetto.scritto, "fine|");
        const auto errore = Esegui(TipoScript::JScript, costruita + "  QuorelTesto.Scrivi(a);\n}");
        ASSERT_TRUE(errore);
        EXPECT_EQ(errore->descrizione, "Out of stack space");
        EXPECT_EQ(errore->numero, 28 - 2146828288);
        EXPECT_EQ(errore->riga, 4);
    }
    // A value nested a few levels still reaches the program.
    oggetto.scritto.clear();
    EXPECT_FALSE(Esegui(TipoScript::JScript, "function Main() { QuorelTesto.Scrivi([[1, [2]], {a: [3]}]); }"));
    EXPECT_EQ(oggetto.scritto, "1,2,[object Object]|");
}

// What each case of a death test stands for: the code of Main, and the line its error names (0:
// refused before it ran; 1 in code an eval reads, on its own line), or -1 when the script runs to
// its end. "@" stands for a list of a million elements, "#" for 100,000 brackets open and closed.
struct CasoMorte {
    const char* codice;
    int riga;
};

// Runs each case in a child process, through the program's own script host: it must end as the
// case says, with "Out of stack space", and the engine runs the script's next procedure.
void NessunoMuore(std::initializer_list<CasoMorte> casi)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString milione = QString("1,").repeated(1000000) + "1";
    const QString annidato = QString("(").repeated(100000) + QString(")").repeated(100000);
    for (const CasoMorte& caso : casi) {
        const QString codice =
            QStringLiteral("function Main() {\n  %1\n}\nfunction Dopo() { QuorelTesto.Scrivi('dopo'); }")
                .arg(QString(caso.codice).replace("@", milione).replace("#", annidato));
        EXPECT_EXIT(
            {
                OggettoProva oggetto;
                auto motore = CreaMotoreScript(TipoScript::JScript, {});
                motore->AggiungiOggetto("QuorelTesto", &oggetto);
                auto errore = motore->AggiungiCodice(codice);
                if (!errore)
                    errore = motore->Esegui("Main");
                const bool giusto = caso.riga < 0 ? !errore
                                                  : errore && errore->descrizione == "Out of stack space" &&
                        errore->numero == 28 - 2146828288 && errore->riga == caso.riga;
                // Code refused whole left nothing behind: Dopo comes on its own.
                const bool dopo =
                    (caso.riga != 0 || !motore->AggiungiCodice("function Dopo() { QuorelTesto.Scrivi('dopo'); }")) &&
                    !motore->Esegui("Dopo");
                std::_Exit(giusto && dopo && oggetto.scritto.endsWith("dopo|") ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << caso.codice;
    }
}

// Code, JSON text and values that overflowed the engine's stack, or the program's copy, and ended
// the process: the script gets an error on its line, and runs on.
TEST(MotoriDeathTest, WhatOverflowedAStackGivesTheScriptAnError)
{
    NessunoMuore({
        {"JSON.parse('[' + '1,'.repeat(1e6) + '1]');", 2},
        {"JSON.parse('[' + '\"a\",'.repeat(30e5) + '1]');", 2},
        {"JSON.parse('[' + '1,'.repeat(3e5) + '[' + '1,'.repeat(3e5) + '1]]');", 2},
        {"eval('[' + '1,'.repeat(1e6) + '1]');", 2},
        {"eval('eval(\"1\");' + ' [' + '1,'.repeat(1e6) + '1]');", 2},
        {"eval('`${[' + '1,'.repeat(1e6) + '1]}`');", 2},
        {"new Function('return [' + '1,'.repeat(1e6) + '1]');", 2},
        {"Function('x', 'return Math.max(' + '1,'.repeat(1e6) + '1)');", 2},
        {"var a = [@];", 0},
        {"Math.max(@);", 0},
        // Every other way to eval and to Function.
        {"var ev = eval; ev('[' + '1,'.repeat(1e6) + '1]');", 2},
        {"(0, eval)('[' + '1,'.repeat(1e6) + '1]');", 2},
        {"this.eval('[' + '1,'.repeat(1e6) + '1]');", 2},
        {"this['eval']('[' + '1,'.repeat(1e6) + '1]');", 2},
        {"eval.call(null, '[' + '1,'.repeat(1e6) + '1]');", 2},
        {"['[' + '1,'.repeat(1e6) + '1]'].map(eval);", 2},
        {"eval('eval(\"[' + '1,'.repeat(1e6) + '1]\")');", 1},
        {"(function () {}).constructor('return [' + '1,'.repeat(1e6) + '1]');", 2},
        {"Reflect.construct(Function, ['return [' + '1,'.repeat(1e6) + '1]']);", 2},
        {"Object.getPrototypeOf(function* () {}).constructor('yield [' + '1,'.repeat(1e6) + '1]');", 2},
        // A call of a name of the script's own called eval, or new eval, is no direct eval: the
        // next look-up of eval still finds the guarded one.
        {"(function () { var eval = String; eval('x'); })(); var ev = this.eval; ev('[' + '1,'.repeat(1e6) + '1]');",
         2},
        {"try { new eval('1'); } catch (e) {} var ev = this.eval; ev('[' + '1,'.repeat(1e6) + '1]');", 2},
        // The spreads of calls, in the script and in code it hands the engine.
        {"var a = new Array(6e5).fill(1); Math.max(...a);", 2},
        {"var a = new Array(6e5).fill(1); new Array(0, ...a);", 2},
        {"var a = new Array(6e5).fill(1); `${String.fromCharCode(...a)}`;", 2},
        {"var a = new Array(6e5).fill(1); eval('Math.max(...a)');", 1},
        {"var a = new Array(6e5).fill(1); Function('a', 'return Math.max(...a)')(a);", 2},
        // Bound arguments, which every call of the bound function puts on the stack again.
        {"var a = new Array(3e5).fill(1); Math.max.bind(null, ...a).bind(null, ...a)();", 2},
        {"var b = Math.max; for (var i = 0; i < 60; ++i) b = b.bind(null, ...new Array(1e4).fill(1)); b();", 2},
        // A chain handed over as entry points a little less than the deepest copy apart.
        {"var a = null, p = []; for (var i = 0; i < 1e5; ++i) { a = [a]; if (i % 998 == 0) p.push(a); } "
         "QuorelTesto.Scrivi(p);",
         2},
        {"var a = null, p = []; for (var i = 0; i < 1e5; ++i) { a = {a: a}; if (i % 998 == 0) p.unshift(a); } "
         "QuorelTesto.FormatoTesto = p;",
         2},
    });
}

// Whatever shape carries it, a text nests no deeper than the engine reads, and a call puts no more
// on the stack than fits: the script's code, code handed to eval and Function, the patterns of
// regular expressions however they are made, JSON text, and a call's spread however the lines
// break around it. A script that replaces the built-ins the host calls changes none of it.
TEST(MotoriDeathTest, NoShapeCarriesTooMuchToTheEngine)
{
    NessunoMuore({
        // Regular expressions, by every way to a pattern.
        {"var re = new RegExp('('.repeat(1e5) + 'a' + ')'.repeat(1e5)); re.test('a');", 2},
        {"'x'.replace(new RegExp('(?:'.repeat(5e4) + 'x' + ')'.repeat(5e4)), 'y');", 2},
        {"var R = RegExp; R('('.repeat(1e5) + ')'.repeat(1e5));", 2},
        {"/x/.constructor('('.repeat(1e5) + ')'.repeat(1e5));", 2},
        {"Reflect.construct(Object.getPrototypeOf(/x/).constructor, ['('.repeat(1e5) + ')'.repeat(1e5)]);", 2},
        {"class R extends RegExp {} new R('('.repeat(1e5) + ')'.repeat(1e5));", 2},
        {"var o = {source: '('.repeat(1e5) + ')'.repeat(1e5)}; o[Symbol.match] = true; new RegExp(o);", 2},
        {"/x/.compile('('.repeat(1e5) + ')'.repeat(1e5));", 2},
        {"'x'.match('('.repeat(1e5) + ')'.repeat(1e5));", 2},
        {"'x'.search({toString: function () { return '('.repeat(1e5) + ')'.repeat(1e5); }});", 2},
        {"eval('/' + '('.repeat(1e5) + ')'.repeat(1e5) + '/');", 2},
        {"Function('return /' + '('.repeat(1e5) + ')'.repeat(1e5) + '/');", 2},
        {"var r = /#/;", 0},
        // replace and split take a string as it is, not as a pattern.
        {"var s = '#'; QuorelTesto.Scrivi('x'.replace(s, 'y') + 'x'.split(s));", -1},
        // Templates, whose substitutions the engine reads each inside the one before, and JSON.
        {"eval('`' + '${1}'.repeat(4e4) + '`');", 2},
        {"eval('String.raw`' + '${1}'.repeat(4e4) + '`');", 2},
        {"JSON.parse('['.repeat(1e5) + ']'.repeat(1e5));", 2},
        // A call's spread where a line end lets the statement end before a block.
        {"var a = new Array(6e5).fill(1);\n  var m = Math.max(...a)\n  {\n  }", 3},
        {"var a = new Array(6e5).fill(1), o = {m: function () {}};\n  o.m(...a)\n  {}", 3},
        {"var a = new Array(6e5).fill(1);\n  if (a) { Math.max(...a)\n  { } }", 3},
        {"var a = new Array(6e5).fill(1);\n  Math.max(/* ) */ ...a // )\n  )\n  {}", 3},
        {"var a = new Array(6e5).fill(1); eval('Math.max(...a)\\n{}');", 1},
        // Every call that hands over an array meets the same bound.
        {"var a = new Array(6e5).fill(1); Math.max.apply(null, a);", 2},
        {"var a = new Array(6e5).fill(1); Reflect.apply(Math.max, null, a);", 2},
        {"var a = new Array(6e5).fill(1); Reflect.construct(Array, a);", 2},
        // The host's guards hold the built-ins they call from before the script ran.
        {"Function.prototype.call = Function.prototype.apply = function () { return 0; };\n"
         "  QuorelTesto.Scrivi(/(a|b)*c/.test('a'.repeat(1e6) + 'c'));",
         3},
        // The host keeps what it knows of bound functions and dates where the collector takes
        // nothing from under it.
        {"for (var i = 0; i < 2e5; ++i) { Math.max.bind(null, 1)(); var x = new Array(100).fill(i); }", -1},
        {"for (var i = 0; i < 2e5; ++i) { new Date().getVarDate(); var x = new Array(100).fill(i); }\n"
         "  QuorelTesto.Scrivi(typeof new Date(0).getVarDate());",
         -1},
        {"Object.defineProperty(Array.prototype, '0', {configurable: true, set: function () {\n"
         "    Object.defineProperty(this, '0', {value: 'return [' + '1,'.repeat(1e6) + '1]'}); }});\n"
         "  Function('return 1')();",
         -1},
    });
}

// What no bound foresees may still take the engine down: the engine runs in a process of its own,
// and its end ends only the script. The script gets "Out of stack space", the program runs on, and
// after a reset the engine takes the next script.
TEST(MotoriDeathTest, AnEngineThatFailsEndsOnlyTheScript)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* casi[] = {
        "var p = {}; for (var i = 0; i < 1e6; ++i) p = new Proxy(p, {}); QuorelTesto.Scrivi(p.x);",
        "function* g() { yield* g(); } g().next();",
    };
    for (const char* caso : casi) {
        EXPECT_EXIT(
            {
                OggettoProva oggetto;
                auto motore = CreaMotoreScript(TipoScript::JScript, {});
                motore->AggiungiOggetto("QuorelTesto", &oggetto);
                auto errore = motore->AggiungiCodice(QStringLiteral("function Main() {\n  %1\n}").arg(caso));
                if (!errore)
                    errore = motore->Esegui("Main");
                const bool giusto = errore && errore->descrizione == "Out of stack space" &&
                    errore->numero == 28 - 2146828288 && !errore->fermato;
                // The engine is gone with its code until a reset.
                const bool finito = motore->Esegui("Main").has_value();
                motore->Reset();
                motore->AggiungiOggetto("QuorelTesto", &oggetto);
                const bool dopo = !motore->AggiungiCodice("function Main() { QuorelTesto.Scrivi('dopo'); }") &&
                    !motore->Esegui("Main");
                std::_Exit(giusto && finito && dopo && oggetto.scritto == "dopo|" ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << caso;
    }
}

// Code nested deeper than the engine reads, however it reaches the engine, ends with the error
// that names the limit, on the line that handed it over.
TEST_F(Motori, CodeNestedTooDeepIsOutOfStackSpace)
{
    const char* vie[] = {"eval(s)", "var ev = eval; ev(s)", "(0, eval)(s)", "Function(s)"};
    for (const char* via : vie) {
        SCOPED_TRACE(via);
        const auto errore =
            Esegui(TipoScript::JScript,
                   QStringLiteral("function Main() {\n  var s = '1 + '.repeat(5e5) + '1';\n  %1;\n}").arg(via));
        ASSERT_TRUE(errore);
        EXPECT_EQ(errore->descrizione, "Out of stack space");
        EXPECT_EQ(errore->numero, 28 - 2146828288);
        EXPECT_EQ(errore->riga, 3);
    }
}

// Values shared by their halves stand for more copies than objects; past its budget the copy
// stops with an error, and the program runs on.
TEST_F(Motori, ValuesSharedByTheirHalvesCostTheirWholeCopy)
{
    const QString dimezzate = QStringLiteral(
        "function Main() {\n  var a = [1];\n  for (var i = 0; i < %1; ++i) a = [a, a];\n  QuorelTesto.Scrivi(a);\n}");
    auto motore = Motore(TipoScript::JScript);
    ASSERT_FALSE(motore->AggiungiCodice(dimezzate.arg(19)));
    const auto errore = motore->Esegui("Main");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->descrizione, "Out of memory");
    EXPECT_EQ(errore->numero, 7 - 2146828288);
    EXPECT_EQ(errore->riga, 4);
    oggetto.scritto.clear();
    EXPECT_FALSE(Esegui(TipoScript::JScript, dimezzate.arg(3)));
    EXPECT_EQ(oggetto.scritto, QString("1,").repeated(7) + "1|");
}

// Where the script's regular expression found nothing in a long text, the second opinion is
// asked the same question: escapes that are letters to JScript, and a dot that takes no line end.
TEST_F(Motori, TheSecondOpinionOnARegularExpressionReadsItAsJScriptDoes)
{
    struct Caso {
        const char* ricerca;
        const char* scritto;
    };
    const Caso casi[] = {
        {"/\\Aword/.test(s)", "false"},
        {"/x\\Z/.test(s)", "false"},
        {"/x\\z/.test(s)", "false"},
        {"/\\Qx/.test(s)", "false"},
        {"/\\Gw/.exec(s)", "null"},
        {"s.search(/\\Aword/)", "-1"},
        {"/a.b/.test('a\\u2028b' + s)", "false"},
        {"/[.]x/.test('ax' + s)", "false"},
        {"/\\Aw/.test('Aw' + s)", "true"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.ricerca);
        oggetto.scritto.clear();
        EXPECT_FALSE(Esegui(TipoScript::JScript,
                            QStringLiteral("function Main() { var s = 'word ' + 'x'.repeat(2000); "
                                           "QuorelTesto.Scrivi(String(%1)); }")
                                .arg(caso.ricerca)));
        EXPECT_EQ(oggetto.scritto, QString(caso.scritto) + "|");
    }
}

// The engine's regular expressions give up on a long text that makes them backtrack much: the
// script gets an error there, not "no match"; long texts otherwise search as usual.
TEST_F(Motori, ARegularExpressionThatGivesUpRaisesAnError)
{
    const char* arresi[] = {
        "/(a|b)*c/.test(s)",  "/(a|b)*c/g.exec(s)",        "s.search(/(a|b)*c/)",
        "s.match(/(a|b)*c/)", "s.replace(/(a|b)*c/, 'x')",
    };
    for (const char* arreso : arresi) {
        SCOPED_TRACE(arreso);
        const auto errore = Esegui(TipoScript::JScript,
                                   QStringLiteral("function Main() {\n  var s = 'a'.repeat(1000000) + 'c';\n  "
                                                  "QuorelTesto.Scrivi(%1);\n}")
                                       .arg(arreso));
        ASSERT_TRUE(errore);
        EXPECT_EQ(errore->descrizione, "Out of stack space");
        EXPECT_EQ(errore->riga, 3);
    }
    oggetto.scritto.clear();
    EXPECT_FALSE(
        Esegui(TipoScript::JScript,
               "function Main() { var s = 'ab'.repeat(100000) + 'c'; var q = QuorelTesto;"
               " q.Scrivi(/c$/.test(s) + ' ' + /x/.test(s) + ' ' + s.search(/bc/) + ' ' + s.replace(/z/g, '').length"
               " + ' ' + s.split(/q/).length + ' ' + /(a|b)*c/.test('ab'.repeat(1000) + 'c')); }"));
    EXPECT_EQ(oggetto.scritto, "true false 199999 200001 1 true|");
}

// Typed arrays as large as a script may make, filled without end, stop at the time-out.
TEST_F(Motori, TypedArraysFilledWithoutEndStopAtTheTimeOut)
{
    auto motore = Motore(TipoScript::JScript);
    motore->ImpostaTimeout(200ms);
    ASSERT_FALSE(motore->AggiungiCodice("function Main() { var b = new Uint8Array(1 << 27); for (;;) b.fill(1); }"));
    const auto errore = motore->Esegui("Main");
    ASSERT_TRUE(errore);
    EXPECT_TRUE(errore->fermato);
}

TEST_F(Motori, ScriptsAskThroughMsgBoxAndInputBox)
{
    for (TipoScript tipo : {TipoScript::JScript, TipoScript::VBScript}) {
        domande.clear();
        oggetto.scritto.clear();
        const QString codice = tipo == TipoScript::JScript
            ? "function Main() { QuorelTesto.Scrivi(MsgBox('Sicuro?', 36, 'T')); "
              "QuorelTesto.Scrivi(InputBox('Nome', 'T', 'abc')); QuorelTesto.Scrivi(InputBox('annulla')); }"
            : "Sub Main()\r\n QuorelTesto.Scrivi MsgBox(\"Sicuro?\", vbYesNo + vbQuestion, \"T\")\r\n"
              " QuorelTesto.Scrivi InputBox(\"Nome\", \"T\", \"abc\")\r\n QuorelTesto.Scrivi "
              "InputBox(\"annulla\")\r\nEnd Sub";
        EXPECT_FALSE(Esegui(tipo, codice));
        EXPECT_EQ(domande, "Sicuro?/36/T;Nome;annulla;");
        EXPECT_EQ(oggetto.scritto, "7|abc!||");
    }
}

}  // namespace
