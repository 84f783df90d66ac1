/*
 * Implements the script's binary and unary operators on Value. binaryOp first handles Is, the
 * comparisons and '&', then reduces both operands with scalar and rejects arrays. Logical
 * operators follow their own Null rules, and every other operator returns Null when an operand is
 * Null. Integer arithmetic runs in 64 bits, and fitInteger picks the narrowest subtype, no
 * narrower than the widest operand, that holds the result, falling back to Double. Floating
 * results go through narrowed or checkedDouble, which raise Overflow for infinite values; other
 * errors are raised through fail.
 */
#include "automation/vbscript/operators.h"

#include "automation/vbscript/errors.h"
#include "automation/vbscript/textcase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vbs {
namespace {

// Width of an operand in integer arithmetic: 1 Byte, 2 Integer, 3 Long, 5 Double, 7 Date.
int rank(const Value& v)
{
    switch (v.type()) {
    case Type::Byte:
        return 1;
    // Empty and Boolean take part with Integer width; every subtype not listed takes the floating
    // path.
    case Type::Empty:
    case Type::Integer:
    case Type::Boolean:
        return 2;
    case Type::Long:
        return 3;
    case Type::Date:
        return 7;
    default:
        return 5;
    }
}

// Example: Byte 200 + Byte 100 gives 300 at width 1, which is no Byte, so it becomes Integer 300;
// Integer 32767 + 1 becomes Long 32768.
Value fitInteger(int64_t r, int width)
{
    if (width == 1 && r >= 0 && r <= 255)
        return Value::byte(static_cast<uint8_t>(r));
    if (width <= 2 && r >= -32768 && r <= 32767)
        return Value::integer(static_cast<int16_t>(r));
    if (r >= INT32_MIN && r <= INT32_MAX)
        return Value::longValue(static_cast<int32_t>(r));
    return Value::dbl(static_cast<double>(r));
}

Value checkedDouble(double d)
{
    if (!std::isfinite(d))
        fail(err::Overflow);
    return Value::dbl(d);
}

bool either(const Value& a, const Value& b, Type t)
{
    return a.type() == t || b.type() == t;
}

// A Currency or Single operand keeps the result in its subtype unless a wider one takes part.
Value narrowed(double r, const Value& a, const Value& b)
{
    // Example: Single * Integer stays Single, Single * Long becomes Double, and Currency + Single
    // stays Currency.
    if (either(a, b, Type::Double) || either(a, b, Type::String) || either(a, b, Type::Date))
        return checkedDouble(r);
    if (either(a, b, Type::Currency))
        return Value::currency(r);
    if (either(a, b, Type::Single) && !either(a, b, Type::Long))
        return Value::single(r);
    return checkedDouble(r);
}

Value arithmetic(Op op, const Value& a, const Value& b)
{
    const int width = std::max(rank(a), rank(b));
    if (width <= 3 && a.type() != Type::String && b.type() != Type::String) {
        // The operands are at most Long here, so the 64-bit sum, difference or product cannot
        // overflow before fitInteger checks the range.
        const int64_t x = a.intValue(), y = b.intValue();
        switch (op) {
        case Op::Add:
            return fitInteger(x + y, width);
        case Op::Sub:
            return fitInteger(x - y, width);
        default:
            return fitInteger(x * y, width);
        }
    }
    const double x = toDouble(a), y = toDouble(b);
    double r = op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y;
    // A Date plus or minus a number stays a Date; Date minus Date and any product go to narrowed,
    // which gives a Double because a Date takes part, so #1/2/2024# - #1/1/2024# yields 1.
    if (width == 7 && op != Op::Mul && !(op == Op::Sub && a.type() == Type::Date && b.type() == Type::Date)) {
        if (!std::isfinite(r))
            fail(err::Overflow);
        return Value::date(r);
    }
    return narrowed(r, a, b);
}

Value integerDivision(Op op, const Value& a, const Value& b)
{
    const int64_t x = toLong(a), y = toLong(b);
    if (y == 0)
        fail(err::DivisionByZero);
    // Byte or Integer operands keep their width; anything wider, Double included, yields at most a
    // Long.
    const int width = std::max(rank(a), rank(b)) <= 2 ? std::max(rank(a), rank(b)) : 3;
    // The remainder takes the sign of the dividend, as C++ % does: -7 Mod 3 is -1.
    return fitInteger(op == Op::Mod ? x % y : x / y, width);
}

bool isFalse(const Value& v)
{
    // Null is never false here; any other value is false when it converts to 0.
    return !v.isNull() && toLong(v) == 0;
}

bool bothBoolean(const Value& a, const Value& b)
{
    return a.type() == Type::Boolean && b.type() == Type::Boolean;
}

Value logical(Op op, const Value& a, const Value& b)
{
    // Null And a false value gives False, or Integer 0 when that value is not Boolean; Null Or -1
    // gives that operand itself; False Imp Null and Null Imp True give True; every other case,
    // including Xor, Eqv and Null with Null, gives Null.
    if (a.isNull() || b.isNull()) {
        const Value& other = a.isNull() ? b : a;
        if (op == Op::And && isFalse(other))
            return other.type() == Type::Boolean ? Value::boolean(false) : Value::integer(0);
        if (op == Op::Or && !other.isNull() && toLong(other) == -1)
            return other;
        if (op == Op::Imp && ((b.isNull() && isFalse(a)) || (a.isNull() && !b.isNull() && toLong(b) == -1)))
            return Value::boolean(true);
        return Value::null();
    }
    // Example: True And 5 is not Boolean-only, both ranks are 2, so the result is Integer (-1 & 5)
    // = 5.
    const int32_t x = toLong(a), y = toLong(b);
    int32_t r = 0;
    switch (op) {
    case Op::And:
        r = x & y;
        break;
    case Op::Or:
        r = x | y;
        break;
    case Op::Xor:
        r = x ^ y;
        break;
    case Op::Eqv:
        // True Eqv False: -1 ^ 0 is -1, and its complement 0 gives False.
        r = ~(x ^ y);
        break;
    default:
        r = ~x | y;
        break;
    }
    if (bothBoolean(a, b))
        return Value::boolean(r != 0);
    return std::max(rank(a), rank(b)) <= 2 ? Value::integer(static_cast<int16_t>(r)) : Value::longValue(r);
}

int order(double x, double y)
{
    return x < y ? -1 : x > y ? 1 : 0;
}

// Binary comparison orders by code unit; text comparison orders the foldText forms.
int stringOrder(const std::u16string& x, const std::u16string& y, bool text)
{
    if (!text)
        return x < y ? -1 : x > y ? 1 : 0;
    const std::u16string fx = foldText(x), fy = foldText(y);
    return fx < fy ? -1 : fx > fy ? 1 : 0;
}

}  // namespace

