// How many elements code or JSON text keeps waiting at once on the engine's stack.
#include "automation/script/guardiajscript.h"

#include <gtest/gtest.h>

namespace {

TEST(GuardiaJScript, ElementsWaitingAtOnce)
{
    struct Caso {
        const char* testo;
        bool json;
        qsizetype sospesi;
    };
    // Each case gives the text, whether it is read as JSON, and the expected count; strings,
    // comments, regular expressions and template text add nothing, object literals in code give
    // zero, and unmatched closers give zero.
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
        EXPECT_EQ(ElementiSospesiJScript(QString::fromUtf8(caso.testo), caso.json), caso.sospesi) << caso.testo;
}

}  // namespace
