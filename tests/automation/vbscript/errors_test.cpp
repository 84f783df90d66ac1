// Compile and run-time errors: VBScript's numbers, texts and positions; On Error and Err.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

namespace {

TEST(VbsErrors, CompileErrorsHavePositionAndText)
{
    vbstest::expectErrors({
        {"x = (1 + 2", 1006, 1, 10},
        {"x = 1 +", 1023, 1, 7},
        {"x = \"abc", 1033, 1, 4},
        {"y = 1\nx = 3 # 4", 1032, 2, 6},
        {"If x Then\n y = 1\n", 1014, 3, 0},
        {"For i = 1 To 2\nLoop", 1020, 2, 0},
        {"Do\nNext", 1019, 2, 0},
        {"Exit Do", 1039, 1, 0},
        {"Sub S()\nExit Function\nEnd Sub", 1039, 2, 0},
        {"Sub S(a, b)\nEnd Sub\nS(1, 2)", 1044, 3, 0},
        {"x = 1 2", 1025, 1, 6},
        {"Dim a(n)", 1026, 1, 6},
        {"Dim If", 1010, 1, 4},
        {"x = 12abc", 1031, 1, 4},
        {"Select Case 1\nCase 1\nEnd If", 1022, 3, 4},
        {"While True\nLoop", 1018, 2, 0},
        {"Function F()\nEnd Sub", 1015, 2, 4},
        {"x = 1\nOption Explicit", 1042, 2, 0},
        {"For Each x Of y\nNext", 1046, 1, 11},
        {"Set x 5", 1011, 1, 6},
        {"Sub S(a, a)\nEnd Sub", 1041, 1, 9},
    });
    // Compile errors of any number give the same compilation-error source text.
    for (const char* source : {"x = (1", "Do\nNext", "x = 1 2"}) {
        const auto o = vbstest::runScript(source);
        ASSERT_TRUE(o.error.has_value());
        EXPECT_EQ(vbstest::utf8(o.error->source), "Microsoft VBScript compilation error") << source;
    }
    const auto o = vbstest::runScript("a = 1\n  b = (2\nc = 3");
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(vbstest::utf8(o.error->text), "  b = (2");
    EXPECT_EQ(vbstest::utf8(o.error->description), "Expected ')'");
    EXPECT_EQ(o.out, "") << "a compile error runs nothing";
}

TEST(VbsErrors, RuntimeErrorsHaveNumberTextAndStatementPosition)
{
    vbstest::expectErrors({
        {"x = 1\n  y = 1 / 0", 11, 2, 2},
        {"Dim a(2)\na(3) = 1", 9, 2, 0},
        {"Option Explicit\nDim x\ny = 1", 500, 3, 0},
        {"x = \"a\" * 2", 13, 1, 0},
        {"Undefined 1, 2", 13, 1, 0},
        {"x = Nothing\n", 91, 1, 0},
        {"Set x = 5", 424, 1, 0},
        {"x = 5\nx.Foo", 424, 2, 0},
        {"Dim a(2)\nReDim a(3)", 10, 2, 0},
        {"Dim a(4)\nReDim a(\"abc\")", 10, 2, 0},
        {"Dim a(4)\nReDim Preserve a(5)", 10, 2, 0},
        {"x = Array(1)\nReDim x(\"abc\")", 13, 2, 0},
        {"Dim a(4)\nReDim Preserve a(\"abc\")", 13, 2, 0},
        {"x = CInt(40000)", 6, 1, 0},
        {"x = Mid(\"abc\", 0)", 5, 1, 0},
        {"Sub S(a)\nEnd Sub\nS", 450, 3, 0},
        {"x = Len()", 450, 1, 0},
        {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add 1, 1\nd.Add 1, 2", 457, 3, 0},
        {"Set d = CreateObject(\"Scripting.Dictionary\")\nd.Nope", 438, 2, 0},
        {"Set o = CreateObject(\"No.Such\")", 429, 1, 0},
        {"Err.Raise 1000, \"Mine\", \"custom\"", 1000, 1, 0},
        {"x = CStr(Null)", 94, 1, 0},
        {"For Each x In 5\nNext", 451, 1, 0},
        {"Sub A()\n x = 1\n  y = 1 / 0\nEnd Sub\nA", 11, 3, 2},
        {"Set c = New Nope", 506, 1, 0},
        {"Sub Main()\n UndefinedThing\nEnd Sub\nMain", 13, 2, 1},
        {"Option Explicit\nSub Main()\n UndefinedThing\nEnd Sub\nMain", 500, 3, 1},
    });
    // A name alone that is nothing the script can call is named in the error.
    const struct {
        const char* source;
        const char* description;
    } named[] = {
        {"Sub Main()\n UndefinedThing\nEnd Sub\nMain", "Type mismatch: 'UndefinedThing'"},
        {"Option Explicit\nUndefinedThing", "Variable is undefined: 'UndefinedThing'"},
    };
    for (const auto& r : named) {
        const auto e = vbstest::runScript(r.source).error;
        ASSERT_TRUE(e.has_value()) << r.source;
        EXPECT_EQ(vbstest::utf8(e->description), r.description) << r.source;
    }
    // A built-in error takes the runtime-error source and the language's own text. A raise with
    // its own source and text keeps both. Err.Raise 9 without a text gets the built-in text for 9.
    auto o = vbstest::runScript("x = 1 / 0");
    EXPECT_EQ(vbstest::utf8(o.error->description), "Division by zero");
    EXPECT_EQ(vbstest::utf8(o.error->source), "Microsoft VBScript runtime error");
    o = vbstest::runScript("Err.Raise 1000, \"Mine\", \"custom\"");
    EXPECT_EQ(vbstest::utf8(o.error->description), "custom");
    EXPECT_EQ(vbstest::utf8(o.error->source), "Mine");
    o = vbstest::runScript("Err.Raise 9");
    EXPECT_EQ(vbstest::utf8(o.error->description), "Subscript out of range");
}

// A constant keeps its value: assigning to it stops the script; as an argument it goes by value.
TEST(VbsErrors, AssigningToAConstantIsIllegal)
{
    // In the second row, column 19 is where the second BOOKS starts after the colon. The Execute
    // rows report positions within the executed text, so the same 19 appears although the string
    // starts further along the line. A constant made by Execute inside a Sub still guards its name
    // on the Sub's later lines.
    vbstest::expectErrors({
        {"Const BOOKS = 66\nBOOKS = 67", 501, 2, 0},
        {"Const BOOKS = 66 : BOOKS = 67", 501, 1, 19},
        {"Const BOOKS = 66\nSub S()\n BOOKS = 67\nEnd Sub\nS", 501, 3, 1},
        {"Sub S()\n Const BOOKS = 66\n BOOKS = 67\nEnd Sub\nS", 501, 3, 1},
        {"Execute \"Const BOOKS = 66 : BOOKS = 67\"", 501, 1, 19},
        {"Sub S()\n Execute \"Const BOOKS = 66\"\n BOOKS = 67\nEnd Sub\nS", 501, 3, 1},
        {"Const T = \"a\"\nT = T & \"b\"", 501, 2, 0},
        {"Const O = 1\nSet O = Nothing", 501, 2, 0},
    });
    // The description names the constant as the script spells it.
    const auto o = vbstest::runScript("Const BOOKS = 66\nBOOKS = 67");
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(vbstest::utf8(o.error->description), "Illegal assignment: 'BOOKS'");
    // Each row is a name, a script and its expected output. In the output a Print's values are
    // joined with nothing between them, and each Print ends with "|". In the second row the Sub's
    // Dim Y shadows the constant, so X = 4 and the global Y = 2 print as "42".
    vbstest::expectOutput({
        {"a constant as a ByRef argument", "Const C = 1\nSub S(x)\n x = 2\nEnd Sub\nS C\nOut.Print C", "1|"},
        {"a local of the same name", "X = 1\nConst Y = 2\nSub S()\n Dim Y\n Y = 3\nEnd Sub\nS\nX = 4\nOut.Print X, Y",
         "42|"},
        {"a constant of each call", "Sub S(v)\n Const K = 5\n Out.Print K + v\nEnd Sub\nS 1\nS 2", "6|7|"},
    });
}

// Err.Raise raises the number the language makes of what it is given, and raised again keeps the
// source and text given before.
TEST(VbsErrors, RaiseMapsNumbersAndKeepsTexts)
{
    struct Row {
        const char* source;
        int number;
        const char* description;
    };
    // 0, 65536 (&h10000&) and 70000 all become 5. 65535 is raised as given, with its own text, so
    // it is the highest number here that passes through unchanged. &h8007000E& becomes 7.
    const Row rows[] = {
        {"Err.Raise 0", 5, "Invalid procedure call or argument"},
        {"Err.Raise &h10000&", 5, "Invalid procedure call or argument"},
        {"Err.Raise 70000", 5, "Invalid procedure call or argument"},
        {"Err.Raise &h8007000E&", 7, "Out of memory"},
        {"Err.Raise 65535, \"Mine\", \"top\"", 65535, "top"},
    };
    for (const Row& r : rows) {
        const auto e = vbstest::runScript(r.source).error;
        ASSERT_TRUE(e.has_value()) << r.source;
        EXPECT_EQ(e->number, r.number) << r.source;
        EXPECT_EQ(vbstest::utf8(e->description), r.description) << r.source;
    }
    // Raising the same number again with no source or text keeps the earlier ones, even a
    // description set by hand. Raising a different number replaces them with that number's
    // built-in source and text.
    vbstest::expectOutput({
        {"raised again with the same number",
         "On Error Resume Next\nErr.Raise 1000, \"Mine\", \"First text\"\nErr.Raise 1000\n"
         "Out.Print Err.Number, Err.Source, Err.Description",
         "1000MineFirst text|"},
        {"raised with another number",
         "On Error Resume Next\nErr.Raise 1000, \"Mine\", \"First text\"\nErr.Raise 9\n"
         "Out.Print Err.Number, Err.Source, Err.Description",
         "9Microsoft VBScript runtime errorSubscript out of range|"},
        {"a text set before raising",
         "On Error Resume Next\nErr.Raise 1000\nErr.Description = \"Set by hand\"\nErr.Raise 1000\n"
         "Out.Print Err.Description",
         "Set by hand|"},
    });
}

TEST(VbsErrors, OnErrorResumeNext)
{
    // In the loop row, i = 2 divides by zero, yet n = n + 1 still runs on each of the three
    // passes, so n is 3. Err.Number stays 11, because the successful statement for i = 3 does not
    // clear it. In the If row, a failing test still enters the Then block.
    const struct {
        const char* name;
        const char* source;
        const char* expected;
    } rows[] = {
        {"skips the failing statement",
         "On Error Resume Next\nx = 1 / 0\nOut.Print Err.Number, Err.Description\nOut.Print \"after\"",
         "11Division by zero|after|"},
        {"Err.Clear", "On Error Resume Next\nx = 1 / 0\nErr.Clear\nOut.Print Err.Number, Err", "00|"},
        {"GoTo 0 clears and restores failing", "On Error Resume Next\nx = 1 / 0\nOn Error GoTo 0\nOut.Print Err.Number",
         "0|"},
        {"error in a callee resumes in the caller",
         "Sub Bad()\n Out.Print \"a\"\n x = 1 / 0\n Out.Print \"never\"\nEnd Sub\n"
         "On Error Resume Next\nBad\nOut.Print \"b\", Err.Number",
         "a|b11|"},
        {"a procedure's own handler",
         "Sub Safe()\n On Error Resume Next\n x = 1 / 0\n Out.Print \"in\", Err.Number\nEnd Sub\nSafe\nOut.Print "
         "\"out\"",
         "in11|out|"},
        {"failing If test enters the block", "On Error Resume Next\nIf 1 / 0 = 1 Then\n Out.Print \"inside\"\nEnd If",
         "inside|"},
        {"Err.Raise is caught", "On Error Resume Next\nErr.Raise 5\nOut.Print Err.Number, Err.Source",
         "5Microsoft VBScript runtime error|"},
        {"Err properties can be set", "Err.Number = 7\nErr.Description = \"x\"\nOut.Print Err.Number, Err.Description",
         "7x|"},
        {"loop goes on after an error",
         "On Error Resume Next\nFor i = 1 To 3\n x = 1 / (i - 2)\n n = n + 1\nNext\nOut.Print n, Err.Number", "311|"},
    };
    // Every row must finish without a script error, since Resume Next leaves each failure in Err
    // for later lines to read.
    for (const auto& r : rows) {
        const auto o = vbstest::runScript(r.source);
        EXPECT_FALSE(o.error.has_value()) << r.name;
        EXPECT_EQ(o.out, r.expected) << r.name;
    }
}

// Bad input never brings the program down: it ends in an error with a position.
TEST(VbsErrors, DeepNestingRecursionAndHugeStrings)
{
    std::string parens = "x = " + std::string(30000, '(') + "1" + std::string(30000, ')');
    auto o = vbstest::runScript(parens);
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 28);

    std::string chain = "x = 1";
    for (int i = 0; i < 3000; ++i)
        chain += " + 1";
    o = vbstest::runScript(chain);
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 28);

