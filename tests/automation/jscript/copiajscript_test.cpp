// The program's copy of a script's values: what the engine's own copy gives, without its recursion.
#include "automation/jscript/copiajscript.h"

#include <QJSEngine>
#include <gtest/gtest.h>

namespace {

// Each value is copied by CopiaPerProgramma and must equal QJSValue::toVariant of it, including
// arrays that contain themselves or an object that leads back to them.
TEST(CopiaJScript, GivesWhatTheEnginesCopyGives)
{
    // The cases cover holes, named properties on arrays, an array reached three times, inherited
    // properties, getters, dates, regular expressions, typed arrays, buffers and boxed strings.
    const char* valori[] = {
        "1.5",
        "'testo'",
        "null",
        "undefined",
        "[1, 'a', [true, [null]], {b: [2, {c: 3}]}]",
        "[1, , 3]",
        "({a: [1, {b: 2}], c: undefined, d: null, e: new Date(0)})",
        "var a = [1]; a.k = 'v'; [a]",
        "var x = [1]; [x, x, {y: x}]",
        "function F() { this.z = {w: 1}; } F.prototype.p = 2; [new F()]",
        "[new Date(86400000), /a+/gi, new Uint8Array([1, 2]), new ArrayBuffer(2), new String('s')]",
        "[{get g() { return [7]; }}]",
        "var a = [1]; a.push(a); a",
        "var o = {x: [1]}; o.x.push(o); o",
    };
    QJSEngine motore;
    for (const char* v : valori) {
        const QJSValue valore = motore.evaluate(QString::fromUtf8(v));
        ASSERT_FALSE(valore.isError()) << v;
        QVariant copia;
        // Made anew in each pass, so every value starts from a default budget.
        BudgetCopia budget;
        EXPECT_EQ(CopiaPerProgramma(valore, copia, budget), EsitoCopia::Fatta) << v;
        EXPECT_EQ(copia, valore.toVariant()) << v;
    }
}

TEST(CopiaJScript, StopsPastItsDepthOrBudget)
{
    struct Caso {
        const char* valore;
        EsitoCopia esito;
    };
    // Each pair of cases sits on either side of a limit. 1000 nested arrays copy, but 1001 give
    // Pila, and so do 1001 nested objects. Doubling [a, a] 18 times copies, while 19 times gives
    // Memoria, since every level doubles what is copied (2^19 leaves). An array whose length is
    // set to 4e9 also gives Memoria.
    const Caso casi[] = {
        {"var a = 1; for (var i = 0; i < 1000; ++i) a = [a]; a", EsitoCopia::Fatta},
        {"var a = 1; for (var i = 0; i < 1001; ++i) a = [a]; a", EsitoCopia::Pila},
        {"var a = 1; for (var i = 0; i < 1001; ++i) a = {a: a}; a", EsitoCopia::Pila},
        {"var a = 1; for (var i = 0; i < 5000; ++i) a = [[a]]; [a[0], a]", EsitoCopia::Pila},
        {"var a = [1]; for (var i = 0; i < 18; ++i) a = [a, a]; a", EsitoCopia::Fatta},
        {"var a = [1]; for (var i = 0; i < 19; ++i) a = [a, a]; a", EsitoCopia::Memoria},
        {"var a = {v: 1}; for (var i = 0; i < 19; ++i) a = {x: a, y: a}; a", EsitoCopia::Memoria},
        {"var a = []; a.length = 4e9; a", EsitoCopia::Memoria},
        // Each of many arrays deep down is looked for among those it lies inside.
        {"var a = []; for (var i = 0; i < 2e4; ++i) a.push([]); for (var i = 0; i < 990; ++i) a = [a]; a",
         EsitoCopia::Memoria},
    };
    QJSEngine motore;
    for (const Caso& caso : casi) {
        QVariant copia;
        BudgetCopia budget;
        EXPECT_EQ(CopiaPerProgramma(motore.evaluate(caso.valore), copia, budget), caso.esito) << caso.valore;
    }
    // A Symbol, which the engine's copy cannot take, is copied as undefined.
    QVariant copia;
    BudgetCopia budget;
    EXPECT_EQ(CopiaPerProgramma(motore.evaluate("[Symbol('s'), {s: Symbol()}]"), copia, budget), EsitoCopia::Fatta);
    // The bare Symbol in the list and the one under "s" both come back as an empty QVariant.
    EXPECT_EQ(copia, QVariant(QVariantList{QVariant(), QVariantMap{{"s", QVariant()}}}));
}

}  // namespace
