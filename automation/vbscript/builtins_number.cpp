// Conversion, mathematical and type functions.
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/datetime.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/runtime.h"

#include <cmath>
#include <cstdio>

namespace vbs {
namespace {

using Args = std::span<Value>;

// Infinite or NaN results become Overflow instead of a Double; Exp and the trigonometric functions
// rely on this.
Value checked(double d)
{
    if (!std::isfinite(d))
        fail(err::Overflow);
    return Value::dbl(d);
}

Value cStr(Runtime&, Args a)
{
    return Value::string(toString(arg(a, 0)));
}

Value cInt(Runtime&, Args a)
{
    return Value::integer(toInteger(arg(a, 0)));
}

Value cLng(Runtime&, Args a)
{
    return Value::longValue(toLong(arg(a, 0)));
}

Value cDbl(Runtime&, Args a)
{
    return Value::dbl(toDouble(arg(a, 0)));
}

Value cSng(Runtime&, Args a)
{
    // Single and Currency are both reached through a double; Value::single and Value::currency
    // receive that double.
    return Value::single(toDouble(arg(a, 0)));
}

Value cCur(Runtime&, Args a)
{
    return Value::currency(toDouble(arg(a, 0)));
}

Value cByte(Runtime&, Args a)
{
    // True is -1, whose low byte is 255.
    if (const Value b = scalar(arg(a, 0)); b.type() == Type::Boolean)
        return Value::byte(b.boolValue() ? 255 : 0);
    // Booleans were handled above, because toLong would give -1 for True and fail the range check
    // below.
    const int32_t v = toLong(arg(a, 0));
    // Both 256 and -1 fail with Overflow.
    if (v < 0 || v > 255)
        fail(err::Overflow);
    return Value::byte(static_cast<uint8_t>(v));
}

Value cBool(Runtime&, Args a)
{
    return Value::boolean(toBool(arg(a, 0)));
}

// Int and Fix keep the subtype of a number (a Boolean or Empty gives an Integer); a string becomes a Double.
template <double (*F)(double)>
Value rounding(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    // These subtypes are already whole numbers, so they come back unchanged.
    if (v.type() == Type::Integer || v.type() == Type::Long || v.type() == Type::Byte)
        return v;
    // A Boolean or Empty becomes an Integer of its intValue.
    if (v.type() == Type::Boolean || v.isEmpty())
        return Value::integer(static_cast<int16_t>(v.intValue()));
    // A Date stays a Date: Int drops the time of day from the serial. For -1.5, floor gives -2 and
    // trunc gives -1, so Int and Fix differ only below zero.
    if (v.type() == Type::Date)
        return Value::date(F(v.doubleValue()));
    if (v.type() == Type::Currency)
        return Value::currency(F(v.doubleValue()));
    if (v.type() == Type::Single)
        return Value::single(F(v.doubleValue()));
    return Value::dbl(F(toDouble(v)));
}

Value abs(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    if (v.isEmpty())
        return Value::integer(0);
    // Abs(True) becomes the absolute value of its intValue, and Value::integral builds the result
    // from it.
    if (v.type() == Type::Integer || v.type() == Type::Long || v.type() == Type::Boolean)
        return Value::integral(std::llabs(v.intValue()));
    // A Byte is never negative, so it is returned as it is.
    if (v.type() == Type::Byte)
        return v;
    if (v.type() == Type::Currency)
        return Value::currency(std::fabs(v.doubleValue()));
    if (v.type() == Type::Single)
        return Value::single(std::fabs(v.doubleValue()));
    return Value::dbl(std::fabs(toDouble(v)));
}

Value sgn(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    const double d = toDouble(v);
    // The result is always an Integer of -1, 0 or 1; NaN fails both comparisons and gives 0.
    return Value::integer(static_cast<int16_t>(d > 0 ? 1 : d < 0 ? -1 : 0));
}

Value sqr(Runtime&, Args a)
{
    const double d = toDouble(arg(a, 0));
    // A negative argument fails with InvalidCall; Log below also refuses zero.
    if (d < 0)
        fail(err::InvalidCall);
    return Value::dbl(std::sqrt(d));
}

Value exp(Runtime&, Args a)
{
    return checked(std::exp(toDouble(arg(a, 0))));
}

Value log(Runtime&, Args a)
{
    const double d = toDouble(arg(a, 0));
    if (d <= 0)
        fail(err::InvalidCall);
    return Value::dbl(std::log(d));
}

template <double (*F)(double)>
Value trig(Runtime&, Args a)
{
    return checked(F(toDouble(arg(a, 0))));
}

Value round(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    // The count of digits defaults to 0; a negative count fails with InvalidCall.
    const int32_t digits = given(a, 1) ? toLong(arg(a, 1)) : 0;
    if (digits < 0)
        fail(err::InvalidCall);
    if (v.isIntegral())
        return v;  // Round(True) is True: an integer keeps its subtype
    const double d = toDouble(v);
    // Past 15 digits the value is not rounded at all, though a String argument still becomes a
    // Double.
    if (digits > 15)
        return v.type() == Type::String ? Value::dbl(d) : v;
    const double scale = std::pow(10.0, digits);
    // Under the default rounding mode nearbyint rounds halves to even: Round(2.5) is 2 and
    // Round(3.5) is 4. This differs from the away-from-zero rounding of the format functions.
    const double r = std::nearbyint(d * scale) / scale;
    if (v.type() == Type::Single)
        return Value::single(r);
    if (v.type() == Type::Currency)
        return Value::currency(r);
    return Value::dbl(r);
}

// Any number, however large, picks a seed.
uint32_t seedOf(double d)
{
    // Taking the value modulo 2^32 keeps the cast in range, and the fraction is truncated:
    // 4294967297 seeds 1 and 7.9 seeds 7.
    return static_cast<uint32_t>(std::fmod(std::fabs(d), 4294967296.0));
}

Value rnd(Runtime& rt, Args a)
{
    // With no argument, Rnd behaves as Rnd(1).
    const double n = given(a, 0) ? toDouble(arg(a, 0)) : 1;
    // A negative argument reseeds from n*1000 before drawing, so the same negative value always
    // yields the same number; Rnd(-1) seeds 1000.
    if (n < 0)
        rt.random().seed(seedOf(n * 1000));
    // Zero draws nothing and returns the previous number again.
    if (n != 0)
        rt.lastRandom() = std::generate_canonical<float, 24>(rt.random());
    return Value::single(rt.lastRandom());
}

Value randomize(Runtime& rt, Args a)
{
    // With no argument, the seed comes from the clock as milliseconds since midnight.
    const double seed = given(a, 0) ? toDouble(arg(a, 0)) : secondsSinceMidnight() * 1000;
    rt.random().seed(seedOf(seed));
    return {};
}

std::u16string radix(const Value& v, const char* format)
{
    const int32_t n = toLong(v);
    const bool narrow = v.type() == Type::Integer || v.type() == Type::Byte || v.type() == Type::Boolean || v.isEmpty();
    // The narrow subtypes are printed as 16 bits: an Integer -1 gives "FFFF" while a Long -1 gives
    // "FFFFFFFF".
    const uint32_t bits = narrow ? static_cast<uint16_t>(n) : static_cast<uint32_t>(n);
    // 24 bytes hold the 11 octal digits of 32 bits with room to spare.
    char buf[24];
    std::snprintf(buf, sizeof buf, format, bits);
    return fromAscii(buf);
}

Value hex(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    return v.isNull() ? Value::null() : Value::string(radix(v, "%X"));
}

Value oct(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    return v.isNull() ? Value::null() : Value::string(radix(v, "%o"));
}

Value isNumeric(Runtime&, Args a)
{
    const std::optional<Value> judged = judgedArg(a, 0);
    // When judgedArg yields nothing, the answer is False.
    if (!judged)
        return Value::boolean(false);
    const Value& v = *judged;
    if (v.isString()) {
        double d;
        return Value::boolean(parseNumber(v.str(), d));
    }
    // Empty counts as numeric and a Date does not, even though a Date passes isNumeric.
    return Value::boolean(v.isEmpty() || (v.isNumeric() && v.type() != Type::Date));
}

Value isEmpty(Runtime&, Args a)
{
    // A missing argument gives False; a given argument is read directly from the span.
    return Value::boolean(given(a, 0) && a[0].isEmpty());
}

Value isNull(Runtime&, Args a)
{
    return Value::boolean(given(a, 0) && a[0].isNull());
}

Value isArray(Runtime&, Args a)
{
    return Value::boolean(given(a, 0) && a[0].isArray());
}

Value isObject(Runtime&, Args a)
{
    return Value::boolean(given(a, 0) && a[0].isObject());
}

Value varType(Runtime&, Args a)
{
    // A missing argument is typed as Empty, so VarType reports the enum value of Type::Empty.
    const Value v = given(a, 0) ? a[0] : Value();
    return Value::integer(static_cast<int16_t>(v.type()));
}

Value typeName(Runtime&, Args a)
{
    const Value v = given(a, 0) ? a[0] : Value();
    switch (v.type()) {
    case Type::Empty:
        return Value::string(u"Empty");
    case Type::Null:
        return Value::string(u"Null");
    case Type::Integer:
        return Value::string(u"Integer");
    case Type::Long:
        return Value::string(u"Long");
    case Type::Single:
        return Value::string(u"Single");
    case Type::Double:
        return Value::string(u"Double");
    case Type::Currency:
        return Value::string(u"Currency");
    case Type::Date:
        return Value::string(u"Date");
    case Type::String:
        return Value::string(u"String");
    case Type::Boolean:
        return Value::string(u"Boolean");
    case Type::Byte:
        return Value::string(u"Byte");
    case Type::Error:
        return Value::string(u"Error");
    case Type::Array:
        // Every array reports "Variant()", whatever its elements are.
        return Value::string(u"Variant()");
    case Type::Object:
        // An object with no pointer is "Nothing"; any other object names itself, and ProcedureRef,
        // for example, says "Object".
        return Value::string(v.obj() ? v.obj()->typeName() : u"Nothing");
    }
    return Value::string(u"Unknown");
}

}  // namespace

void addNumberBuiltins(BuiltinTable& t)
{
    t[u"cstr"] = {cStr, 1, 1};
    t[u"cint"] = {cInt, 1, 1};
    t[u"clng"] = {cLng, 1, 1};
    t[u"cdbl"] = {cDbl, 1, 1};
    t[u"csng"] = {cSng, 1, 1};
    t[u"ccur"] = {cCur, 1, 1};
    t[u"cbyte"] = {cByte, 1, 1};
    t[u"cbool"] = {cBool, 1, 1};
    // Int and Fix share one template and differ only in floor versus trunc.
    t[u"int"] = {rounding<std::floor>, 1, 1};
    t[u"fix"] = {rounding<std::trunc>, 1, 1};
    t[u"abs"] = {abs, 1, 1};
    t[u"sgn"] = {sgn, 1, 1};
    t[u"sqr"] = {sqr, 1, 1};
    t[u"exp"] = {exp, 1, 1};
    t[u"log"] = {log, 1, 1};
    t[u"sin"] = {trig<std::sin>, 1, 1};
    t[u"cos"] = {trig<std::cos>, 1, 1};
    t[u"tan"] = {trig<std::tan>, 1, 1};
    t[u"atn"] = {trig<std::atan>, 1, 1};
    t[u"round"] = {round, 1, 2};
    t[u"rnd"] = {rnd, 0, 1};
    t[u"randomize"] = {randomize, 0, 1};
    t[u"hex"] = {hex, 1, 1};
    t[u"oct"] = {oct, 1, 1};
    t[u"isnumeric"] = {isNumeric, 1, 1};
    t[u"isempty"] = {isEmpty, 1, 1};
    t[u"isnull"] = {isNull, 1, 1};
    t[u"isarray"] = {isArray, 1, 1};
    t[u"isobject"] = {isObject, 1, 1};
    t[u"vartype"] = {varType, 1, 1};
    t[u"typename"] = {typeName, 1, 1};
}

}  // namespace vbs