// Returns -1, 0 or 1, or 2 when either side is Null, which binaryOp turns into a Null result.
// Empty counts as 0 against a number and equals only "" against a string.
int compare(const Value& a0, const Value& b0, bool literalSide, bool textCompare)
{
    const Value a = scalar(a0), b = scalar(b0);
    if (a.isNull() || b.isNull())
        return 2;
    if (a.isArray() || b.isArray())
        fail(err::TypeMismatch);
    const bool aStr = a.isString(), bStr = b.isString();
    if (aStr && bStr)
        return stringOrder(a.str(), b.str(), textCompare);
    if (!aStr && !bStr)
        return order(a.isEmpty() ? 0 : toDouble(a), b.isEmpty() ? 0 : toDouble(b));
    const Value& str = aStr ? a : b;
    const Value& other = aStr ? b : a;
    if (other.isEmpty()) {
        const int r = str.str().empty() ? 0 : 1;
        return aStr ? r : -r;
    }
    double n = 0;
    // With literalSide set, a string that parses as a number compares numerically; otherwise any
    // number is less than any string, so 10 < "5" is True.
    if (literalSide && parseNumber(str.str(), n)) {
        const int r = order(n, toDouble(other));
        return aStr ? r : -r;
    }
    return aStr ? 1 : -1;  // a number is less than a string
}

bool sameObject(const Value& a, const Value& b)
{
    if (!a.isObject() || !b.isObject())
        fail(err::ObjectRequired);
    // Two object values are the same object only when their identities match; a non-object on
    // either side raises ObjectRequired.
    return a.identity() == b.identity();
}

bool conditionTrue(const Value& v)
{
    // A Null condition counts as false.
    return !v.isNull() && toBool(v);
}

