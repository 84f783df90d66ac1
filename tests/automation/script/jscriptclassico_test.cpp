// JScript as classic scripts write it: Enumerator, VBArray, assignments through Item, a
// dictionary called for its item, error numbers and descriptions, dates, ScriptEngine and
// conditional compilation.
#include "automation/script/motorescript.h"
#include "tests/automation/script/oggettoprova.h"

#include <gtest/gtest.h>

namespace {

// One script: a name for the report, the code defining Main, and the exact text its Scrivi calls
// leave, where every call ends with '|'.
struct Caso {
    const char* nome;
    const char* codice;
    const char* scritto;
};

// Runs Main of each script with QuorelTesto at hand; what it wrote must match.
void Verifica(std::initializer_list<Caso> casi)
{
    for (const Caso& caso : casi) {
        // A fresh object and engine per case, so nothing one case writes or defines reaches the
        // next.
        OggettoProva oggetto;
        auto motore = CreaMotoreScript(TipoScript::JScript, {});
        motore->AggiungiOggetto("QuorelTesto", &oggetto);
        // A compile error skips Esegui; either error fails the case, with the engine's message
        // attached only when there is one.
        auto errore = motore->AggiungiCodice(QString::fromUtf8(caso.codice));
        if (!errore)
            errore = motore->Esegui("Main");
        EXPECT_FALSE(errore) << caso.nome << "\n" << (errore ? MessaggioErroreScript(*errore).toStdString() : "");
        // Compared even after an error, so the report also shows what was written before it.
        EXPECT_EQ(oggetto.scritto.toStdString(), caso.scritto) << caso.nome;
    }
}

TEST(JScriptClassico, CollectionsAndDictionaries)
{
    // Enumerator walks a dictionary's keys and moveFirst goes back to 'a'; past an array's end
    // item() is undefined; an object with Count and Item is walked at 0 and 1. In the VBArray case
    // ubound 1 and lbound 0 print as '10', then getItem(1) gives 'w' and dimensions 1. Item on the
    // left of '=' stores, while the same text in a string or comment is left alone, so 'z' is
    // never added and Count is 2.
    Verifica({
        {"Enumerator over a dictionary",
         "function Main() { var d = new ActiveXObject('Scripting.Dictionary'); d.Add('a', 1); d.Add('b', 2);"
         " for (var e = new Enumerator(d); !e.atEnd(); e.moveNext()) QuorelTesto.Scrivi(e.item() + '=' + "
         "d.Item(e.item()));"
         " e.moveFirst(); QuorelTesto.Scrivi(e.item()); }",
         "a=1|b=2|a|"},
        {"Enumerator over an array and past its end",
         "function Main() { var e = new Enumerator([3, 4]); var s = ''; for (; !e.atEnd(); e.moveNext()) s += e.item();"
         " e.moveNext(); QuorelTesto.Scrivi(s + typeof e.item()); }",
         "34undefined|"},
        {"Enumerator over an object with Count and Item",
         "function Main() { var c = {Count: 2, Item: function (i) { return 'x' + i; }};"
         " for (var e = new Enumerator(c); !e.atEnd(); e.moveNext()) QuorelTesto.Scrivi(e.item()); }",
         "x0|x1|"},
        {"VBArray of Keys and Items",
         "function Main() { var d = new ActiveXObject('Scripting.Dictionary'); d.Add('k', 'v'); d.Add(2, 'w');"
         " var k = new VBArray(d.Keys()).toArray(); var v = new VBArray(d.Items());"
         " QuorelTesto.Scrivi(k.join(',') + ' ' + v.ubound() + v.lbound() + v.getItem(1) + v.dimensions()); }",
         "k,2 10w1|"},
        {"Item assigned and the dictionary called",
         "function Main() { var d = new ActiveXObject('Scripting.Dictionary');\n d.Item('a') = 1;\n"
         " d.item(\"b\") = 'x' + (2 + 3) ; d.Item('a') = d('a') + 1\n"
         " var s = 'd.Item(\"z\") = 9'; // d.Item('q') = 1\n"
         " QuorelTesto.Scrivi(d.Count + ' ' + d('a') + ' ' + d.Item('b') + ' ' + d.Exists('z') + ' ' + (d.Item('a') == "
         "2)); }",
         "2 2 x5 false true|"},
    });
}

TEST(JScriptClassico, ErrorsHaveNumberAndDescription)
{
    // Each catch reads number and description. Masking with 0xFFFF keeps the low 16 bits of the
    // dictionary's duplicate-key error, 457. new Error(42, 'msg') fills number, description and
    // message; new Error(message) starts at number 0. A catch with spaces around its name, a
    // string that only looks like a catch, and a regular expression holding a quote beside 4 / 2
    // must still give the classic message; 4 / 2 still prints 2.
    Verifica({
        {"undefined variable",
         "function Main() { try { nessuno + 1; } catch (e) { QuorelTesto.Scrivi(e.number + ' ' + e.description); } }",
         "-2146823279 'nessuno' is undefined|"},
        {"object expected",
         "function Main() { try { var o; o.x = 1; } catch (e) { QuorelTesto.Scrivi(e.number + ' ' + e.description); } "
         "}",
         "-2146823281 Object expected|"},
        {"function expected",
         "function Main() { try { var o = 1; o(); } catch (e) { QuorelTesto.Scrivi(e.number + ' ' + e.description); } "
         "}",
         "-2146823286 Function expected|"},
        {"type mismatch",
         "function Main() { try { 'a' in 5; } catch (e) { QuorelTesto.Scrivi(e.number + ' ' + e.description); } }",
         "-2146828275 Type mismatch|"},
        {"an object's own failure",
         "function Main() { var d = new ActiveXObject('Scripting.Dictionary'); d.Add(1, 1);"
         " try { d.Add(1, 2); } catch (e) { QuorelTesto.Scrivi((e.number & 0xFFFF) + ' ' + e.description); } }",
         "457 This key is already associated with an element of this collection|"},
        {"new Error(number, description)",
         "function Main() { try { throw new Error(42, 'msg'); } catch (e) {"
         " QuorelTesto.Scrivi(e.number + ' ' + e.description + ' ' + e.message + ' ' + (e instanceof Error)); } }",
         "42 msg msg true|"},
        {"new Error(message) and a number set",
         "function Main() { var e = new Error('only'); QuorelTesto.Scrivi(e.number + ' ' + e.description);"
         " e.number = 7; e.description = 'd'; QuorelTesto.Scrivi(e.number + ' ' + e.description); }",
         "0 only|7 d|"},
        {"a caught error's message is its classic text",
         "function Main() { try { nessuno + 1; } catch (e) { QuorelTesto.Scrivi(e.message + '/' + e.description); }\n"
         " try { var o; o.x = 1; } catch ( err ) { QuorelTesto.Scrivi(err.message + '/' + err.number); }\n"
         " var s = 'catch (e) {'; try { throw new Error('own'); } catch (e) { QuorelTesto.Scrivi(e.message + s); } }",
         "'nessuno' is undefined/'nessuno' is undefined|Object expected/-2146823281|owncatch (e) {|"},
        {"a regular expression holding a quote on the catch's line",
         "function Main() { var q = /'/, d = 4 / 2; try { var o; o.x = 1; } catch (e) {"
         " QuorelTesto.Scrivi(e.message + ' ' + q.test(\"'\") + d); }\n"
         " var r = /[/\"]/g; try { nessuno; } catch (e) { QuorelTesto.Scrivi(e.message + ' ' + typeof r); } }",
         "Object expected true2|'nessuno' is undefined object|"},
        {"an object named by its class, a missing method",
         "function Main() { QuorelTesto.Scrivi(Object.prototype.toString.call(QuorelTesto));"
         " try { QuorelTesto.Nessuno(); } catch (e) { QuorelTesto.Scrivi(e.message); } }",
         "[object OggettoProva]|Function expected|"},
    });
}

// An error the script leaves uncaught reaches the error box with the number and the text a catch
// reads.
TEST(JScriptClassico, TheErrorBoxShowsWhatACatchReads)
{
    // Each statement is put both in Preso, which catches and writes what it reads, and in Main,
    // which leaves it uncaught; arg replaces every %1, so both run the same text.
    const char* istruzioni[] = {
        "nessuno + 1",
        "var o; o.x = 1",
        "var o = 1; o()",
        "'a' in 5",
        "QuorelTesto.Nessuno()",
        "throw new Error(42, 'mio')",
        "new ActiveXObject('Scripting.Dictionary').Remove('x')",
        "eval('var x = ;')",
    };
    for (const char* istruzione : istruzioni) {
        SCOPED_TRACE(istruzione);
        OggettoProva oggetto;
        auto motore = CreaMotoreScript(TipoScript::JScript, {});
        motore->AggiungiOggetto("QuorelTesto", &oggetto);
        ASSERT_FALSE(motore->AggiungiCodice(
            QStringLiteral(
                "function Preso() { try { %1; } catch (e) { QuorelTesto.Scrivi(e.number + ' ' + e.description); } }\n"
                "function Main() { %1; }")
                .arg(istruzione)));
        // Preso must succeed, since its catch takes the error, and it fills scritto before Main's
        // error is compared with it.
        ASSERT_FALSE(motore->Esegui("Preso"));
        const auto errore = motore->Esegui("Main");
        ASSERT_TRUE(errore);
        // The uncaught error's number and description, joined as the catch joined them, must equal
        // the catch's text exactly.
        EXPECT_EQ((QString::number(errore->numero) + ' ' + errore->descrizione + '|').toStdString(),
                  oggetto.scritto.toStdString());
    }
}

// The built-ins that are weighed before they run give their usual results.
TEST(JScriptClassico, WeighedBuiltInsGiveTheirResults)
{
    // Worked values: 'a,b,,c' splits into 4 pieces, the empty one counted; 'aXbx' with /x/gi
    // becomes 'a_b_'; /\d+/g gives '1+22' and /b/ sits at index 1; Array.from with {length: 2} and
    // a mapper gives 0,1; split with limit 0 has length 0, after [].join() adds nothing.
    Verifica({
        {"strings and arrays",
         "function Main() { var q = QuorelTesto; q.Scrivi('a,b,,c'.split(',').length + ' ' + "
         "'abc'.split('').join('-'));"
         " q.Scrivi('aXbx'.replace(/x/gi, '_') + 'ab'.replace('a', 'z') + 'aa'.replace(/a/g, 'b'));"
         " q.Scrivi('a1b22'.match(/\\d+/g).join('+') + ' ' + 'abc'.match(/b/).index);"
         " q.Scrivi([1, 2, 3].map(function (x) { return x * 2; }).join() + ' ' + Array.from('ab').join('|'));"
         " q.Scrivi(Array.from(new Set([1, 1, 2])).length + ' ' + Array.from({length: 2}, function (v, i) { return i; "
         "}));"
         " q.Scrivi('ab'.repeat(2) + [].join() + 'x'.split(',', 0).length); }",
         "4 a-b-c|a_b_zbbb|1+22 1|2,4,6 a|b|2 0,1|abab0|"},
    });
}

// eval, checked before it reads its code, is still the direct eval that sees the function's
// variables; Function still makes functions.
TEST(JScriptClassico, EvalAndFunctionReadCodeAsBefore)
{
    // Direct eval reads Main's x = 5: 'x + 1' gives 6, a second argument is ignored, eval of
    // eval('"x"') reads x again, and a number comes back as itself; a local named eval is just 3.
    // In the global-scope case only direct calls see 'l': ev, (0, eval), this.eval, this['eval']
    // and eval.call read the global 'g'; eval('eval("x")') stays local, while ev('eval("x")') and
    // new Function stay global. Reassigning eval makes eval('x') call the replacement, and
    // restoring it makes eval('1 + 1') 2 again.
    Verifica({
        {"direct eval",
         "function Main() { var x = 5; QuorelTesto.Scrivi(eval('x + 1') + ' ' + eval ( \"x\" , 2) + ' ' +"
         " eval(eval('\"x\"')) + ' ' + eval(7) + ' ' + typeof eval + ' ' + (function () { var eval = 3; return eval; "
         "})()); }",
         "6 5 5 7 function 3|"},
        {"eval in strings and comments stays",
         "function Main() { var s = 'eval(1)'; /* eval(2) */ QuorelTesto.Scrivi(s); }", "eval(1)|"},
        {"Function",
         "function Main() { var f = new Function('a', 'b', 'return a * b'); QuorelTesto.Scrivi(f(4, 2) + ' ' +"
         " Function('return 3')() + ' ' + (f instanceof Function) + (f.constructor === Function) + ' ' + Function.name "
         "+ ' ' + JSON.parse('[1, [2]]')[1][0]"
         " + JSON.parse('{\"a\": 3}', null).a); }",
         "8 3 truetrue Function 23|"},
        {"other ways to eval read code in the global scope",
         "var x = 'g'; function Main() { var x = 'l', ev = eval; QuorelTesto.Scrivi(ev('x') + eval('x') + (0, "
         "eval)('x')"
         " + this.eval('x') + this['eval']('x') + eval.call(null, 'x') + eval.name + ev.name"
         " + eval('eval(\"x\")') + ev('eval(\"x\")') + new Function('return eval(\"x\")')()); }",
         "glggggevalevallgg|"},
        {"a value given the name eval takes its place",
         "function Main() { var vecchia = eval; eval = function (s) { return s + '!'; }; var a = eval('x');"
         " eval = vecchia; QuorelTesto.Scrivi(a + eval('1 + 1') + (eval === vecchia)); }",
         "x!2true|"},
        {"generator functions are made from text",
         "function Main() { var G = Object.getPrototypeOf(function* () {}).constructor;"
         " QuorelTesto.Scrivi(G('a', 'yield a * 2')(4).next().value + ' ' + (G('') instanceof G) + ' '"
         " + (function* () {}).constructor.name); }",
         "8 true GeneratorFunction|"},
    });
}

// A call's spread gives its elements as the language says, whatever gives them; rest parameters
// and the spreads of literals are as they were.
TEST(JScriptClassico, SpreadsGiveTheirElements)
{
    // Traced: Math.max(...a) is 9; f(1, ...a, 2) joins 1-3-9-4-2; new B(...a) passes 0 plus three
    // values, so n is 4; o.m(...'ab', ...[]) is 'a' plus one rest element; o.m?.(...a) is 3 + 2 =
    // 5; the template's 'x-y' runs into the next term's 2. Replacing Array.prototype's iterator
    // makes the spread of [[1]] yield 'mia', and restoring it before [...[1, 2]] gives 1,2. The
    // bound f sums 1 + 2 + 3 + 4 = 10; n.apply(null) and n.apply(null, null) both count 0
    // arguments, printed '00'.
    Verifica({
        {"calls, new, super and optional calls",
         "class A { constructor(...r) { this.n = r.length; } } class B extends A { constructor(...r) { super(0, ...r); "
         "} "
         "}\n"
         "function Main() { var a = [3, 9, 4], f = (...r) => r.join('-'), o = {m(x, ...r) { return x + r.length; }};"
         " QuorelTesto.Scrivi(Math.max(...a) + ' ' + f(1, ...a, 2) + ' ' + new Date(...[2024, 0, 2]).getDate() + ' '"
         " + new B(...a).n + ' ' + o.m(...'ab', ...[]) + ' ' + o.m?.(...a) + ' ' + `${f(...'xy')}`"
         " + (function (x, ...r) { return r.length; })(...a)\n + ' ' + Math.min(...new Set([5, 2]), ...a.map(x => x)));"
         " }",
         "9 1-3-9-4-2 2 4 a1 5 x-y2 2|"},
        {"an iteration the script gives or changes",
         "function Main() { function* g() { yield 1; yield 7; } var it = Array.prototype[Symbol.iterator];"
         " Array.prototype[Symbol.iterator] = function* () { yield 'mia'; }; var r = [].concat(...[[1]]);"
         " Array.prototype[Symbol.iterator] = it; QuorelTesto.Scrivi(Math.max(...g()) + ' ' + r + ' ' + [...[1, 2]]); "
         "}",
         "7 mia 1,2|"},
        {"bound functions",
         "function Main() { var f = function (a, b, c) { return this.x + a + b + c; }.bind({x: 1}, 2).bind(null, 3);"
         " QuorelTesto.Scrivi(f(4) + ' ' + Math.max.bind(null, ...[1, 9]).bind()(5)); }",
         "10 9|"},
        {"apply and Reflect",
         "function Main() { function n() { return arguments.length; }"
         " QuorelTesto.Scrivi(Math.max.apply(null, [1, 5]) + ' ' + Reflect.apply(Math.min, null, [3, 2]) + ' '"
         " + Reflect.construct(Date, [2024, 0, 2]).getDate() + ' ' + (function () { return this.v; }).apply({v: 'v'})"
         " + ' ' + String.fromCharCode.apply(null, {length: 2, 0: 104, 1: 105}) + ' ' + n.apply(null) + n.apply(null, "
         "null)"
         " + ' ' + (Reflect.construct(function () {}, [], Date) instanceof Date)); }",
         "5 2 2 v hi 00 true|"},
    });
}

// Regular expressions made through the host's measures behave as the language says: the
// constructor called or with new, subclasses, the legacy statics, a pattern made of a string.
TEST(JScriptClassico, RegularExpressionsAsTheLanguageSays)
{
    // RegExp(r) without new returns r itself while new copies it; compile changes r in place to
    // source 'c+' with the global flag. After 'zab'.match, RegExp.$1 is 'b' and lastMatch 'ab',
    // printed 'bab'. An empty pattern prints /(?:)/. An object whose Symbol.match is true is read
    // as a pattern through its source and flags, giving 'o+g'.
    Verifica({
        {"regular expressions",
         "function Main() { var r = /a(b)/g, q = QuorelTesto;"
         " q.Scrivi((RegExp(r) === r) + ' ' + (new RegExp(r) !== r) + ' ' + new RegExp(r, 'i').flags + ' '"
         " + RegExp('x', 'g').global + ' ' + (r instanceof RegExp) + (r.constructor === RegExp)"
         " + (Object.getPrototypeOf(r) === RegExp.prototype));"
         " 'zab'.match(/a(b)/); q.Scrivi(RegExp.$1 + RegExp.lastMatch + ' ' + 'a.b'.split(/\\./).join() + ' '"
         " + 'xay'.search('a') + ' ' + 'x(a'.match('\\\\(a').index + ' ' + 'x'.match(undefined).index);"
         " r.compile('c+', 'g'); q.Scrivi(r.source + r.global + ' ' + String(new RegExp()) + ' '"
         " + new RegExp(undefined).source);"
         " class R extends RegExp {} var s = new R('q', 'g');"
         " q.Scrivi((s instanceof R) + ' ' + s.flags + ' ' + RegExp.name + RegExp.length);"
         " var o = {source: 'o+', flags: 'g'}; o[Symbol.match] = true; q.Scrivi(new RegExp(o).source + new "
         "RegExp(o).flags); }",
         "true true i true truetruetrue|bab a,b 1 1 0|c+true /(?:)/ (?:)|true g RegExp2|o+g|"},
    });
}

// JSON.parse hands its reviver each member after what the member holds, with its holder as this;
// what the reviver gives takes the member's place, and undefined deletes it.
TEST(JScriptClassico, JsonParseHandsItsReviverEveryMember)
{
    // The reviver sees '0' and 'y' inside x before '1' and 'x' themselves, then 'z', and last the
    // root with the empty key, so the join ends with '|'. Numbers double, 1 and 2 becoming 2 and
    // 4, and 'z' returned as undefined is removed; in the last call the holder of 5 is an array,
    // giving 6, while the root's holder is not.
    Verifica({
        {"JSON.parse hands its reviver every member",
         "function Main() { var q = QuorelTesto, visti = [];"
         " q.Scrivi(JSON.parse('{\"a\":1}', function (k, v) { return k === 'a' ? 10 : v; }).a);"
         " var r = JSON.parse('{\"x\": [1, {\"y\": 2}], \"z\": 3}', function (k, v) { visti.push(k);"
         " return k === 'z' ? undefined : typeof v === 'number' ? v * 2 : v; });"
         " q.Scrivi(visti.join('|') + ' ' + JSON.stringify(r) + ' ' + ('z' in r));"
         " q.Scrivi(JSON.parse('[5]', function (k, v) { return Array.isArray(this) ? v + 1 : v; })[0]); }",
         "10|0|y|1|x|z| {\"x\":[2,{\"y\":4}]} false|6|"},
    });
}

TEST(JScriptClassico, DatesAndTheEngine)
{
    // getYear gives 99 for 1999 but whole years for 2024 and 1850. getVarDate's value has typeof
    // 'date' however typeof is written, and is not a Date; as a number, 10:30 adds 10.5 / 24 =
    // 0.4375 to the day count. typeof an undeclared name is 'undefined' without an error, and
    // QuorelTesto.Libro is 'function'. toUTCString writes the day without a leading zero and ends
    // with UTC; an invalid date gives 'NaN'.
    Verifica({
        {"getYear",
         "function Main() { QuorelTesto.Scrivi(new Date(1999, 0, 1).getYear() + ' ' + new Date(2024, 5, 1).getYear()"
         " + ' ' + new Date(1850, 0, 1).getYear()); }",
         "99 2024 1850|"},
        {"ScriptEngine",
         "function Main() { QuorelTesto.Scrivi(ScriptEngine() + ' ' + ScriptEngineMajorVersion() + '.'"
         " + ScriptEngineMinorVersion() + ' ' + (ScriptEngineBuildVersion() > 0)); }",
         "JScript 5.8 true|"},
        {"getVarDate",
         "function Main() { var d = new Date(2024, 0, 15, 10, 30), v = d.getVarDate();"
         " QuorelTesto.Scrivi(typeof v + ' ' + typeof d.getVarDate() + ' ' + typeof(v) + ' ' + (+v) + ' '"
         " + (new Date(v).getTime() == d.getTime()) + ' ' + (String(v) == String(d)) + ' ' + (v instanceof Date) + ' '"
         " + (d instanceof Date) + ' ' + (new Uint8Array(2) instanceof Uint8Array));"
         " QuorelTesto.Scrivi(+new Date(1899, 11, 29, 6).getVarDate()); }",
         "date date date 45306.4375 true true false true true|-1.25|"},
        {"typeof of anything else",
         "function Main() { var o = {a: [1, function () {}]}, n = 1; QuorelTesto.Scrivi(typeof nessuno + "
         "typeof(nessuno)"
         " + typeof o.a[1] + typeof o['a'] + typeof (n + 1) + typeof n++ + typeof typeof n + typeof new Date()"
         " + typeof QuorelTesto.Libro + \"typeof\".length); }",
         "undefinedundefinedfunctionobjectnumbernumberstringobjectfunction6|"},
        {"toUTCString",
         "function Main() { var d = new Date(Date.UTC(2024, 0, 5, 7, 8, 9)); QuorelTesto.Scrivi(d.toUTCString());"
         " QuorelTesto.Scrivi(d.toGMTString()); QuorelTesto.Scrivi(new Date(NaN).toUTCString()); }",
         "Fri, 5 Jan 2024 07:08:09 UTC|Fri, 5 Jan 2024 07:08:09 UTC|NaN|"},
    });
}

// After @cc_on the conditional comments are code; before it they are comments. The lines keep
// their numbers.
TEST(JScriptClassico, ConditionalCompilation)
{
    Verifica({
        {"the JScript branch",
         "/*@cc_on @*/\nfunction Main() {\n /*@if (@_jscript) QuorelTesto.Scrivi('JScript ' + @_jscript_version);\n"
         " @else @*/ QuorelTesto.Scrivi('altro');\n /*@end @*/\n}",
         "JScript 5.8|"},
        {"before @cc_on",
         "function Main() { /*@if (@_jscript) QuorelTesto.Scrivi('no'); @end @*/ QuorelTesto.Scrivi('comment'); }",
         "comment|"},
        {"@set, @elif and an undefined variable",
         "/*@cc_on\n@set @n = 1 + 1\n@if (@n == 1) QuorelTesto.Scrivi('uno');\n@elif (@n == 2) "
         "QuorelTesto.Scrivi('due');\n"
         "@else QuorelTesto.Scrivi('altro');\n@end @*/\nfunction Main() { QuorelTesto.Scrivi(typeof @_mac + ' ' + "
         "@_win32"
         " + ' /*@if*/'); }",
         "due|number true /*@if*/|"},
        {"nested, in code",
         "@cc_on\nfunction Main() {\n@if (@_win16)\n @if (@_jscript) QuorelTesto.Scrivi('no'); @end\n"
         "@else\n @if (!@_win16) QuorelTesto.Scrivi('si'); @end\n@end\n}",
         "si|"},
    });
    auto motore = CreaMotoreScript(TipoScript::JScript, {});
    ASSERT_FALSE(
        motore->AggiungiCodice("/*@cc_on\n@if (@_jscript)\n@*/\nfunction Main() {\n  nessuno();\n}\n/*@end @*/"));
    const auto errore = motore->Esegui("Main");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->riga, 5);
}

TEST(JScriptClassico, CompileErrorsCarryLineColumnAndText)
{
    auto motore = CreaMotoreScript(TipoScript::JScript, {});
    // The parse stops at ';' after '2 +' on the second line; the error carries that line's whole
    // text, without its newline, along with the classic number and description.
    const auto errore = motore->AggiungiCodice("var a = 1;\nvar b = (2 + ;\n");
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->riga, 2);
    EXPECT_EQ(errore->colonna, 13);
    EXPECT_EQ(errore->testo.toStdString(), "var b = (2 + ;");
    EXPECT_EQ(errore->numero, -2146827286);
    EXPECT_EQ(errore->descrizione.toStdString(), "Syntax error");
}

}  // namespace
