// The built-in functions, each with its edge cases, as expressions and their results.
#include "tests/automation/vbscript/scriptrun.h"

#include <gtest/gtest.h>

namespace {

// Null passes through most string functions and Empty counts as an empty text. A count or position
// out of range raises error 5: Left("ab", -1) and Mid("abc", 0) fail, while Mid("abc", 5),
// starting past the end, gives an empty string. Asc gives the narrow code and AscW the UTF-16 unit
// as a signed Integer, so &H8000 reads as -32768.
TEST(VbsBuiltins, Strings)
{
    // Each pair holds an expression and the result it must give, written as the subtype name and
    // the value, as Null, or as error with its number. InStr with an empty search text gives the
    // start, 1. Replace with a start of 3 returns only the text from there, so "a-b-c" becomes
    // "b+c". Split with a limit of 2 leaves the rest, "b,c", in the last item.
    vbstest::expectResults({
        {"Len(\"abc\")", "Long 3"},
        {"Len(123)", "Long 3"},
        {"Len(Null)", "Null"},
        {"Len(Empty)", "Long 0"},
        {"Left(\"abcdef\", 2)", "String ab"},
        {"Left(\"ab\", 5)", "String ab"},
        {"Left(\"ab\", -1)", "error 5"},
        {"Right(\"abcdef\", 2)", "String ef"},
        {"Mid(\"abcdef\", 2, 3)", "String bcd"},
        {"Mid(\"abcdef\", 4)", "String def"},
        {"Mid(\"abc\", 5)", "String "},
        {"Mid(\"abc\", 0)", "error 5"},
        {"InStr(\"abcabc\", \"c\")", "Long 3"},
        {"InStr(4, \"abcabc\", \"c\")", "Long 6"},
        {"InStr(\"abc\", \"x\")", "Long 0"},
        {"InStr(\"abc\", \"\")", "Long 1"},
        {"InStr(1, \"ABC\", \"b\", 1)", "Long 2"},
        {"InStr(1, \"ABC\", \"b\", 0)", "Long 0"},
        {"InStr(Null, \"a\")", "Null"},
        {"InStrRev(\"abcabc\", \"b\")", "Long 5"},
        {"InStrRev(\"abcabc\", \"b\", 4)", "Long 2"},
        {"Replace(\"a-b-c\", \"-\", \"+\")", "String a+b+c"},
        {"Replace(\"a-b-c\", \"-\", \"\", 1, 1)", "String ab-c"},
        {"Replace(\"a-b-c\", \"-\", \"+\", 3)", "String b+c"},
        {"Replace(\"aXbx\", \"x\", \"_\", 1, -1, 1)", "String a_b_"},
        {"Replace(\"abc\", \"\", \"z\")", "String abc"},
        {"UBound(Split(\"a,b,,c\", \",\"))", "Long 3"},
        {"UBound(Split(\"\"))", "Long -1"},
        {"Split(\"a b c\")(2)", "String c"},
        {"Split(\"a,b,c\", \",\", 2)(1)", "String b,c"},
        {"Join(Array(1, \"x\", True), \"-\")", "String 1-x-True"},
        {"Join(Array(\"a\", \"b\"))", "String a b"},
        {"UCase(\"àbc é\")", "String ÀBC É"},
        {"LCase(\"ÀBÇ ΑΒΓ\")", "String àbç αβγ"},
        {"UCase(Null)", "Null"},
        {"\"[\" & Trim(\"  a b  \") & \"]\"", "String [a b]"},
        {"\"[\" & LTrim(\"  a \") & \"]\"", "String [a ]"},
        {"\"[\" & RTrim(\" a  \") & \"]\"", "String [ a]"},
        {"\"[\" & Trim(vbTab & \"a\") & \"]\"", "String [\ta]"},
        {"Space(3) & \"|\"", "String    |"},
        {"String(3, \"xy\")", "String xxx"},
        {"String(2, 65)", "String AA"},
        {"StrReverse(\"abc\")", "String cba"},
        {"StrComp(\"a\", \"b\")", "Integer -1"},
        {"StrComp(\"a\", \"A\", 1)", "Integer 0"},
        {"StrComp(\"b\", \"a\")", "Integer 1"},
        {"Asc(\"A\")", "Integer 65"},
        {"Asc(\"€\")", "Integer 128"},
        {"Asc(\"\")", "error 5"},
        {"Asc(ChrW(&H81))", "Integer 129"},
        {"Asc(\"Ω\")", "Integer 63"},
        {"AscW(\"€\")", "Integer 8364"},
        {"AscW(ChrW(&H8000))", "Integer -32768"},
        {"Chr(65)", "String A"},
        {"Chr(150)", "String –"},
        {"AscW(Chr(129))", "Integer 129"},
        {"Chr(256)", "error 5"},
        {"ChrW(937)", "String Ω"},
    });
}

// Case mapping and text comparison know every letter with a case: accented and polytonic Greek,
// final sigma, Latin Extended-B, Cyrillic.
TEST(VbsBuiltins, CaseOfEveryLetter)
{
    // UCase and LCase map each letter alone: LCase of ΛΌΓΟΣ ends in σ, not ς, and ß and ῇ stay as
    // they are. With compare mode 1, letters match across case, so Split on ς in αΣβσγςδ cuts at
    // Σ, σ and ς alike, giving UBound 3. InStrRev with a start of -1 searches from the end and
    // finds ἘΝ at 9.
    vbstest::expectResults({
        {"UCase(\"λόγος\")", "String ΛΌΓΟΣ"},
        {"LCase(\"ΛΌΓΟΣ\")", "String λόγοσ"},
        {"UCase(\"ἐν ἀρχῇ ἦν\")", "String ἘΝ ἈΡΧῇ ἮΝ"},
        {"LCase(\"ἘΝ ᾼ Ὦ\")", "String ἐν ᾳ ὦ"},
        {"UCase(\"ș ț ǆ ƀ ё\")", "String Ș Ț Ǆ Ƀ Ё"},
        {"LCase(\"Ș Ț Ǆ Ƀ Ё\")", "String ș ț ǆ ƀ ё"},
        {"UCase(\"àÿ1-ß\")", "String ÀŸ1-ß"},
        {"InStr(1, \"ὁ ΛΌΓΟΣ\", \"λόγος\", 1)", "Long 3"},
        {"InStr(1, \"ὁ ΛΌΓΟΣ\", \"λόγος\", 0)", "Long 0"},
        {"InStrRev(\"ἐν ἀρχῇ ἘΝ\", \"ἐν\", -1, 1)", "Long 9"},
        {"Replace(\"Șase șase\", \"ș\", \"s\", 1, -1, 1)", "String sase sase"},
        {"StrComp(\"ΛΌΓΟΣ\", \"λόγος\", 1)", "Integer 0"},
        {"StrComp(\"ΛΌΓΟΣ\", \"λόγος\", 0)", "Integer -1"},
        {"StrComp(\"ǅ\", \"ǆ\", 1)", "Integer 0"},
        {"Join(Filter(Array(\"Λόγος\", \"ζωή\", \"ΛΌΓΟΣ\"), \"λόγ\", True, 1), \",\")", "String Λόγος,ΛΌΓΟΣ"},
        {"UBound(Split(\"αΣβσγςδ\", \"ς\", -1, 1))", "Long 3"},
    });
    // In text mode a dictionary finds a key written in the other case, but an accent still counts,
    // so λογος without it is not found. As the expected text shows, printed values are joined with
    // no separator and each Print ends in |.
    vbstest::expectOutput({
        {"text-mode dictionary keys",
         "Set d = CreateObject(\"Scripting.Dictionary\")\nd.CompareMode = 1\nd.Add \"λόγος\", 1\nd.Add \"ș\", 2\n"
         "Out.Print d.Exists(\"ΛΌΓΟΣ\"), d.Exists(\"Ș\"), d.Exists(\"λογος\")",
         "TrueTrueFalse|"},
    });
}

// CInt rounds halves to the even number: 2.5 to 2, 3.5 to 4 and -2.5 to -2. A value past the
// Integer range raises error 6 and an unreadable text raises error 13.
TEST(VbsBuiltins, ConversionAndMath)
{
    // Abs(-32768) does not fit an Integer and comes back as Long 32768. Hex works on the subtype's
    // width, so Hex(-1) is FFFF for an Integer and FFFFFFFF for a Long. Round also rounds halves
    // to even, so 2.5 becomes 2.
    vbstest::expectResults({
        {"CStr(1.5)", "String 1.5"},     {"CStr(True)", "String True"},
        {"CStr(Empty)", "String "},      {"CInt(\"12\")", "Integer 12"},
        {"CInt(2.5)", "Integer 2"},      {"CInt(3.5)", "Integer 4"},
        {"CInt(-2.5)", "Integer -2"},    {"CInt(32768)", "error 6"},
        {"CInt(\"x\")", "error 13"},     {"CLng(\"&HFF\")", "Long 255"},
        {"CLng(2147483648)", "error 6"}, {"CDbl(\" 1.25 \")", "Double 1.25"},
        {"CDbl(\"1e2\")", "Double 100"}, {"CBool(\"true\")", "Boolean True"},
        {"CBool(0)", "Boolean False"},   {"CBool(\"x\")", "error 13"},
        {"CByte(255)", "Byte 255"},      {"CByte(256)", "error 6"},
        {"CByte(True)", "Byte 255"},     {"CByte(False)", "Byte 0"},
        {"Int(-2.5)", "Double -3"},      {"Fix(-2.5)", "Double -2"},
        {"Int(7)", "Integer 7"},         {"Int(\"2.7\")", "Double 2"},
        {"Abs(-3)", "Integer 3"},        {"Abs(-2.5)", "Double 2.5"},
        {"Abs(-32768)", "Long 32768"},   {"Sgn(-0.1)", "Integer -1"},
        {"Sgn(0)", "Integer 0"},         {"Sqr(16)", "Double 4"},
        {"Sqr(-1)", "error 5"},          {"Round(2.5)", "Double 2"},
        {"Round(3.5)", "Double 4"},      {"Round(1.2345, 2)", "Double 1.23"},
        {"Round(7)", "Integer 7"},       {"Hex(255)", "String FF"},
        {"Hex(-1)", "String FFFF"},      {"Hex(CLng(-1))", "String FFFFFFFF"},
        {"Oct(8)", "String 10"},         {"Hex(Null)", "Null"},
        {"Exp(0)", "Double 1"},          {"Log(1)", "Double 0"},
        {"Log(0)", "error 5"},           {"Atn(1) * 4", "Double 3.14159265358979"},
    });
}

// Texts read as numbers in the US English form: thousands separators between the digits of the
// whole part, a currency sign before them.
TEST(VbsBuiltins, NumbersWithThousandsSeparatorsAndCurrencySign)
{
    // A separator is dropped wherever it stands between two digits of the whole part, with no
    // check of group size, so "1,2" reads as 12. A separator at either end, two in a row, or one
    // after the decimal point makes the text no number. A currency sign after the digits does too.
    vbstest::expectResults({
        {"CDbl(\"1,234\")", "Double 1234"},
        {"CLng(\"1,234,567\")", "Long 1234567"},
        {"\"1,234\" + 1", "Double 1235"},
        {"IsNumeric(\"1,234\")", "Boolean True"},
        {"CDbl(\" -1,234.5 \")", "Double -1234.5"},
        {"CDbl(\"$1,234.50\")", "Double 1234.5"},
        {"CCur(\"$5\")", "Currency 5"},
        {"IsNumeric(\"-$5\")", "Boolean True"},
        {"CDbl(\"1,2\")", "Double 12"},
        {"IsNumeric(\",1\")", "Boolean False"},
        {"IsNumeric(\"1,\")", "Boolean False"},
        {"IsNumeric(\"1,,2\")", "Boolean False"},
        {"IsNumeric(\"1.2,3\")", "Boolean False"},
        {"IsNumeric(\"$\")", "Boolean False"},
        {"IsNumeric(\"5$\")", "Boolean False"},
        {"CDbl(\"1,234x\")", "error 13"},
    });
}

// VarType of an array adds the array flag 8192 to the element type 12, giving 8204. A whole number
// that does not fit an Integer, such as 100000, becomes a Long with VarType 3.
TEST(VbsBuiltins, TypesAndArrays)
{
    vbstest::expectResults({
        {"IsNumeric(\"12.5\")", "Boolean True"},
        {"IsNumeric(\"12a\")", "Boolean False"},
        {"IsNumeric(Empty)", "Boolean True"},
        {"IsNumeric(Null)", "Boolean False"},
        {"IsEmpty(Empty)", "Boolean True"},
        {"IsEmpty(\"\")", "Boolean False"},
        {"IsNull(Null)", "Boolean True"},
        {"IsArray(Array())", "Boolean True"},
        {"IsObject(Nothing)", "Boolean True"},
        {"IsObject(1)", "Boolean False"},
        {"VarType(1)", "Integer 2"},
        {"VarType(100000)", "Integer 3"},
        {"VarType(1.5)", "Integer 5"},
        {"VarType(\"a\")", "Integer 8"},
        {"VarType(True)", "Integer 11"},
        {"VarType(Null)", "Integer 1"},
        {"VarType(Array())", "Integer 8204"},
        {"VarType(Now)", "Integer 7"},
        {"TypeName(1)", "String Integer"},
        {"TypeName(\"\")", "String String"},
        {"TypeName(Nothing)", "String Nothing"},
        {"TypeName(Empty)", "String Empty"},
        {"TypeName(Array(1))", "String Variant()"},
        {"TypeName(CreateObject(\"Scripting.Dictionary\"))", "String Dictionary"},
        {"UBound(Array())", "Long -1"},
        {"UBound(Array(1, 2, 3))", "Long 2"},
        {"LBound(Array(1, 2))", "Long 0"},
        {"UBound(Array(1), 2)", "error 9"},
        {"UBound(1)", "error 13"},
        {"Array(1, Array(2, 3))(1)(0)", "Integer 2"},
    });
}

// The engine reports fixed version numbers, and Timer and Rnd give Singles. Filter raises error 5
// for a compare mode of 2 or of -1.
TEST(VbsBuiltins, EngineAndSubtypesOfTimerAndRnd)
{
    vbstest::expectResults({
        {"ScriptEngine", "String VBScript"},
        {"ScriptEngineMajorVersion", "Long 5"},
        {"ScriptEngineMinorVersion()", "Long 8"},
        {"ScriptEngineBuildVersion", "Long 16384"},
        {"TypeName(Timer)", "String Single"},
        {"TypeName(Rnd)", "String Single"},
        {"VarType(Rnd(1))", "Integer 4"},
        {"Filter(Array(\"a\"), \"a\", True, 2)", "error 5"},
        {"Filter(Array(\"a\"), \"a\", True, -1)", "error 5"},
    });
}

// DateSerial carries parts out of range into the next unit. Month 13 of 2024 is January of the
// next year, and day 0 of March is the last day of February, 29 in the leap year 2024. A value
// such as 1E+300, far outside the calendar, raises error 6.
TEST(VbsBuiltins, DatesAndTime)
{
    // Dates print month first with a 12-hour clock. Weekday counts Sunday as 1, so Monday
    // 12/14/2026 gives 2. Subtracting two dates gives a Double count of days, while adding a
    // number keeps a Date.
    vbstest::expectResults({
        {"Year(DateSerial(2024, 2, 29))", "Integer 2024"},
        {"Month(DateSerial(2024, 13, 1))", "Integer 1"},
        {"Day(DateSerial(2024, 3, 0))", "Integer 29"},
        {"CStr(DateSerial(2026, 12, 14))", "String 12/14/2026"},
        {"CStr(DateSerial(2026, 12, 14) + TimeSerial(16, 5, 9))", "String 12/14/2026 4:05:09 PM"},
        {"CStr(TimeSerial(0, 30, 0))", "String 12:30:00 AM"},
        {"Weekday(DateSerial(2026, 12, 14))", "Integer 2"},
        {"Hour(TimeSerial(13, 2, 3)) & Minute(TimeSerial(13, 2, 3)) & Second(TimeSerial(13, 2, 3))", "String 1323"},
        {"DateSerial(2000, 1, 1) - DateSerial(1999, 12, 31)", "Double 1"},
        {"VarType(DateSerial(2000, 1, 1) + 1)", "Integer 7"},
        {"Now >= Date", "Boolean True"},
        {"Timer >= 0 And Timer < 86400", "Boolean True"},
        {"Int(Now) = Date", "Boolean True"},
        {"Year(1E+300)", "error 6"},
        {"Weekday(-1E+300)", "error 6"},
        {"CStr(DateSerial(2000, 1, 1) + 1E+300)", "error 6"},
    });
}

TEST(VbsBuiltins, Dictionary)
{
    // Keys keep the kind they were added with, and For Each walks them in insertion order: b, a,
    // 1. Reading a missing key adds it, so after removing b, adding c and renaming it to z, the
    // count is 4 and x is Empty. CompareMode 1 then lets "k" find "K", and removing an absent key
    // sets error 32811.
    const auto o = vbstest::runScript("Set d = CreateObject(\"Scripting.Dictionary\")\n"
                                      "d.Add \"b\", 2\nd.Add \"a\", 1\nd.Add 1, \"one\"\n"
                                      "Out.Print d.Count, d(\"a\"), d.Exists(\"1\"), d.Exists(1), d.Item(1)\n"
                                      "For Each k In d: s = s & k & \";\": Next\nOut.Print s\n"
                                      "d.Remove \"b\"\nd(\"c\") = 3\nd.Key(\"c\") = \"z\"\n"
                                      "Out.Print Join(d.Keys, \",\"), Join(d.Items, \",\")\n"
                                      "x = d(\"missing\")\nOut.Print d.Count, IsEmpty(x)\n"
                                      "d.RemoveAll\nd.CompareMode = 1\nd.Add \"K\", 1\nOut.Print d.Exists(\"k\")\n"
                                      "On Error Resume Next\nd.Remove \"nope\"\nOut.Print Err.Number\n");
    // The failing Remove is caught by On Error Resume Next, so no error leaves the script.
    EXPECT_FALSE(o.error.has_value());
    // The output reads in order: count 3, d("a") 1, Exists("1") False, Exists(1) True, Item(1)
    // one; then the keys b;a;1; then keys a,1,z with items 1,one,3; then count 4 with x Empty;
    // then True; then 32811.
    EXPECT_EQ(o.out, "31FalseTrueone|b;a;1;|a,1,z1,one,3|4True|True|32811|");
}

TEST(VbsBuiltins, MsgBoxAndInputBoxGoThroughTheHost)
{
    std::vector<std::string> seen;
    // Both dialogs are replaced, and each call is recorded in seen as its arguments joined by /.
    vbs::Host host;
    host.msgBox = [&](const std::u16string& prompt, int buttons, const std::u16string& title) {
        seen.push_back(vbstest::utf8(prompt) + "/" + std::to_string(buttons) + "/" + vbstest::utf8(title));
        // 7 is the value of vbNo, so the script's r = vbNo prints True.
        return 7;
    };
    host.inputBox = [&](const std::u16string& prompt, const std::u16string& title,
                        const std::u16string& initial) -> std::optional<std::u16string> {
        seen.push_back(vbstest::utf8(prompt) + "/" + vbstest::utf8(title) + "/" + vbstest::utf8(initial));
        // An initial text of cancel acts as a dismissed box and returns no value. The script
        // receives that as an empty string, so it prints [].
        if (initial == u"cancel")
            return std::nullopt;
        return u"typed";
    };
    // vbYesNo + vbQuestion is 4 + 32, the 36 the host sees. Where the script leaves out the title,
    // the host receives VBScript, as in the second and fourth records.
    const auto o = vbstest::runScript(
        "r = MsgBox(\"Continue?\", vbYesNo + vbQuestion, \"Quorel\")\nOut.Print r = vbNo\n"
        "MsgBox \"plain\"\n"
        "Out.Print InputBox(\"Name\", \"Title\", \"def\"), \"[\" & InputBox(\"Again\", , \"cancel\") & \"]\"\n",
        host);
    EXPECT_FALSE(o.error.has_value());
    EXPECT_EQ(o.out, "True|typed[]|");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Continue?/36/Quorel", "plain/0/VBScript", "Name/Title/def",
                                        "Again/VBScript/cancel"}));
}

TEST(VbsBuiltins, RandomNumbersRepeatFromASeed)
{
    // Rnd with a negative argument followed by Randomize with the same seed restarts the same
    // sequence, so the second line draws a and b again. Rnd(0) repeats the last number drawn, b.
    const auto o =
        vbstest::runScript("x = Rnd(-1): Randomize 5: a = Rnd: b = Rnd\n"
                           "x = Rnd(-1): Randomize 5: Out.Print a = Rnd, b = Rnd, a >= 0 And a < 1, Rnd(0) = b\n");
    EXPECT_FALSE(o.error.has_value());
    EXPECT_EQ(o.out, "TrueTrueTrueTrue|");
}

}  // namespace
