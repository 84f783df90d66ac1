// Scripts as users bring them from the classic script host: the forms that must compile and the
// results they must give.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

namespace {

using vbstest::expectOutput;

// Each case names a form, gives the script, and gives the text it must print.
TEST(VbsClassic, FormsThatCompile)
{
    // &h01or&h02 is read as 1 Or 2, so that line prints 3 and then 15. A trailing & keeps a small
    // hex value Integer but makes &hffff the Long 65535; without it, &hffff is the Integer -1.
    // Procedures are declared wherever they stand, so F inside an If False block can still be
    // called. End Sub, End Function, End Property and End Class may follow a statement on the same
    // line.
    expectOutput({
        {"Option Explicit, blank and comment lines", "Option Explicit\n\n' a comment\nDim x\nx = 1\nOut.Print x", "1|"},
        {"Option Explicit, comment on its line", "Option Explicit ' names declared\r\n\r\nDim y : y = 2\r\nOut.Print y",
         "2|"},
        {"date literals", "Out.Print #1/15/2024#, #2011-01-01#, # 1/1/2011 #, VarType(#1/1/2011#)",
         "1/15/20241/1/20111/1/20117|"},
        {"date literal with time", "Out.Print #1/15/2024 10:30:00 PM#, #14:05#", "1/15/2024 10:30:00 PM2:05:00 PM|"},
        {"hex before a keyword", "Out.Print (&h01or&h02), &h0F\nx = &h10", "315|"},
        {"hex with a & suffix", "Out.Print &hffff&, &hffff, TypeName(&hff&), &o177777&", "65535-1Integer65535|"},
        {"the >< operator", "Out.Print 1 >< 2, 1 >< 1", "TrueFalse|"},
        {"Sub inside an If block", "If True Then\n Sub T()\n  Out.Print \"t\"\n End Sub\nEnd If\nT", "t|"},
        {"Function inside an untaken If",
         "If False Then\nFunction F(n)\n F = n * 2\nEnd Function\nEnd If\nOut.Print F(4)", "8|"},
        {"one-line Sub", "Sub T() x = 1 : Out.Print \"one\" End Sub\nT", "one|"},
        {"one-line Sub with a plain statement", "Sub T() Out.Print 7 End Sub\nT", "7|"},
        {"End Sub after a colon", "Sub T(a)\n Out.Print a : End Sub\nT 3", "3|"},
        {"End Function after a colon", "Function F(): F = 5: End Function\nOut.Print F()", "5|"},
        {"Call on a New object", "Class C\n Sub S()\n  Out.Print \"s\"\n End Sub\nEnd Class\nCall (New C).S()", "s|"},
        {"Call with the name in parentheses", "Sub S(n)\n Out.Print n\nEnd Sub\ncall ((S)) (1)", "1|"},
        {"a Function name in parentheses", "Function F(n)\n F = n + 1\nEnd Function\ny = (F)(2)\nOut.Print y", "3|"},
        {"Me outside a class", "x = TypeName(Me)\nOut.Print x\nSub S()\n Out.Print TypeName(Me), Me Is Me\nEnd Sub\nS",
         "Object|ObjectTrue|"},
        {"Me outside a class is the script",
         "Dim n\nn = 4\nFunction Twice(v)\n Twice = v * 2\nEnd Function\n"
         "Out.Print Me.n, Me.Twice(3)\nMe.n = 5\nOut.Print n",
         "46|5|"},
        {"keywords as member names",
         "Set d = CreateObject(\"Scripting.Dictionary\")\nOn Error Resume Next\n"
         "x = d.rem\nOut.Print Err.Number\nErr.Clear\nd.Loop = 1\nOut.Print Err.Number",
         "438|438|"},
        {"End Class after a field", "Class C\n Public x End Class\nSet c = New C\nc.x = 1\nOut.Print c.x", "1|"},
        {"End Class after a Dim", "Class C\n Dim x End Class\nOut.Print TypeName(New C)", "C|"},
        {"End Function and End Class after a statement",
         "Class C\n Function F(ByVal x)\n  F = x + 1 End Function End Class\n"
         "Set c = New C\nOut.Print c.F(1)",
         "2|"},
        {"End Property and End Class after a statement",
         "Class C\n Public Default Property Get P\n  P = 7 End Property End Class\n"
         "Set c = New C\nOut.Print c",
         "7|"},
        {"End Sub after a statement in a class",
         "Class C\n Sub S\n  Out.Print (\"s\")End Sub\nEnd Class\nSet c = New C\nc.S", "s|"},
    });
}

// Unary minus binds before ^, so -3^2 is (-3)^2 = 9 and -2^3 * 2 is -8 * 2 = -16. A Single plus an
// Integer stays Single, but plus a Double it becomes Double. Currency keeps four decimals, so
// CCur(1.23456) is 1.2346, and Currency plus a Double gives a Double.
TEST(VbsClassic, ResultsAsTheLanguageGivesThem)
{
    // Lengths and starts are checked before Null is: Right(Null, -1) raises error 5 while
    // Right(Null, 1) gives Null. A Null where a number or a search text is needed raises error 94,
    // and LBound with no arguments raises 450.
    vbstest::expectResults({
        {"-3^2", "Double 9"},
        {"2^-1", "Double 0.5"},
        {"-2^3 * 2", "Double -16"},
        {"CBool(\"#TRUE#\")", "Boolean True"},
        {"CBool(\"#false#\")", "Boolean False"},
        {"VarType(CSng(1.5))", "Integer 4"},
        {"CSng(1.1)", "Single 1.1"},
        {"CSng(1.5) + 1", "Single 2.5"},
        {"CSng(1.5) + 1.5", "Double 3"},
        {"TypeName(CSng(0))", "String Single"},
        {"Round(True)", "Boolean True"},
        {"Round(CSng(2.5))", "Single 2"},
        {"CCur(1.23456)", "Currency 1.2346"},
        {"VarType(CCur(1))", "Integer 6"},
        {"CCur(1) * 3 + 1", "Currency 4"},
        {"CCur(1) + 0.5", "Double 1.5"},
        {"CCur(1E+20)", "error 6"},
        {"Int(CCur(-1.5))", "Currency -2"},
        {"Fix(CCur(-1.5))", "Currency -1"},
        {"Abs(CCur(-1.25))", "Currency 1.25"},
        {"Int(CSng(2.5))", "Single 2"},
        {"Abs(CSng(-2.5))", "Single 2.5"},
        {"Int(\"2.5\")", "Double 2"},
        {"Right(Null, -1)", "error 5"},
        {"Right(Null, 1)", "Null"},
        {"Left(Null, Null)", "error 94"},
        {"Mid(Null, 0)", "error 5"},
        {"Mid(Null, 1, -1)", "error 5"},
        {"Mid(Null, 2)", "Null"},
        {"Mid(\"abc\", 1, Null)", "error 94"},
        {"InStrRev(Null, \"a\", 0)", "error 5"},
        {"InStrRev(\"abc\", Null)", "error 94"},
        {"Split(Null)", "error 94"},
        {"Join(Array(1, 2), Null)", "error 94"},
        {"Replace(Null, \"a\", \"b\")", "error 94"},
        {"Replace(\"abc\", Null, \"b\")", "error 94"},
        {"LBound()", "error 450"},
    });
    // For Each over m(1, 2) walks the first index fastest: m(0,0), m(1,0), m(0,1) and on. A loop
    // that runs out leaves its variable Empty, while Exit For keeps the current item. Const holds
    // across its whole scope, even inside an untaken If or after its use. Class_Terminate runs
    // when the last reference goes, and an error inside it ends it without reaching Err.
    expectOutput({
        {"If on #TRUE#", "If \"#TRUE#\" Then Out.Print \"yes\"", "yes|"},
        {"For bounds as strings", "For i = \"1\" To \"2\": n = n + 1: Next\nOut.Print n", "2|"},
        {"For step as a string", "For i = 10 To 1 Step \"-5\": s = s & i & \" \": Next\nOut.Print s", "10 5 |"},
        {"For Each on a 2-D array: first index fastest",
         "Dim m(1, 2)\nFor r = 0 To 1: For c = 0 To 2: m(r, c) = r & c: Next: Next\n"
         "For Each v In m: s = s & v & \" \": Next\nOut.Print s",
         "00 10 01 11 02 12 |"},
        {"For Each leaves its variable Empty", "For Each v In Array(1, 2): Next\nOut.Print IsEmpty(v)", "True|"},
        {"Exit For keeps the variable", "For Each v In Array(1, 2)\n Exit For\nNext\nOut.Print v", "1|"},
        {"Const where it stands", "If False Then Const C = \"s\"\nOut.Print C", "s|"},
        {"Const after use", "Out.Print K + 1\nConst K = 41", "42|"},
        {"Const after use in a Sub", "Sub S()\n Out.Print L\n If False Then Const L = 3\nEnd Sub\nS", "3|"},
        {"IsNumeric of an object with a numeric default",
         "Class N\n Public Default Property Get V\n  V = 3\n End Property\nEnd Class\n"
         "Set o = New N\nOut.Print IsNumeric(o), IsNumeric(CreateObject(\"Scripting.Dictionary\"))",
         "TrueFalse|"},
        {"Class_Terminate on Set Nothing",
         "Class T\n Public Name\n Sub Class_Terminate()\n  Out.Print \"bye \" & Name\n End Sub\nEnd Class\n"
         "Set a = New T\na.Name = \"a\"\nSet b = a\nSet a = Nothing\nOut.Print \"still\"\nSet b = Nothing\nOut.Print "
         "\"gone\"",
         "still|bye a|gone|"},
        {"Class_Terminate of a local",
         "Class T\n Sub Class_Terminate()\n  Out.Print \"end\"\n End Sub\nEnd Class\n"
         "Sub S()\n Dim t\n Set t = New T\n Out.Print \"in\"\nEnd Sub\nS\nOut.Print \"out\"",
         "in|end|out|"},
        {"Class_Terminate sees Me and its error ends it",
         "Class T\n Public N\n Sub Class_Terminate()\n  Out.Print TypeName(Me) & N\n  x = 1 / 0\n"
         "  Out.Print \"not here\"\n End Sub\nEnd Class\nSet t = New T\nt.N = 5\nSet t = Nothing\nOut.Print Err.Number",
         "T5|0|"},
        {"Err.Description of a built-in", "On Error Resume Next\nx = LBound()\nOut.Print Err.Description",
         "Wrong number of arguments or invalid property assignment|"},
    });
}

// Texts of #TRUE# and #FALSE# read as Booleans, as do True and False. Not "1" works on the number
// 1 and gives the Long -2, and a text that is neither raises error 13.
TEST(VbsClassic, BooleanTexts)
{
    vbstest::expectResults({
        {"Not \"#FALSE#\"", "Boolean True"},
        {"Not \"#true#\"", "Boolean False"},
        {"Not \"False\"", "Boolean True"},
        {"Not \"1\"", "Long -2"},
        {"Not \"x\"", "error 13"},
    });
    // Not of the text #FALSE# gives True, which If accepts.
    expectOutput({
        {"If on Not #FALSE#", "If (Not \"#FALSE#\") Then Out.Print \"ok\"", "ok|"},
    });
}

TEST(VbsClassic, ClassTerminateRunsWhenTheScriptEnds)
{
    // When the code ends, globals still hold two T objects, with one plain global beside them.
    // Main opens a dialog, and the host's answer to that dialog interrupts the run.
    const char* source = "Class T\n Public N\n Sub Class_Terminate()\n  Out.Print \"bye \" & N\n End Sub\nEnd Class\n"
                         "Set a = New T\na.N = 1\nSet b = New T\nb.N = 2\nimplicit = 3\n"
                         "Sub Main()\n MsgBox \"stop\"\n Out.Print \"not here\"\nEnd Sub";
    // The first pass resets without running Main; the second resets after Main is stopped inside
    // MsgBox.
    for (const bool stopped : {false, true}) {
        // The handler reaches the interpreter through this pointer, captured by reference, because
        // the interpreter is built from the host only after the handler is set.
        vbs::Interpreter* running = nullptr;
        vbs::Host host;
        host.msgBox = [&](const std::u16string&, int, const std::u16string&) {
            running->interrupt();  // as the user's Stop does while a dialog is open
            return 1;
        };
        vbs::Interpreter in(host);
        running = &in;
        // Out in the script is this printer, whose text collects everything the script prints.
        auto printer = std::make_shared<vbstest::Printer>();
        in.addObject(u"Out", printer);
        // Adding the code must report no failure, and no Print runs while it is added, so the text
        // stays empty.
        ASSERT_FALSE(in.addCode(vbstest::utf16(source)));
        EXPECT_EQ(printer->text, "");
        if (stopped) {
            // run returns a result whose stopped flag marks the interrupt made from the dialog.
            const auto e = in.run(u"Main");
            ASSERT_TRUE(e && e->stopped);
        }
        // After an unstopped run, reset runs Class_Terminate for the objects still held, printing
        // bye 1 then bye 2. After a stopped run it prints nothing.
        in.reset();
        // The streamed flag tells which pass a failure came from.
        EXPECT_EQ(printer->text, stopped ? "" : "bye 1|bye 2|") << stopped;
    }
}

// Which argument's fault is reported first, and which Null gives Null rather than an error.
TEST(VbsClassic, ArgumentChecksOfTheStringFunctions)
{
    // When Null meets another fault, Null wins: Mid("test", 0, Null) raises 94, not 5. Empty
    // counts as 0, so as a start it raises 5. Fractions round first: a compare of -0.3 becomes 0
    // (binary) and 1.4 becomes 1 (text), so FG is found at 6 only in the latter. A start of 2.6
    // becomes 3, past where bc begins, giving 0. Split("12345", 3) gives 12 and 45.
    vbstest::expectResults({
        {"Mid(\"test\", 0, Null)", "error 94"},
        {"Mid(\"test\", -1, Null)", "error 94"},
        {"Mid(\"test\", Null, -1)", "error 94"},
        {"Mid(\"test\", \"a\", Null)", "error 94"},
        {"Mid(\"test\", \"a\", 1)", "error 13"},
        {"Mid(\"test\", \"a\", Empty)", "error 13"},
        {"Mid(\"test\", 0, Empty)", "error 5"},
        {"Mid(\"test\", Empty, 1)", "error 5"},
        {"Mid(Null, -1, -1)", "error 5"},
        {"Mid(Empty, 0, 0)", "error 5"},
        {"Mid(Empty, 5, 2)", "String "},
        {"Mid(1234, 1, 2)", "String 12"},
        {"Join(Null)", "error 94"},
        {"Join(Empty)", "error 13"},
        {"Join(\"test\")", "error 13"},
        {"Join(Array(1, Null))", "error 13"},
        {"Join(Array(Array(1, 2), Array(3, 4)))", "error 13"},
        {"Join(Array(), Null)", "error 94"},
        {"Join(Array(), \"a\", \"b\")", "error 450"},
        {"Join(Array(1, Empty))", "String 1 "},
        {"Join(Array(\"a\", \"b\", \"c\"), Empty)", "String abc"},
        {"InStr(2, \"abcd\", Null, 0)", "Null"},
        {"InStr(2, Null, \"abcd\", 0)", "Null"},
        {"InStr(Null, \"abcd\", \"abcd\", 0)", "error 94"},
        {"InStr(2, \"abcd\", \"abcd\", Null)", "error 94"},
        {"InStr(-20, \"abcd\", \"abcd\", 1)", "error 5"},
        {"InStr(2, \"abcd\", \"abcd\", 10)", "error 5"},
        {"InStr(1, \"abcd\", \"B\", vbDatabaseCompare)", "error 5"},
        {"InStr(4, \"abcdef\", \"\", 0)", "Long 4"},
        {"InStr(20, \"abcdef\", \"\", 0)", "Long 0"},
        {"InStr(4, \"\", \"\", 0)", "Long 0"},
        {"InStr(3, \"abcdefgh\", \"FG\", -0.3)", "Long 0"},
        {"InStr(3, \"abcdefgh\", \"FG\", 1.4)", "Long 6"},
        {"InStr(2.6, \"abcd\", \"bc\")", "Long 0"},
        {"InStr(1, 23456, 45, 0)", "Long 3"},
        {"InStrRev(\"abcd\", Null, 2, 0)", "error 94"},
        {"InStrRev(Null, \"abcd\", 2, 0)", "error 94"},
        {"InStrRev(\"abcd\", \"abcd\", Null, 0)", "error 94"},
        {"InStrRev(\"abcd\", \"abcd\", 2, Null)", "error 94"},
        {"InStrRev(\"abcd\", \"abcd\", -20, 1)", "error 5"},
        {"InStrRev(\"abcd\", \"abcd\", 2, 10)", "error 5"},
        {"InStrRev(\"abcd\", \"bc\", 2.6)", "Long 2"},
        {"InStrRev(\"abcd\", \"\", 3, 1)", "Long 3"},
        {"InStrRev(\"\", \"\", 3, 0)", "Long 0"},
        {"Split(\"abc-def-ghi\", \"-\", -1, 2)", "error 5"},
        {"Split(\"abc-def-ghi\", \"-\", -42, 0)", "error 5"},
        {"Split(Null, \"-\", -1, 0)", "error 94"},
        {"Split(\"abc-def-ghi\", Null, -1, 0)", "error 94"},
        {"Split(\"abc-def-ghi\", \"-\", Null, 0)", "error 94"},
        {"Split(\"abc-def-ghi\", \"-\", -1, Null)", "error 94"},
        {"UBound(Split(\"abcZdefZghi\", \"z\", 3, 0))", "Long 0"},
        {"UBound(Split(\"abcZdefZghi\", \"z\", 3, 1))", "Long 2"},
        {"Split(\"abcZdefZghi\", \"z\", 2, 1)(1)", "String defZghi"},
        {"Split(\"12345\", 3)(1)", "String 45"},
        {"UBound(Split(\"a b\", \" \", 0))", "Long -1"},
    });
    // Each case gives a script, the error number it must stop with, and two more numbers, the
    // first matching the line of the failing Join. A class object with no default raises 438, and
    // a two-dimensional array raises 13.
    vbstest::expectErrors({
        {"Class E\nEnd Class\nx = Join(New E)", 438, 3, 0},
        {"Dim m(2, 2)\nx = Join(m)", 13, 2, 0},
    });
}

// DateAdd keeps the day inside the target month, so a month after 1/31/2024 is 2/29/2024, and a
// year outside the calendar raises error 5. DateDiff counts boundaries crossed, not whole spans:
// 12/31/2023 to 1/1/2024 is 1 year, and 10:59 PM to 1:00 AM crosses 11 PM, midnight and 1 AM, so 3
// hours.
TEST(VbsClassic, Dates)
{
    // "ww" in DateDiff counts week starts passed: Saturday 1/6 to Sunday 1/7 is 1 with Sunday as
    // first day and 0 with Monday. "w" counts whole weeks, so 19 days gives 2. Day 0 is
    // 12/30/1899, which prints as a time alone, and vbShortTime uses a 24-hour clock, 15:04.
    vbstest::expectResults({
        {"CDate(\"1/15/2024\")", "Date 1/15/2024"},
        {"CDate(\"2024-01-15 13:45:10\")", "Date 1/15/2024 1:45:10 PM"},
        {"CDate(\"January 15, 2024\")", "Date 1/15/2024"},
        {"CDate(\"15 Jan 2024\")", "Date 1/15/2024"},
        {"CDate(\"10:30 PM\")", "Date 10:30:00 PM"},
        {"CDate(45306)", "Date 1/15/2024"},
        {"CDate(\"2/30/2024\")", "error 13"},
        {"CDate(\"abc\")", "error 13"},
        {"CDate(Null)", "error 94"},
        {"IsDate(\"1/15/2024\")", "Boolean True"},
        {"IsDate(\"13/13/2024\")", "Boolean False"},
        {"IsDate(#1/1/2000#)", "Boolean True"},
        {"IsDate(\"hello\")", "Boolean False"},
        {"IsDate(5)", "Boolean False"},
        {"Year(\"3/4/2021\")", "Integer 2021"},
        {"DateValue(\"1/15/2024 10:00\")", "Date 1/15/2024"},
        {"TimeValue(\"1/15/2024 10:00\")", "Date 10:00:00 AM"},
        {"DateAdd(\"m\", 1, #1/31/2024#)", "Date 2/29/2024"},
        {"DateAdd(\"yyyy\", -1, #2/29/2024#)", "Date 2/28/2023"},
        {"DateAdd(\"q\", 1, #11/30/2023#)", "Date 2/29/2024"},
        {"DateAdd(\"d\", 10, #12/25/2023#)", "Date 1/4/2024"},
        {"DateAdd(\"ww\", 2, #1/1/2024#)", "Date 1/15/2024"},
        {"DateAdd(\"h\", 25, #1/1/2024 11:00:00 PM#)", "Date 1/3/2024"},
        {"DateAdd(\"n\", -90, #1/1/2024#)", "Date 12/31/2023 10:30:00 PM"},
        {"DateAdd(\"s\", 61, #1/1/2024#)", "Date 1/1/2024 12:01:01 AM"},
        {"DateAdd(\"x\", 1, #1/1/2024#)", "error 5"},
        {"DateAdd(\"yyyy\", 9000, #1/1/2024#)", "error 5"},
        {"DateDiff(\"d\", #1/1/2024#, #3/1/2024#)", "Long 60"},
        {"DateDiff(\"yyyy\", #12/31/2023#, #1/1/2024#)", "Long 1"},
        {"DateDiff(\"m\", #3/15/2024#, #1/10/2024#)", "Long -2"},
        {"DateDiff(\"q\", #1/1/2024#, #12/31/2024#)", "Long 3"},
        {"DateDiff(\"h\", #1/1/2024 10:59:00 PM#, #1/2/2024 1:00:00 AM#)", "Long 3"},
        {"DateDiff(\"n\", #1/1/2024#, #1/1/2024 1:30:00 AM#)", "Long 90"},
        {"DateDiff(\"s\", \"1/1/2024\", \"1/2/2024\")", "Long 86400"},
        {"DateDiff(\"w\", #1/1/2024#, #1/20/2024#)", "Long 2"},
        {"DateDiff(\"ww\", #1/6/2024#, #1/7/2024#)", "Long 1"},
        {"DateDiff(\"ww\", #1/6/2024#, #1/7/2024#, vbMonday)", "Long 0"},
        {"DatePart(\"yyyy\", #7/4/2024#)", "Integer 2024"},
        {"DatePart(\"q\", #7/4/2024#)", "Integer 3"},
        {"DatePart(\"y\", #3/1/2024#)", "Integer 61"},
        {"DatePart(\"w\", #7/4/2024#)", "Integer 5"},
        {"DatePart(\"w\", #7/4/2024#, vbMonday)", "Integer 4"},
        {"DatePart(\"ww\", #1/1/2024#)", "Integer 1"},
        {"DatePart(\"ww\", #1/7/2024#)", "Integer 2"},
        {"DatePart(\"ww\", #1/1/2021#, vbMonday, vbFirstFourDays)", "Integer 53"},
        {"DatePart(\"ww\", #1/4/2021#, vbMonday, vbFirstFourDays)", "Integer 1"},
        {"DatePart(\"ww\", #1/3/2021#, vbSunday, vbFirstFullWeek)", "Integer 1"},
        {"DatePart(\"ww\", #1/2/2021#, vbSunday, vbFirstFullWeek)", "Integer 52"},
        {"DatePart(\"h\", #1/1/2024 3:04:05 PM#) & DatePart(\"n\", #3:04:05 PM#) & DatePart(\"s\", #3:04:05 PM#)",
         "String 1545"},
        {"FormatDateTime(#1/5/2024 3:04:05 PM#)", "String 1/5/2024 3:04:05 PM"},
        {"FormatDateTime(#1/5/2024 3:04:05 PM#, vbLongDate)", "String Friday, January 05, 2024"},
        {"FormatDateTime(#1/5/2024 3:04:05 PM#, vbShortDate)", "String 1/5/2024"},
        {"FormatDateTime(#1/5/2024 3:04:05 PM#, vbLongTime)", "String 3:04:05 PM"},
        {"FormatDateTime(#1/5/2024 3:04:05 PM#, vbShortTime)", "String 15:04"},
        {"FormatDateTime(#1/5/2024#, 7)", "error 5"},
        {"MonthName(2)", "String February"},
        {"MonthName(12, True)", "String Dec"},
        {"MonthName(13)", "error 5"},
        {"WeekdayName(1)", "String Sunday"},
        {"WeekdayName(1, True, vbMonday)", "String Mon"},
        {"WeekdayName(7, False, vbMonday)", "String Sunday"},
        {"WeekdayName(0)", "error 5"},
        {"vbFirstJan1 & vbFirstFourDays & vbFirstFullWeek & vbUseSystem & vbUseSystemDayOfWeek", "String 12300"},
        {"#1/15/2024# + 1", "Date 1/16/2024"},
        {"#1/15/2024# - #1/1/2024#", "Double 14"},
        {"#1/15/2024# > #1/1/2024#", "Boolean True"},
        {"CStr(#12/30/1899#)", "String 12:00:00 AM"},
    });
}

TEST(VbsClassic, IsDateOfObjects)
{
    // An object counts as a date only through a default property that gives one. A dictionary,
    // Nothing, and a class with no default all give False.
    vbstest::expectResults({
        {"IsDate(CreateObject(\"Scripting.Dictionary\"))", "Boolean False"},
        {"IsDate(Nothing)", "Boolean False"},
    });
    expectOutput({
        {"by the default property",
         "Class E\nEnd Class\nClass D\n Public Default Property Get V\n  V = #1/1/2000#\n End Property\nEnd Class\n"
         "Out.Print IsDate(New E), IsDate(New D)",
         "FalseTrue|"},
    });
}

// An unbalanced ( raises 5017. The pattern (a+)+$ on 40 a's followed by b raises 28 rather than
// running on. An item past the last match raises 5, and an unknown member raises 438. A script
// class named RegExp does not replace the built-in one for New.
TEST(VbsClassic, RegExp)
{
    // Pattern, IgnoreCase, Global and Multiline change the next Test, Execute or Replace, and
    // without Global only the first match is taken. In Replace, $1 and $2 stand for the groups, $&
    // for the whole match, and $$ for one $. An empty match counts before each character and at
    // the end, so x* turns ab into -a-b-.
    expectOutput({
        {"Test and settings",
         "Set re = New RegExp\nre.Pattern = \"^h.llo$\"\nOut.Print re.Test(\"hello\"), re.Test(\"HELLO\")\n"
         "re.IgnoreCase = True\nOut.Print re.Test(\"HELLO\"), re.IgnoreCase, re.Global, TypeName(re)",
         "TrueFalse|TrueTrueFalseIRegExp2|"},
        {"Execute one and all",
         "Set re = New RegExp\nre.Pattern = \"(\\w)(\\d+)\"\nSet ms = re.Execute(\"a12 b3 c\")\n"
         "Out.Print ms.Count, ms(0), ms(0).FirstIndex, ms(0).Length\nre.Global = True\n"
         "For Each m In re.Execute(\"a12 b3 c\")\n s = s & m.Value & \"@\" & m.FirstIndex & \"=\" & m.SubMatches(0) & "
         "\"+\" & m.SubMatches(1) & \";\"\nNext\nOut.Print s",
         "1a1203|a12@0=a+12;b3@4=b+3;|"},
        {"SubMatches: Count and a group that took no part",
         "Set re = New RegExp\nre.Pattern = \"(a)|(b)\"\nSet m = re.Execute(\"b\")(0)\n"
         "Out.Print m.SubMatches.Count, IsEmpty(m.SubMatches(0)), m.SubMatches(1)",
         "2Trueb|"},
        {"Replace with groups",
         "Set re = New RegExp\nre.Pattern = \"(\\w+)@(\\w+)\"\nre.Global = True\n"
         "Out.Print re.Replace(\"ann@x bob@y\", \"$2:$1 [$&] $$\")",
         "x:ann [ann@x] $ y:bob [bob@y] $|"},
        {"Replace first only, empty matches",
         "Set re = New RegExp\nre.Pattern = \"o\"\nOut.Print re.Replace(\"foo\", \"0\")\n"
         "re.Pattern = \"x*\"\nre.Global = True\nOut.Print re.Replace(\"ab\", \"-\")",
         "f0o|-a-b-|"},
        {"Multiline",
         "Set re = New RegExp\nre.Pattern = \"^b\"\nOut.Print re.Test(\"a\" & vbLf & \"b\")\nre.Multiline = True\n"
         "Out.Print re.Test(\"a\" & vbLf & \"b\")",
         "False|True|"},
        {"letters beyond ASCII",
         "Set re = New RegExp\nre.Pattern = \"\\u00e8+\"\nre.IgnoreCase = True\nOut.Print "
         "re.Execute(\"caff\u00c8\u00e8!\")(0)",
         "\u00c8\u00e8|"},
        // A surrogate without its pair is matched by nothing, nor taken for a start or an end.
        {"a lone surrogate",
         "Set re = New RegExp\nre.Global = True\nre.Pattern = \".\"\nt = \"a\" & ChrW(&HD800) & \"b\"\n"
         "For Each m In re.Execute(t)\n s = s & m & m.FirstIndex\nNext\nOut.Print s\n"
         "re.Pattern = \"^b|a$\"\nOut.Print re.Test(t)\nre.Pattern = \"x*\"\n"
         "Out.Print Replace(re.Replace(t, \"-\"), ChrW(&HD800), \"?\")",
         "a0b2|False|-a-?-b-|"},
        {"errors",
         "Set re = New RegExp\nOn Error Resume Next\nre.Pattern = \"(\"\nx = re.Test(\"a\")\nOut.Print "
         "Err.Number\nErr.Clear\n"
         "re.Pattern = \"(a+)+$\"\nx = re.Test(String(40, \"a\") & \"b\")\nOut.Print Err.Number\nErr.Clear\n"
         "re.Pattern = \"a\"\nx = re.Execute(\"a\")(1)\nOut.Print Err.Number\nErr.Clear\nx = re.Nope\nOut.Print "
         "Err.Number",
         "5017|28|5|438|"},
        {"a class named RegExp leaves New RegExp built in",
         "Class RegExp\n Public Property Get Global()\n  Global = \"fail\"\n"
         " End Property\nEnd Class\nSet r = New RegExp\nOut.Print r.Global, TypeName(r)",
         "FalseIRegExp2|"},
    });
}

TEST(VbsClassic, FormattingFilterEscapeAndConstants)
{
    // FormatNumber with leading digit False drops the 0 of .50, and with parentheses True shows -3
    // as (3.0). It rounds -0.001 to 0.00 with no sign. Escape keeps letters, digits, + and /,
    // writes è as %E8 and a character above 255 as %u with four hex digits. Unescape leaves %zz,
    // which is not hex, as it stands.
    vbstest::expectResults({
        {"FormatNumber(1234567.891)", "String 1,234,567.89"},
        {"FormatNumber(-1234.5, 0)", "String -1,235"},
        {"FormatNumber(0.5, 2, False)", "String .50"},
        {"FormatNumber(-3, 1, True, True)", "String (3.0)"},
        {"FormatNumber(1234.5, 1, True, False, False)", "String 1234.5"},
        {"FormatNumber(-0.001)", "String 0.00"},
        {"FormatNumber(\"abc\")", "error 13"},
        {"FormatNumber(Null)", "error 94"},
        {"FormatNumber(1, 100)", "error 5"},
        {"FormatCurrency(1234.567)", "String $1,234.57"},
        {"FormatCurrency(-5)", "String ($5.00)"},
        {"FormatCurrency(-5, 2, True, False)", "String -$5.00"},
        {"FormatPercent(0.256)", "String 25.60%"},
        {"FormatPercent(1, 0)", "String 100%"},
        {"Join(Filter(Array(\"apple\", \"Pear\", \"grape\"), \"p\"), \",\")", "String apple,grape"},
        {"Join(Filter(Array(\"apple\", \"Pear\", \"grape\"), \"p\", True, vbTextCompare), \",\")",
         "String apple,Pear,grape"},
        {"Join(Filter(Array(\"apple\", \"Pear\", \"grape\"), \"ap\", False), \",\")", "String Pear"},
        {"UBound(Filter(Array(\"a\"), \"z\"))", "Long -1"},
        {"Filter(\"abc\", \"a\")", "error 13"},
        {"Escape(\"a b+c/\u00e8\u05d0%\")", "String a%20b+c/%E8%u05D0%25"},
        {"Unescape(\"a%20b%u05D0%zz%E8\")", "String a b\u05d0%zz\u00e8"},
        {"Unescape(Escape(\"x<&>\"))", "String x<&>"},
        {"GetLocale()", "Long 1033"},
        {"SetLocale(1040)", "Long 1033"},
        {"VarType(vbRed) & VarType(vbBlack) & VarType(vbWhite)", "String 333"},
        {"vbDecimal & \" \" & vbDatabaseCompare & \" \" & vbMsgBoxHelpButton & \" \" & vbMsgBoxSetForeground",
         "String 14 2 16384 65536"},
        {"vbMsgBoxRight + vbMsgBoxRtlReading", "Long 1572864"},
    });
    // GetRef finds the procedure whatever the case of its name. The reference can be called with
    // arguments, alone, or through Call, and an unknown name raises error 5. SetLocale gives back
    // the locale in force before, 1033.
    expectOutput({
        {"GetRef calls the procedure",
         "Function Twice(n)\n Twice = n * 2\nEnd Function\nSub Hello()\n Out.Print \"hi\"\nEnd Sub\n"
         "Set f = GetRef(\"Twice\")\nOut.Print f(21)\nSet h = GetRef(\"hello\")\nh\nCall h()",
         "42|hi|hi|"},
        {"GetRef of no procedure", "On Error Resume Next\nSet f = GetRef(\"Nope\")\nOut.Print Err.Number", "5|"},
        {"SetLocale keeps the number", "x = SetLocale(1040)\nOut.Print GetLocale(), x", "10401033|"},
    });
}

// Numbers written in the source and the named constants have the subtypes VBScript gives them.
TEST(VbsClassic, SubtypesOfLiteralsAndConstants)
{
    // A hex literal with & is an Integer when its value fits 16 bits and a Long otherwise, with
    // the digits read as a signed 32-bit number. So &hffFFffFF& is -1, an Integer, and &h80040000&
    // is a negative Long, while &hffFF& is 65535, too large for an Integer.
    vbstest::expectResults({
        {"TypeName(&h10&)", "String Integer"},
        {"&h10&", "Integer 16"},
        {"&hffF&", "Integer 4095"},
        {"&hffFF&", "Long 65535"},
        {"&h10000&", "Long 65536"},
        {"&hffFFffFF&", "Integer -1"},
        {"&hffFFffFE&", "Integer -2"},
        {"&h80040000&", "Long -2147221504"},
    });
    // These named constants must come back as Integer, and each is checked alone so a failure
    // names it.
    const char* integers[] = {"vbSunday",
                              "vbSaturday",
                              "vbEmpty",
                              "vbNull",
                              "vbLong",
                              "vbSingle",
                              "vbDouble",
                              "vbCurrency",
                              "vbDate",
                              "vbString",
                              "vbObject",
                              "vbError",
                              "vbBoolean",
                              "vbVariant",
                              "vbDataObject",
                              "vbDecimal",
                              "vbByte",
                              "vbArray",
                              "vbOKOnly",
                              "vbOKCancel",
                              "vbAbortRetryIgnore",
                              "vbYesNoCancel",
                              "vbYesNo",
                              "vbRetryCancel",
                              "vbCritical",
                              "vbQuestion",
                              "vbExclamation",
                              "vbInformation",
                              "vbDefaultButton1",
                              "vbDefaultButton2",
                              "vbDefaultButton3",
                              "vbDefaultButton4",
                              "vbApplicationModal",
                              "vbSystemModal",
                              "vbOK",
                              "vbCancel",
                              "vbAbort",
                              "vbRetry",
                              "vbIgnore",
                              "vbYes",
                              "vbNo",
                              "vbUseSystem",
                              "vbUseSystemDayOfWeek",
                              "vbFirstJan1",
                              "vbFirstFourDays",
                              "vbFirstFullWeek",
                              "vbTrue",
                              "vbFalse",
                              "vbUseDefault",
                              "vbBinaryCompare",
                              "vbTextCompare",
                              "vbDatabaseCompare",
                              "vbGeneralDate",
                              "vbLongDate",
                              "vbShortDate",
                              "vbLongTime",
                              "vbShortTime"};
    // evaluate gives its result in the same subtype-and-value form as the tables above.
    for (const char* name : integers)
        EXPECT_EQ(vbstest::evaluate(std::string("TypeName(") + name + ")"), "String Integer") << name;
    // These constants, the colours among them, must come back as Long whatever their value.
    const char* longs[] = {"vbMsgBoxHelpButton",
                           "vbMsgBoxSetForeground",
                           "vbMsgBoxRight",
                           "vbMsgBoxRtlReading",
                           "vbObjectError",
                           "vbBlack",
                           "vbBlue",
                           "vbCyan",
                           "vbGreen",
                           "vbMagenta",
                           "vbRed",
                           "vbWhite",
                           "vbYellow"};
    for (const char* name : longs)
        EXPECT_EQ(vbstest::evaluate(std::string("TypeName(") + name + ")"), "String Long") << name;
}

}  // namespace
