// How many elements code or JSON text keeps waiting at once on the engine's stack, and the
// guard of what a call spreads onto it.
#include "automation/jscript/guardiajscript.h"
#include "automation/jscript/riscritturajscript.h"

#include <gtest/gtest.h>

namespace {

TEST(GuardiaJScript, ElementsWaitingAtOnce)
{
    struct Caso {
        const char* testo;
        bool json;
        qsizetype sospesi;
    };
    const Caso casi[] = {
        {"[1, 2, 3]", true, 3},
        {"[1, 2, [3, 4], 5]", true, 5},
        {"[1, {\"a\": 1, \"b\": [2, 3]}]", true, 4},
        {"[\"a,b,[c\", 1]", true, 2},
        {"[\"a\\\",b\", 1]", true, 2},
        {"var a = [1, 2]; f(1, [2, 3], 4);", false, 4},
        {"x = {a: 1, b: 2, c: 3};", false, 0},
        {"s = '1,2,3' + \"4,5\"; // [1,2,3]\n/* (1,2) */", false, 0},
        {"r = /[,(]/g.test(s), 4 / 2;", false, 1},
        {"t = `a, (b, ${[1, 2, `${[3, 4]}`]} c`;", false, 5},
        {"f(a, b", false, 2},
        {")] }", false, 0},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(
            MisuraTestoJScript(QString::fromUtf8(caso.testo), caso.json ? TestoJScript::Json : TestoJScript::Codice)
                .sospesi,
            caso.sospesi)
            << caso.testo;
}

}  // namespace

// The spreads of calls go through the environment; rest parameters, the spreads of literals and
// anything in strings, comments and regular expressions stay as written, and so do the lines.
// Where a line end lets a statement end, or a bracket opens a block rather than an object, the
// spreads are read as the engine reads them.
TEST(GuardiaJScript, TheSpreadsOfCallsAreGuarded)
{
    struct Caso {
        const char* codice;
        const char* riscritto;  // "E(" for the environment's call
    };
    const Caso casi[] = {
        {"f(...a)", "f(...E(a))"},
        {"o.m(1, ...a, ...g(b, c), 2)", "o.m(1, ...E(a), ...E(g(b, c)), 2)"},
        {"new F(...a)?.x; super(...b)", "new F(...E(a))?.x; super(...E(b))"},
        {"f(...g(...a))", "f(...E(g(...E(a))))"},
        {"f(...c\n  ? a : b)", "f(...E(c\n  ? a : b))"},
        {"`${f(...a)}`", "`${f(...E(a))}`"},
        {"function f(x, ...r) {} (...r) => r; o = {m(...r) /* c */ {}}", nullptr},
        {"[...a]; ({...o}); f([...a], {...o})", nullptr},
        {"s = 'f(...a)'; // f(...a)\n/* f(...a) */ t = `f(...a)`", nullptr},
        // A line end after a call lets the statement end: the brace opens a block.
        {"var m = Math.max(...a)\n{\n}", "var m = Math.max(...E(a))\n{\n}"},
        {"f(...a)\n{ g(...b) }", "f(...E(a))\n{ g(...E(b)) }"},
        {"function g() { return\n{ f(...a) } }", "function g() { return\n{ f(...E(a)) } }"},
        {"x = y => {}\n{ f(...a) }", "x = y => {}\n{ f(...E(a)) }"},
        {"l: { f(...a) } switch (x) { case 1: { f(...a) } }",
         "l: { f(...E(a)) } switch (x) { case 1: { f(...E(a)) } }"},
        // No line end: a call's arguments go on, however far.
        {"f\n(...a)\n(...b)", "f\n(...E(a))\n(...E(b))"},
        // Objects, classes and what stands in them.
        {"x = {m(...r) {}, get [k]() {}, 'n'(...r) {}, *g(...r) {}, v: f(...a), ...h(...b)}",
         "x = {m(...r) {}, get [k]() {}, 'n'(...r) {}, *g(...r) {}, v: f(...E(a)), ...h(...E(b))}"},
        {"class A extends f(...a) { constructor(...r) { super(...r); } static s(...r) {} }",
         "class A extends f(...E(a)) { constructor(...r) { super(...E(r)); } static s(...r) {} }"},
        {"x = c ? {a: f(...a)} : {m(...r) {}}", "x = c ? {a: f(...E(a))} : {m(...r) {}}"},
        {"async(...a); async (...r) => r; f(x => x, ...a)", "async(...E(a)); async (...r) => r; f(x => x, ...E(a))"},
        // Regular expressions and divisions, with brackets and slashes in them.
        {"if (x) /(/.test(s), f(...a); y = a / b / f(...c)", "if (x) /(/.test(s), f(...E(a)); y = a / b / f(...E(c))"},
        {"f(/* ) */ ...a, 1); f(...a // )\n)", "f(/* ) */ ...E(a), 1); f(...E(a // )\n))"},
        {"`${`${f(...a)}`}`; x = `${'}'}${f(...b)}`", "`${`${f(...E(a))}`}`; x = `${'}'}${f(...E(b))}`"},
    };
    for (const Caso& caso : casi) {
        const QString codice = QString::fromUtf8(caso.codice);
        const QString atteso = caso.riscritto ? QString::fromUtf8(caso.riscritto) : codice;
        EXPECT_EQ(RiscriviEspansioni(codice).replace(QString::fromLatin1(kEspansioneJScript), "E"), atteso)
            << caso.codice;
    }
}

// How deep a text nests: brackets of every kind, a template's substitutions one inside the
// other, the groups of a regular expression's pattern; strings, comments and character classes
// count for nothing.
TEST(GuardiaJScript, HowDeepATextNests)
{
    struct Caso {
        const char* testo;
        TestoJScript tipo;
        qsizetype profondita;
    };
    const Caso casi[] = {
        {"f([{a: (1)}])", TestoJScript::Codice, 4},
        {"s = '(((' + \"[[[\"; // (((\n/* {{{ */", TestoJScript::Codice, 0},
        {"`${a}${b}${c}`", TestoJScript::Codice, 3},
        {"`${`${x}`}` + `${a}`", TestoJScript::Codice, 2},
        {"r = /((a)|[(])/g; x = a / (b)", TestoJScript::Codice, 2},
        {"[[1, {\"a\": [\"]]\"]}]]", TestoJScript::Json, 4},
        {"((a)(?:b(?=c)))\\(\\)[(]", TestoJScript::Modello, 3},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(MisuraTestoJScript(QString::fromUtf8(caso.testo), caso.tipo).profondita, caso.profondita)
            << caso.testo;
    const QString profondo =
        QString("(").repeated(kProfonditaMassima + 1) + QString(")").repeated(kProfonditaMassima + 1);
    EXPECT_FALSE(TestoAmmessoJScript(profondo, TestoJScript::Modello));
    EXPECT_FALSE(TestoAmmessoJScript("x = /" + profondo + "/", TestoJScript::Codice));
    EXPECT_FALSE(
        TestoAmmessoJScript("`" + QString("${1}").repeated(kProfonditaMassima + 1) + "`", TestoJScript::Codice));
    EXPECT_TRUE(TestoAmmessoJScript("'" + profondo + "'", TestoJScript::Codice));
    EXPECT_TRUE(TestoAmmessoJScript(QString("${1}").repeated(kProfonditaMassima + 1), TestoJScript::Json));
}