    std::string ifs;
    for (int i = 0; i < 20000; ++i)
        ifs += "If True Then\n";
    o = vbstest::runScript(ifs);
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 28);

    // Endless recursion at run time ends in the same error 28.
    o = vbstest::runScript("Sub R(n)\n R n + 1\nEnd Sub\nR 1");
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 28);
    EXPECT_EQ(vbstest::utf8(o.error->description), "Out of stack space");

    // Under On Error Resume Next the stack error is caught like any other and leaves 28 in Err.
    o = vbstest::runScript(
        "On Error Resume Next\nFunction R(n)\n R = R(n + 1)\nEnd Function\nx = R(1)\nOut.Print Err.Number");
    EXPECT_FALSE(o.error.has_value());
    EXPECT_EQ(o.out, "28|");

    // Doubling a 40,000,000-character string without end, or asking for 2,000,000,000 spaces at
    // once, must stop with 14. An array of 100,001 by 100,001 elements stops with 7.
    o = vbstest::runScript("s = Space(40000000)\nDo\n s = s & s\nLoop");
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 14);

    o = vbstest::runScript("x = Space(2000000000)");
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 14);

    o = vbstest::runScript("ReDim a(100000, 100000)");
    ASSERT_TRUE(o.error.has_value());
    EXPECT_EQ(o.error->number, 7);
}

// Split weighs what its pieces cost before it makes them: a text of many short pieces stops with
// "Out of memory" at the Split, not after the process has grown past the limit.
TEST(VbsErrors, SplitStopsBeforeItOutgrowsTheMemoryLimit)
{
    vbs::Interpreter in;
    // 64 << 20 is 67,108,864 bytes.
    in.setMemoryLimit(size_t(64) << 20);
    auto printer = std::make_shared<vbstest::Printer>();
    in.addObject(u"Out", printer);
    const auto e = in.addCode(u"s = Replace(Space(1000000), \" \", \"ab \")\na = Split(s)\nOut.Print UBound(a)");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->number, 7);
    EXPECT_EQ(vbstest::utf8(e->description), "Out of memory");
    EXPECT_EQ(e->line, 2);
    EXPECT_EQ(printer->text, "");
    // The same interpreter still accepts code after the failure. Here 10,000 pieces plus the empty
    // one after the last space give 10,001 elements, so UBound is 10000.
    ASSERT_FALSE(in.addCode(u"Out.Print UBound(Split(Replace(Space(10000), \" \", \"ab \")))")) << "a Split that fits";
    EXPECT_EQ(printer->text, "10000|");
}

}  // namespace