Value binaryOp(Op op, const Value& a0, const Value& b0, bool literalSide)
{
    switch (op) {
    case Op::Is:
        return Value::boolean(sameObject(a0, b0));
    case Op::Eq:
    case Op::Ne:
    case Op::Lt:
    case Op::Gt:
    case Op::Le:
    case Op::Ge: {
        const int c = compare(a0, b0, literalSide);
        if (c == 2)
            return Value::null();
        switch (op) {
        case Op::Eq:
            return Value::boolean(c == 0);
        case Op::Ne:
            return Value::boolean(c != 0);
        case Op::Lt:
            return Value::boolean(c < 0);
        case Op::Gt:
            return Value::boolean(c > 0);
        case Op::Le:
            return Value::boolean(c <= 0);
        default:
            return Value::boolean(c >= 0);
        }
    }
    case Op::Concat: {
        const Value a = scalar(a0), b = scalar(b0);
        // Only Null & Null is Null; with one Null operand both sides still go through
        // toStringOrEmpty.
        if (a.isNull() && b.isNull())
            return Value::null();
        std::u16string s = toStringOrEmpty(a);
        const std::u16string t = toStringOrEmpty(b);
        // The combined length is checked before appending, so an oversized result fails before the
        // string grows.
        checkStringLength(s.size() + t.size());
        s += t;
        return Value::string(std::move(s));
    }
    default:
        break;
    }
    const Value a = scalar(a0), b = scalar(b0);
    if (a.isArray() || b.isArray())
        fail(err::TypeMismatch);
    switch (op) {
    case Op::And:
    case Op::Or:
    case Op::Xor:
    case Op::Eqv:
    case Op::Imp:
        return logical(op, a, b);
    default:
        break;
    }
    if (a.isNull() || b.isNull())
        return Value::null();
    switch (op) {
    case Op::Add:
        // String + String concatenates and String + Empty keeps the string; a String with a number
        // goes to arithmetic, where rank 5 makes "2" + 3 the Double 5.
        if (a.isString() && (b.isString() || b.isEmpty())) {
            std::u16string s = a.str();
            if (b.isString()) {
                checkStringLength(s.size() + b.str().size());
                s += b.str();
            }
            return Value::string(std::move(s));
        }
        if (b.isString() && a.isEmpty())
            return b;
        return arithmetic(op, a, b);
    case Op::Sub:
    case Op::Mul:
        return arithmetic(op, a, b);
    case Op::Div: {
        const double x = toDouble(a), y = toDouble(b);
        if (y == 0)
            fail(x == 0 ? err::Overflow : err::DivisionByZero);
        return checkedDouble(x / y);
    }
    case Op::IntDiv:
    case Op::Mod:
        return integerDivision(op, a, b);
    case Op::Pow: {
        const double x = toDouble(a), y = toDouble(b);
        // Zero to a negative power, or a NaN result such as a negative base with a fractional
        // exponent, raises InvalidCall; an infinite result raises Overflow.
        if (x == 0 && y < 0)
            fail(err::InvalidCall);
        const double r = std::pow(x, y);
        if (std::isnan(r))
            fail(err::InvalidCall);
        return checkedDouble(r);
    }
    default:
        // Any Op not handled above raises the syntax error.
        fail(err::Syntax);
    }
}

Value unaryOp(Op op, const Value& v0)
{
    const Value v = scalar(v0);
    if (v.isNull())
        return Value::null();
    if (v.isArray())
        fail(err::TypeMismatch);
    if (op == Op::Not) {
        if (v.type() == Type::Boolean)
            return Value::boolean(!v.boolValue());
        // A text that is no number but a Boolean's name is that Boolean: Not "#FALSE#" is True.
        double number = 0;
        bool b = false;
        // A string that parses as a number is complemented as a number, even when it could also
        // read as a Boolean.
        if (v.isString() && !parseNumber(v.str(), number) && parseBoolean(v.str(), b))
            return Value::boolean(!b);
        const int32_t r = ~toLong(v);
        // The complement is done in 32 bits, so Not 0 is Integer -1 and a Long operand gives a
        // Long.
        return rank(v) <= 2 ? Value::integer(static_cast<int16_t>(r)) : Value::longValue(r);
    }
    switch (v.type()) {
    case Type::Empty:
        return Value::integer(0);
    case Type::Boolean:
    case Type::Integer:
    case Type::Byte:
    case Type::Long:
        // Negation runs in 64 bits before fitting, so -(-32768) as an Integer becomes Long 32768,
        // and a Byte widens to Integer width, so -5 stays representable.
        return fitInteger(-static_cast<int64_t>(v.intValue()), v.type() == Type::Long ? 3 : 2);
    case Type::Date:
        return Value::date(-v.doubleValue());
    case Type::Single:
        return Value::single(-v.doubleValue());
    case Type::Currency:
        return Value::currency(-v.doubleValue());
    // Date, Single and Currency keep their subtype; every other subtype, strings included, is
    // negated as a Double.
    default:
        return Value::dbl(-toDouble(v));
    }
}

}  // namespace vbs
