/*
 * Provides the VBScript built-in function table, the named constants and the argument helpers the
 * built-ins share. The table and the constants are each built once, in a function-local static, on
 * the first lookup. Their keys are lower case and are matched exactly, so callers must pass an
 * already folded name. A failed lookup gives null. Helpers tell an argument left out
 * (Value::isMissing) apart from one given as Empty.
 */
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/errors.h"

namespace vbs {
namespace {

Value constant(double v)
{
    return Value::number(v);
}

std::unordered_map<std::u16string, Value> makeConstants()
{
    std::unordered_map<std::u16string, Value> c;
    // vbCrLf and vbNewLine are both CR followed by LF.
    c[u"vbcrlf"] = Value::string(u"\r\n");
    c[u"vbnewline"] = Value::string(u"\r\n");
    c[u"vbcr"] = Value::string(u"\r");
    c[u"vblf"] = Value::string(u"\n");
    c[u"vbtab"] = Value::string(u"\t");
    c[u"vbnullstring"] = Value::string(u"");
    // A string of one NUL character, unlike vbNullString, which is empty.
    c[u"vbnullchar"] = Value::string(std::u16string(1, u'\0'));
    c[u"vbformfeed"] = Value::string(u"\f");
    c[u"vbverticaltab"] = Value::string(u"\v");
    // These become plain numbers through constant(); the Longs below are typed separately.
    const std::pair<const char16_t*, double> numbers[] = {
        {u"vbokonly", 0},
        {u"vbokcancel", 1},
        {u"vbabortretryignore", 2},
        {u"vbyesnocancel", 3},
        {u"vbyesno", 4},
        {u"vbretrycancel", 5},
        {u"vbcritical", 16},
        {u"vbquestion", 32},
        {u"vbexclamation", 48},
        {u"vbinformation", 64},
        {u"vbdefaultbutton1", 0},
        {u"vbdefaultbutton2", 256},
        {u"vbdefaultbutton3", 512},
        {u"vbdefaultbutton4", 768},
        {u"vbapplicationmodal", 0},
        {u"vbsystemmodal", 4096},
        {u"vbok", 1},
        {u"vbcancel", 2},
        {u"vbabort", 3},
        {u"vbretry", 4},
        {u"vbignore", 5},
        {u"vbyes", 6},
        {u"vbno", 7},
        {u"vbbinarycompare", 0},
        {u"vbtextcompare", 1},
        {u"vbusedefault", -2},
        {u"vbtrue", -1},
        {u"vbfalse", 0},
        {u"vbempty", 0},
        {u"vbnull", 1},
        {u"vbinteger", 2},
        {u"vblong", 3},
        {u"vbsingle", 4},
        {u"vbdouble", 5},
        {u"vbcurrency", 6},
        {u"vbdate", 7},
        {u"vbstring", 8},
        {u"vbobject", 9},
        {u"vberror", 10},
        {u"vbboolean", 11},
        {u"vbvariant", 12},
        {u"vbdataobject", 13},
        {u"vbbyte", 17},
        {u"vbarray", 8192},
        {u"vbsunday", 1},
        {u"vbmonday", 2},
        {u"vbtuesday", 3},
        {u"vbwednesday", 4},
        {u"vbthursday", 5},
        {u"vbfriday", 6},
        {u"vbsaturday", 7},
        {u"vbusesystemdayofweek", 0},
        {u"vbusesystem", 0},
        {u"vbfirstjan1", 1},
        {u"vbfirstfourdays", 2},
        {u"vbfirstfullweek", 3},
        {u"vbgeneraldate", 0},
        {u"vblongdate", 1},
        {u"vbshortdate", 2},
        {u"vblongtime", 3},
        {u"vbshorttime", 4},
        {u"vbobjecterror", -2147221504.0},
        {u"vbdecimal", 14},
        {u"vbdatabasecompare", 2},
    };
    for (const auto& [name, value] : numbers)
        c[name] = constant(value);
    // Colours and the message box's flags beyond its buttons and icons are Longs even where the
    // number would fit an Integer.
    const std::pair<const char16_t*, int32_t> longs[] = {
        {u"vbblack", 0},
        {u"vbred", 255},
        {u"vbgreen", 65280},
        {u"vbyellow", 65535},
        {u"vbblue", 16711680},
        {u"vbmagenta", 16711935},
        {u"vbcyan", 16776960},
        {u"vbwhite", 16777215},
        {u"vbmsgboxhelpbutton", 16384},
        {u"vbmsgboxsetforeground", 65536},
        {u"vbmsgboxright", 524288},
        {u"vbmsgboxrtlreading", 1048576},
    };
    // Value::longValue keeps these as Longs even when the number would fit a smaller type.
    for (const auto& [name, value] : longs)
        c[name] = Value::longValue(value);
    return c;
}

// Each add function fills its own group; the date group assigns with operator[], so a repeated key
// keeps the last value written.
BuiltinTable makeTable()
{
    BuiltinTable t;
    addStringBuiltins(t);
    addNumberBuiltins(t);
    addOtherBuiltins(t);
    addDateBuiltins(t);
    addFormatBuiltins(t);
    return t;
}

}  // namespace

// False both past the end of the list and for an argument left out, so optional trailing arguments
// need no separate check.
bool given(std::span<Value> args, size_t i)
{
    return i < args.size() && !args[i].isMissing();
}

// Returns the argument as passed, without scalar conversion, so an object stays an object.
const Value& argAt(std::span<Value> args, size_t i)
{
    if (i >= args.size() || args[i].isMissing())
        fail(err::WrongArguments);
    return args[i];
}

// A missing argument gives Empty rather than an error; a given one goes through scalar.
Value arg(std::span<Value> args, size_t i)
{
    return given(args, i) ? scalar(args[i]) : Value();
}

// Three outcomes: a missing argument gives Empty, and a given non-object comes back unchanged. An
// object gives its scalar value, or nullopt when scalar throws a ScriptException.
std::optional<Value> judgedArg(std::span<Value> args, size_t i)
{
    if (!given(args, i) || !args[i].isObject())
        return given(args, i) ? args[i] : Value();
    try {
        return scalar(args[i]);
    } catch (const ScriptException&) {
        return std::nullopt;
    }
}

const Builtin* findBuiltin(const std::u16string& key)
{
    // Initialising a function-local static is thread-safe in C++11 and later, and the table is
    // built only on the first call.
    static const BuiltinTable table = makeTable();
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

const Value* findConstant(const std::u16string& key)
{
    static const std::unordered_map<std::u16string, Value> constants = makeConstants();
    auto it = constants.find(key);
    return it == constants.end() ? nullptr : &it->second;
}

}  // namespace vbs
