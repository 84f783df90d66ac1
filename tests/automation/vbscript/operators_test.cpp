// Operators and coercions: the subtype of each result, precedence, Null and comparisons.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

namespace {

// Each row pairs an expression with the subtype and text its value must have. The expected
// subtypes show results widened only as far as needed: 32767 + 1 leaves Integer for Long 32768,
// and 2147483647 + 1 leaves Long for Double.
TEST(VbsOperators, ResultsAndSubtypes)
{
    vbstest::expectResults({
        {"1 + 2", "Integer 3"},
        {"32767 + 1", "Long 32768"},
        {"100000 + -99999", "Long 1"},
        {"CLng(1) + 1", "Long 2"},
        {"2147483647 + 1", "Double 2147483648"},
        {"-32768 - 1", "Long -32769"},
        {"300 * 300", "Long 90000"},
        {"\"1\" + 1", "Double 2"},
        {"\"a\" + \"b\"", "String ab"},
        {"\"a\" + Empty", "String a"},
        {"Empty + Empty", "Integer 0"},
        {"True + True", "Integer -2"},
        {"10 / 4", "Double 2.5"},
        {"10 / 5", "Double 2"},
        {"7 \\ 2", "Integer 3"},
        {"-7 \\ 2", "Integer -3"},
        {"2.5 \\ 1", "Long 2"},
        {"3.5 \\ 1", "Long 4"},
        {"-7 Mod 3", "Integer -1"},
        {"7.6 Mod 3", "Long 2"},
        {"100000 Mod 7", "Long 5"},
        {"2 ^ 3 ^ 2", "Double 64"},
        {"-2 ^ 2", "Double 4"},
        {"2 ^ -1", "Double 0.5"},
        {"1 + 2 * 3 - 4 / 2", "Double 5"},
        {"(1 + 2) * 3", "Integer 9"},
        {"2 * 3 Mod 4", "Integer 2"},
        {"10 \\ 3 * 2", "Integer 1"},
        {"1 & 2", "String 12"},
        {"1 + 2 & 3", "String 33"},
        {"\"a\" & 1 + 2", "String a3"},
        {"\"x\" & True", "String xTrue"},
        {"\"x\" & 1.5", "String x1.5"},
        {"Null & \"a\"", "String a"},
        {"Null & Null", "Null"},
        {"Null + 1", "Null"},
        {"-Null", "Null"},
        {"Not 0", "Integer -1"},
        {"Not True", "Boolean False"},
        {"Not 5", "Integer -6"},
        {"5 And 3", "Integer 1"},
        {"5 Or 3", "Integer 7"},
        {"5 Xor 3", "Integer 6"},
        {"True And False", "Boolean False"},
        {"True Or 2", "Integer -1"},
        {"100000 And 65535", "Long 34464"},
        {"Null And False", "Boolean False"},
        {"Null And True", "Null"},
        {"Null Or True", "Boolean True"},
        {"True Eqv True", "Boolean True"},
        {"False Imp False", "Boolean True"},
        {"Not 1 = 2", "Boolean True"},
        {"1 = 1 And 2 > 1", "Boolean True"},
        {"1 < 2 = True", "Boolean True"},
        {"&HFF", "Integer 255"},
        {"&HFFFF", "Integer -1"},
        {"&H10000", "Long 65536"},
        {"&HFFFFFFFF", "Long -1"},
        {"&O17", "Integer 15"},
        {"1E3", "Double 1000"},
        {".5 + 0", "Double 0.5"},
        {"0.1 + 0.2", "Double 0.3"},
        {"1 / 3", "Double 0.333333333333333"},
        {"1E15 * 10", "Double 1E+16"},
        {"1 / 100000", "Double 0.00001"},
        {"1 / 1000000", "Double 1E-06"},
        {"123456789 * 1000", "Double 123456789000"},
        {"-(-32768)", "Long 32768"},
        {"-Empty", "Integer 0"},
        {"-\"3\"", "Double -3"},
    });
}

TEST(VbsOperators, Comparisons)
{
    // "B" < "a" being True and "a" = "A" False show that strings compare by character code,
    // case-sensitively. A literal number beside a string literal makes the string compare as a
    // number, so "9" < 10 holds.
    vbstest::expectResults({
        {"\"abc\" < \"abd\"", "Boolean True"},
        {"\"B\" < \"a\"", "Boolean True"},
        {"\"a\" = \"A\"", "Boolean False"},
        {"\"10\" = 10", "Boolean True"},
        {"10 = \"10\"", "Boolean True"},
        {"\"9\" < 10", "Boolean True"},
        {"Empty = 0", "Boolean True"},
        {"Empty = \"\"", "Boolean True"},
        {"Empty < \"a\"", "Boolean True"},
        {"Null = Null", "Null"},
        {"1 <> Null", "Null"},
        {"True = -1", "Boolean True"},
        {"1.0 = 1", "Boolean True"},
        {"2 >= 2", "Boolean True"},
        {"3 <= 2", "Boolean False"},
        {"Nothing Is Nothing", "Boolean True"},
    });
}

// A number held in a variable is less than any string: no conversion as with a literal.
TEST(VbsOperators, VariablesCompareNumberBelowString)
{
    // a < c is True although 10 > 9, because a number held in a variable stays below any string. b
    // < c compares "10" with "9" as text and is True at the first character.
    const auto o = vbstest::runScript("a = 10 : b = \"10\" : c = \"9\"\n"
                                      "Out.Print a = b, a < c, b < c\n");
    // number() gives 0 when the script ended without an error.
    EXPECT_EQ(o.number(), 0);
    // Out.Print joins its arguments with nothing between them and ends each call with one "|".
    EXPECT_EQ(o.out, "FalseTrueTrue|");
}

TEST(VbsOperators, Errors)
{
    vbstest::expectResults({
        {"1 / 0", "error 11"},
        {"0 / 0", "error 6"},
        {"1 \\ 0", "error 11"},
        {"1 Mod 0", "error 11"},
        {"\"a\" + 1", "error 13"},
        {"\"a\" * 2", "error 13"},
        {"1E308 * 10", "error 6"},
        {"0 ^ -1", "error 5"},
        {"(-8) ^ 0.5", "error 5"},
        {"1 Is 1", "error 424"},
        {"3000000000 \\ 1", "error 6"},
    });
}

}  // namespace
