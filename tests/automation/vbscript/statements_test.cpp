// Each statement of the language, run as a script that prints what it saw.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

namespace {

// Each row names a feature, gives a script and the exact text its Out.Print calls must produce.
// For example, "For with Step" expects 10,7,4,1,-2 because the counter ends one step past 1 once
// the loop exits. In "For body changes counter", i goes 1→2, then Next makes it 3→4, and so on up
// to 10, printing 246810. In "For counter turned Double", i becomes 1.5, steps to 2.5, becomes 3,
// then steps to 4 and stops.
TEST(VbsStatements, Table)
{
    // In "ReDim Preserve in a growth loop", b copies a when i = 4 and keeps UBound 4 while a grows
    // to 9 and then shrinks to 2. That prints 2, 4, b(4) = 4 and "0,1,2". Regrowing a to 4 leaves
    // a(4) Empty. In "parentheses pass by value", Inc (x) gets a copy, while Call Inc(x) changes
    // x, so x ends at 2. In "index expression replaces the array", a is "text" after Swap runs
    // inside the index.
    vbstest::expectOutput({
        {"case-insensitive names and keywords", "DIM Abc\nabc = 5\nIF ABC = 5 THEN out.PRINT aBc", "5|"},
        {"comments", "' a comment\nx = 1 ' trailing\nRem whole line\nx = x + 1 : REM after colon\nOut.Print x", "2|"},
        {"continuation", "x = 1 + _\n    2\nOut.Print _\n  x", "3|"},
        {"a parenthesised first argument with a member",
         "Class C\n Function F(x)\n  F = x * 2\n End Function\nEnd Class\nOut.Print (New C).F(1)\n"
         "Out.Print (Array(5, 6))(1), \"x\"\nOut.Print (1) + 2",
         "2|6x|3|"},
        {"colon separates", "a = 1: b = 2: Out.Print a + b", "3|"},
        {"strings with quotes", "Out.Print \"say \"\"hi\"\"\"", "say \"hi\"|"},
        {"constants", "Out.Print Len(vbCrLf), vbTab = Chr(9), vbYesNo, vbNo", "2True47|"},
        {"Const", "Const A = 2, B = \"x\"\nOut.Print A * 3, B", "6x|"},
        {"Dim fixed array", "Dim a(2)\na(0) = 1: a(2) = 3\nOut.Print UBound(a), a(0) + a(2), IsEmpty(a(1))", "24True|"},
        {"two dimensions", "Dim m(1, 2)\nm(1, 2) = 7\nOut.Print UBound(m, 1), UBound(m, 2), m(1, 2)", "127|"},
        {"ReDim and Preserve",
         "Dim a()\nReDim a(1)\na(0) = \"x\": a(1) = \"y\"\nReDim Preserve a(3)\na(3) = \"z\"\n"
         "Out.Print UBound(a), a(0) & a(1) & a(3)\nReDim a(1)\nOut.Print IsEmpty(a(0))",
         "3xyz|True|"},
        {"ReDim Preserve keeps rows",
         "ReDim m(1, 1)\nm(1, 0) = 5\nReDim Preserve m(1, 3)\nOut.Print m(1, 0), UBound(m, 2)", "53|"},
        {"ReDim Preserve in a growth loop",
         "a = Array()\nFor i = 0 To 9\n ReDim Preserve a(i)\n a(i) = i\n If i = 4 Then b = a\nNext\n"
         "ReDim Preserve a(2)\nOut.Print UBound(a), UBound(b), b(4), Join(a, \",\")\n"
         "ReDim Preserve a(4)\nOut.Print IsEmpty(a(4)), a(2)",
         "2440,1,2|True2|"},
        {"arrays copy on assignment", "a = Array(1, 2)\nb = a\nb(0) = 9\nOut.Print a(0), b(0)", "19|"},
        {"block If",
         "x = 2\nIf x = 1 Then\n Out.Print \"one\"\nElseIf x = 2 Then\n Out.Print \"two\"\nElse\n Out.Print "
         "\"other\"\nEnd If",
         "two|"},
        {"one-line If",
         "x = 1\nIf x = 1 Then Out.Print \"a\" : Out.Print \"b\" Else Out.Print \"c\"\nIf x = 2 Then Out.Print \"d\" "
         "Else Out.Print \"e\"",
         "a|b|e|"},
        {"Null test takes Else", "If Null Then\nOut.Print 1\nElse\nOut.Print 2\nEnd If", "2|"},
        {"For with Step", "For i = 10 To 1 Step -3: s = s & i & \",\": Next\nOut.Print s, i", "10,7,4,1,-2|"},
        {"For with Double step", "For x = 0 To 1 Step 0.25: n = n + 1: Next\nOut.Print n", "5|"},
        {"For body changes counter", "For i = 1 To 10\n i = i + 1\n s = s & i\nNext\nOut.Print s", "246810|"},
        {"For counter turned Double by the body", "For i = 1 To 3\n i = i + 0.5\n s = s & i & \" \"\nNext\nOut.Print s",
         "1.5 3 |"},
        {"index expression replaces the array",
         "Function Swap()\n a = \"text\"\n Swap = 0\nEnd Function\na = Array(1, 2)\na(Swap()) = 5\nOut.Print a",
         "text|"},
        {"For counter subtype",
         "For i = 1 To 2: Next\nFor j = 1 To 100000 Step 99999: Next\nOut.Print TypeName(i), TypeName(j)",
         "IntegerLong|"},
        {"For not entered", "For i = 5 To 1: Out.Print \"no\": Next\nOut.Print i", "5|"},
        {"Exit For", "For i = 1 To 10\n If i = 3 Then Exit For\nNext\nOut.Print i", "3|"},
        {"For Each over array", "For Each w In Split(\"a b c\")\n s = w & s\nNext\nOut.Print s", "cba|"},
        {"Next naming its counter in a Sub",
         "Sub Main\n Dim i, w, s\n For i = 1 To 3\n  For Each w In Array(\"a\", \"b\")\n   s = s & i & w\n"
         "  Next w\n Next i\n Out.Print s\nEnd Sub\nMain",
         "1a1b2a2b3a3b|"},
        {"Do While", "Do While i < 3\n i = i + 1\nLoop\nOut.Print i", "3|"},
        {"Do Until", "Do Until i >= 4\n i = i + 2\nLoop\nOut.Print i", "4|"},
        {"Do Loop While runs once", "Do\n i = i + 1\nLoop While False\nOut.Print i", "1|"},
        {"Do Loop Until", "Do\n i = i + 1\nLoop Until i = 5\nOut.Print i", "5|"},
        {"Exit Do from nested For", "Do\n For i = 1 To 5\n  If i = 2 Then Exit Do\n Next\nLoop\nOut.Print i", "2|"},
        {"While Wend", "While n < 5\n n = n + 2\nWend\nOut.Print n", "6|"},
        {"Select Case",
         "For Each v In Array(1, 3, \"x\", 9)\nSelect Case v\nCase 1: s = s & \"one \"\n"
         "Case 2, 3: s = s & \"two-three \"\nCase \"x\"\n s = s & \"ex \"\nCase Else\n s = s & \"else\"\nEnd "
         "Select\nNext\nOut.Print s",
         "one two-three ex else|"},
        {"Select Case True", "Select Case True\nCase 1 > 2: Out.Print \"a\"\nCase 3 > 2: Out.Print \"b\"\nEnd Select",
         "b|"},
        {"Private Const and Public at top level", "Private Const X = -1\nPublic Y\nY = X * 2\nOut.Print Y", "-2|"},
        {"Sub and Function",
         "Function Twice(n)\n Twice = n * 2\nEnd Function\nSub Show(x)\n Out.Print x\nEnd Sub\nShow Twice(4)\nCall "
         "Show(Twice(5))",
         "8|10|"},
        {"recursion",
         "Function Fact(n)\n If n <= 1 Then\n  Fact = 1\n Else\n  Fact = n * Fact(n - 1)\n End If\nEnd "
         "Function\nOut.Print Fact(10)",
         "3628800|"},
        {"ByRef is the default", "Sub Inc(n)\n n = n + 1\nEnd Sub\nx = 1\nInc x\nOut.Print x", "2|"},
        {"ByVal copies", "Sub Inc(ByVal n)\n n = n + 1\nEnd Sub\nx = 1\nInc x\nOut.Print x", "1|"},
        {"parentheses pass by value", "Sub Inc(n)\n n = n + 1\nEnd Sub\nx = 1\nInc (x)\nCall Inc(x)\nOut.Print x",
         "2|"},
        {"ByRef array element", "Sub Inc(n)\n n = n + 1\nEnd Sub\nDim a(1)\na(1) = 5\nInc a(1)\nOut.Print a(1)", "6|"},
        {"ByRef array", "Sub Fill(a)\n ReDim a(2)\n a(2) = \"z\"\nEnd Sub\nFill arr\nOut.Print UBound(arr), arr(2)",
         "2z|"},
        {"call without parentheses, expression first", "Sub Show(a, b)\n Out.Print a, b\nEnd Sub\nShow (1) + 2, 3",
         "33|"},
        {"Exit Sub and Exit Function",
         "Function F()\n F = 1\n Exit Function\n F = 2\nEnd Function\nSub S()\n Out.Print \"in\"\n Exit Sub\n "
         "Out.Print \"no\"\nEnd Sub\nS\nOut.Print F",
         "in|1|"},
        {"locals are local", "x = 1\nSub S()\n Dim x\n x = 5\nEnd Sub\nS\nOut.Print x", "1|"},
        {"globals reached from Subs", "Dim g\nSub S()\n g = g + 1\nEnd Sub\nS: S\nOut.Print g", "2|"},
        {"undeclared in a Sub is local", "Sub S()\n y = 5\nEnd Sub\nS\nOut.Print IsEmpty(y)", "True|"},
        {"procedures defined after use", "Out.Print Later(2)\nFunction Later(n)\n Later = n + 1\nEnd Function", "3|"},
        {"With",
         "Set d = CreateObject(\"Scripting.Dictionary\")\nWith d\n .Add \"a\", 1\n .Item(\"b\") = 2\n Out.Print "
         ".Count, .Item(\"a\")\nEnd With",
         "21|"},
        {"Set and Nothing",
         "Set d = CreateObject(\"Scripting.Dictionary\")\nSet e = d\ne.Add 1, 2\nOut.Print d.Count, d Is e, d Is "
         "Nothing\nSet d = Nothing\nOut.Print d Is Nothing",
         "1TrueFalse|True|"},
        {"Erase", "Dim a(2)\na(1) = 4\nErase a\nOut.Print IsEmpty(a(1)), UBound(a)", "True2|"},
        {"ReDim declares",
         "Option Explicit\nReDim a(2)\nSub S()\n ReDim b(1)\n b(1) = 4\n a(2) = b(1)\nEnd Sub\nS\nOut.Print a(2)",
         "4|"},
        {"Option Explicit with Dim", "Option Explicit\nDim x\nx = 3\nOut.Print x", "3|"},
        {"function name read in its body", "Function F()\n F = 2\n F = F * 3\nEnd Function\nOut.Print F()", "6|"},
        {"zero-argument Function without parentheses", "Function Five\n Five = 5\nEnd Function\nOut.Print Five + 1",
         "6|"},
        {"string built in place", "s = \"a\"\nt = s\nFor i = 1 To 3: s = s & i & \"-\": Next\nOut.Print s, t",
         "a1-2-3-a|"},
        {"append reads the old value",
         "Function Touch()\n s = \"zz\"\n Touch = \"!\"\nEnd Function\ns = \"a\"\ns = s & Touch()\nOut.Print s", "a!|"},
        {"Class with properties",
         "Class Counter\n Private n\n Public Name\n Private Sub Class_Initialize\n  n = 10\n End Sub\n"
         " Public Property Get Value\n  Value = n\n End Property\n Public Property Let Value(v)\n  n = v\n End "
         "Property\n"
         " Public Function Bump(by)\n  n = n + by\n  Bump = n\n End Function\nEnd Class\n"
         "Set c = New Counter\nc.Name = \"k\"\nc.Value = 3\nOut.Print c.Bump(2), c.Value, c.Name, TypeName(c)",
         "55kCounter|"},
        {"default property of a Class",
         "Class P\n Private v\n Public Default Property Get Value\n  Value = v\n End Property\n"
         " Public Property Let Value(x)\n  v = x\n End Property\nEnd Class\n"
         "Set p = New P\np.Value = 4\nOut.Print p + 1",
         "5|"},
        {"Execute and Eval",
         "Execute \"x = 4\"\nOut.Print Eval(\"x * 2\")\nExecuteGlobal \"Function G(): G = 7: End Function\"\nOut.Print "
         "G()",
         "8|7|"},
        {"Execute sees locals", "Sub S()\n Dim v\n v = 2\n Execute \"v = v + 1\"\n Out.Print v\nEnd Sub\nS", "3|"},
    });
}

}  // namespace
