/*
 * Builds and converts script values. The factory functions set the subtype and payload, keeping an
 * integral number in both int_ and dbl_; strings, objects and arrays share one pointer. The
 * coercions turn any value into a C++ type, reaching objects through their default member via
 * scalar and strings through parseNumber and parseBoolean. Where a value cannot be converted, they
 * fail with VBScript's errors. detached and Array::offset give arrays their copy and index rules,
 * and foldName and sameName match names without regard to case.
 */
#include "automation/vbscript/value.h"

#include "automation/vbscript/datetime.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/release.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vbs {

Value Value::null()
{
    Value v;
    v.type_ = Type::Null;
    return v;
}

Value Value::boolean(bool b)
{
    Value v;
    v.type_ = Type::Boolean;
    // True is stored as -1, so its number is -1 wherever it is read as one.
    v.int_ = b ? -1 : 0;
    // The double is kept in step, so doubleValue works for integral subtypes too.
    v.dbl_ = v.int_;
    return v;
}

Value Value::integer(int16_t i)
{
    Value v;
    v.type_ = Type::Integer;
    v.int_ = i;
    v.dbl_ = i;
    return v;
}

Value Value::longValue(int32_t i)
{
    Value v;
    v.type_ = Type::Long;
    v.int_ = i;
    v.dbl_ = i;
    return v;
}

Value Value::byte(uint8_t b)
{
    Value v;
    v.type_ = Type::Byte;
    v.int_ = b;
    v.dbl_ = b;
    return v;
}

Value Value::dbl(double d)
{
    Value v;
    v.type_ = Type::Double;
    v.dbl_ = d;
    return v;
}

Value Value::single(double d)
{
    // Infinities and NaN pass through; a finite magnitude beyond the largest float fails with
    // error 6.
    if (std::isfinite(d) && std::fabs(d) > 3.402823466e38)
        fail(err::Overflow);
    Value v;
    v.type_ = Type::Single;
    v.dbl_ = static_cast<float>(d);
    return v;
}

Value Value::currency(double d)
{
    // The negated test also rejects NaN, which compares false with everything.
    if (!(std::fabs(d) <= 922337203685477.5807))
        fail(err::Overflow);
    Value v;
    v.type_ = Type::Currency;
    // Rounding at the fourth decimal goes half to even: an amount whose scaled form is exactly 2.5
    // keeps 2 ten-thousandths.
    v.dbl_ = roundHalfEven(d * 10000) / 10000;
    return v;
}

Value Value::date(double d)
{
    Value v;
    v.type_ = Type::Date;
    v.dbl_ = d;
    return v;
}

Value Value::string(std::u16string s)
{
    // A string longer than kMaxStringLength units is refused before it is made.
    checkStringLength(s.size());
    Value v;
    v.type_ = Type::String;
    v.ptr_ = std::make_shared<std::u16string>(std::move(s));
    return v;
}

Value Value::object(std::shared_ptr<Object> o)
{
    Value v;
    v.type_ = Type::Object;
    v.ptr_ = std::move(o);
    return v;
}

Value Value::array(std::shared_ptr<Array> a)
{
    Value v;
    v.type_ = Type::Array;
    v.ptr_ = std::move(a);
    return v;
}

Value Value::missing()
{
    Value v;
    // The Error subtype with no payload marks an argument the script left out.
    v.type_ = Type::Error;
    return v;
}

Value Value::number(double d)
{
    // Whole numbers below 2^31 in magnitude become Integer or Long: 40000.0 gives a Long, 1.5 a
    // Double, and -2147483648.0 a Double because its magnitude is not below 2^31.
    if (d == std::floor(d) && std::abs(d) < 2147483648.0)
        return integral(static_cast<int64_t>(d));
    return dbl(d);
}

Value Value::integral(int64_t i)
{
    // For example, 32767 gives an Integer, 32768 a Long, and 2^31 a Double.
    if (i >= -32768 && i <= 32767)
        return integer(static_cast<int16_t>(i));
    if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max())
        return longValue(static_cast<int32_t>(i));
    return dbl(static_cast<double>(i));
}

bool Value::isNumeric() const
{
    switch (type_) {
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
    case Type::Currency:
    case Type::Date:
    case Type::Boolean:
    case Type::Byte:
        return true;
    default:
        return false;
    }
}

bool Value::isIntegral() const
{
    return type_ == Type::Integer || type_ == Type::Long || type_ == Type::Boolean || type_ == Type::Byte;
}

const std::u16string& Value::str() const
{
    // The value must be a String; the type is not checked here.
    return *static_cast<const std::u16string*>(ptr_.get());
}

std::u16string& Value::mutableStr()
{
    // Copy on write: a string shared with other values is copied first, so appending changes only
    // this value.
    if (ptr_.use_count() > 1)
        ptr_ = std::make_shared<std::u16string>(str());
    return *static_cast<std::u16string*>(ptr_.get());
}

std::shared_ptr<Object> Value::obj() const
{
    return std::static_pointer_cast<Object>(ptr_);
}

Array& Value::arr() const
{
    return *static_cast<Array*>(ptr_.get());
}

std::shared_ptr<Array> Value::arrPtr() const
{
    return std::static_pointer_cast<Array>(ptr_);
}

Value Value::detached() const
{
    // Strings and objects stay shared; only arrays get value semantics.
    if (type_ != Type::Array)
        return *this;
    // Level by level, so that arrays nested to any depth copy without deep recursion.
    auto copy = std::make_shared<Array>(arr());
    // Copying an Array copies its Values, so nested arrays are still shared until each one is
    // replaced by its own copy and queued to have its elements checked in turn.
    std::vector<Array*> toCopy{copy.get()};
    while (!toCopy.empty()) {
        Array* a = toCopy.back();
        toCopy.pop_back();
        for (Value& element : a->data) {
            if (!element.isArray())
                continue;
            auto inner = std::make_shared<Array>(element.arr());
            toCopy.push_back(inner.get());
            element = array(std::move(inner));
        }
    }
    return array(std::move(copy));
}

Array::~Array()
{
    releaseValues(data);
}

size_t Array::offset(std::span<const int32_t> index) const
{
    // A subscript count that differs from the number of dimensions is error 9, like an index out
    // of range.
    if (index.size() != upper.size())
        fail(err::SubscriptOutOfRange);
    size_t at = 0;
    for (size_t d = 0; d < index.size(); ++d) {
        if (index[d] < 0 || index[d] > upper[d])
            fail(err::SubscriptOutOfRange);
        // Row-major order: with upper bounds {2, 3}, the index {1, 2} gives 1 × 4 + 2 = 6.
        at = at * (static_cast<size_t>(upper[d]) + 1) + static_cast<size_t>(index[d]);
    }
    return at;
}

Object::~Object() = default;

std::vector<Value> Object::elements()
{
    // The default for objects that are no collection, error 451.
    fail(err::NotACollection);
}

void checkStringLength(size_t length)
{
    if (length > kMaxStringLength)
        fail(err::OutOfStringSpace);
}

double roundHalfEven(double v)
{
    const double r = std::nearbyint(v);  // the default rounding mode rounds half to even
    return r;
}

Value scalar(const Value& v)
{
    // Non-objects pass unchanged; Nothing fails, and a default member that returns an object is a
    // type mismatch.
    if (!v.isObject())
        return v;
    if (!v.obj())
        fail(err::ObjectNotSet);
    Value result = v.obj()->invoke(u"", Access::Get, {});
    if (result.isObject())
        fail(err::TypeMismatch);
    return result;
}

double toDouble(const Value& v)
{
    switch (v.type()) {
    // Empty reads as zero, Null and arrays fail, strings are parsed, and an object is read through
    // its default member.
    case Type::Empty:
        return 0;
    case Type::Null:
        fail(err::InvalidUseOfNull);
    case Type::String: {
        double d = 0;
        if (!parseNumber(v.str(), d))
            fail(err::TypeMismatch);
        return d;
    }
    case Type::Object:
        return toDouble(scalar(v));
    case Type::Array:
        fail(err::TypeMismatch);
    default:
        return v.doubleValue();
    }
}

int32_t toLong(const Value& v)
{
    // Integral subtypes skip rounding; the others round half to even, so 2.5 gives 2 and 3.5 gives
    // 4.
    if (v.isIntegral())
        return v.intValue();
    const double r = roundHalfEven(toDouble(v));
    // The negated range test also catches NaN.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        fail(err::Overflow);
    return static_cast<int32_t>(r);
}

int16_t toInteger(const Value& v)
{
    // 32767.5 rounds to 32768, which is out of range and gives error 6.
    const double r = v.isIntegral() ? v.intValue() : roundHalfEven(toDouble(v));
    if (!(r >= -32768.0 && r <= 32767.0))
        fail(err::Overflow);
    return static_cast<int16_t>(r);
}

bool toBool(const Value& v)
{
    switch (v.type()) {
    case Type::Empty:
        return false;
    case Type::Null:
        fail(err::InvalidUseOfNull);
    case Type::String: {
        bool b = false;
        // "True" and "False" are tried before numbers: "0" is false, "-1" true, and any other text
        // is a type mismatch.
        if (parseBoolean(v.str(), b))
            return b;
        double d = 0;
        if (!parseNumber(v.str(), d))
            fail(err::TypeMismatch);
        return d != 0;
    }
    case Type::Object:
        return toBool(scalar(v));
    case Type::Array:
        fail(err::TypeMismatch);
    default:
        // Integral subtypes test int_; the others test the double.
        return v.isIntegral() ? v.intValue() != 0 : v.doubleValue() != 0;
    }
}

bool parseBoolean(std::u16string_view text, bool& out)
{
    // The match ignores the case of ASCII and Latin-1 letters.
    if (sameName(text, u"true") || sameName(text, u"#true#")) {
        out = true;
        return true;
    }
    if (sameName(text, u"false") || sameName(text, u"#false#")) {
        out = false;
        return true;
    }
    return false;
}

std::u16string fromAscii(std::string_view s)
{
    // Each byte widens to one UTF-16 unit, which is right for ASCII text.
    return std::u16string(s.begin(), s.end());
}

std::u16string formatDouble(double v)
{
    if (std::isnan(v))
        return u"NaN";
    if (std::isinf(v))
        return v > 0 ? u"Infinity" : u"-Infinity";
    if (v == 0)
        return u"0";
    char buf[400];
    const double magnitude = std::fabs(v);
    // 1234.5 has exponent 3 and so gets 11 decimals, "1234.50000000000", which trims to "1234.5";
    // at 1e15 and above, or below 1e-5, %.15G gives the exponent form, such as "1E+15".
    if (magnitude >= 1e-5 && magnitude < 1e15) {
        // Fixed notation with 15 significant digits, trailing zeros dropped.
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, 14 - exponent), v);
        std::string text = buf;
        // Zeros are trimmed only after a decimal point, so "100" keeps its zeros.
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0')
                text.pop_back();
            if (text.back() == '.')
                text.pop_back();
        }
        return fromAscii(text);
    }
    std::snprintf(buf, sizeof buf, "%.15G", v);
    return fromAscii(buf);
}

std::u16string toString(const Value& v)
{
    switch (v.type()) {
    case Type::Empty:
        return {};
    case Type::Null:
        fail(err::InvalidUseOfNull);
    case Type::Boolean:
        return v.boolValue() ? u"True" : u"False";
    case Type::Integer:
    case Type::Long:
    case Type::Byte:
        return fromAscii(std::to_string(v.intValue()));
    case Type::Double:
    case Type::Currency:
        return formatDouble(v.doubleValue());
    case Type::Single: {
        char buf[32];  // a Single shows its seven significant digits
        // A float widened to double shows spurious digits, 0.1f as 0.100000001490116; printing
        // seven digits and reading them back gives "0.1".
        std::snprintf(buf, sizeof buf, "%.7g", v.doubleValue());
        return formatDouble(std::strtod(buf, nullptr));
    }
    case Type::Date:
        return formatDate(v.doubleValue());
    case Type::String:
        return v.str();
    case Type::Object:
        return toString(scalar(v));
    case Type::Array:
    case Type::Error:
        break;
    }
    // Arrays and missing arguments have no text form.
    fail(err::TypeMismatch);
}

std::u16string toStringOrEmpty(const Value& v)
{
    return v.isNull() ? std::u16string() : toString(v);
}

namespace {

bool isBlank(char16_t c)
{
    // U+00A0, the no-break space, counts as a blank too.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0xA0;
}

bool parseRadix(std::u16string_view t, int radix, double& out)
{
    if (t.empty())
        return false;
    uint64_t value = 0;
    for (char16_t c : t) {
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        // A digit beyond the radix, such as 8 in octal, makes the text no number.
        if (digit < 0 || digit >= radix)
            return false;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        // More than 32 bits also makes the text no number.
        if (value > 0xFFFFFFFFull)
            return false;
    }
    // Up to 16 bits reads as an Integer, up to 32 as a Long, both with their sign.
    if (value <= 0xFFFF && (radix == 16 ? t.size() <= 4 : value <= 0xFFFF))
        out = static_cast<int16_t>(value);
    else
        out = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
}

}  // namespace

bool parseNumber(std::u16string_view text, double& out)
{
    // Blanks are trimmed from both ends before anything else is read.
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    std::u16string_view t = text.substr(b, e - b);
    // "&H" and "&O" pick the radix, and "&" followed by anything else reads octal: "&17" gives 15.
    // A lone "&" falls through and fails for lack of digits.
    if (t.size() > 1 && t[0] == u'&') {
        if (t[1] == u'h' || t[1] == u'H')
            return parseRadix(t.substr(2), 16, out);
        if (t[1] == u'o' || t[1] == u'O')
            return parseRadix(t.substr(2), 8, out);
        return parseRadix(t.substr(1), 8, out);
    }
    std::string ascii;
    size_t i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ascii += static_cast<char>(t[i++]);
    // The US English forms: a currency sign before the digits, commas between those of the whole
    // part ("$1,234.50").
    if (i < t.size() && t[i] == u'$')
        ++i;
    auto digit = [&](size_t k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    bool digits = false;
    // A comma counts only between two digits, so "1,234" and even "1,2" read as 1234 and 12, while
    // ",5" and "1,,2" are no numbers.
    while (digit(i) || (digits && digit(i + 1) && t[i] == u',')) {
        if (t[i] != u',')
            ascii += static_cast<char>(t[i]);
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            ascii += static_cast<char>(t[i++]);
            digits = true;
        }
    }
    // At least one digit is needed on either side of the point: ".5" and "5." read, "." alone does
    // not.
    if (!digits)
        return false;
    // D works as an exponent letter like E and is passed to strtod as 'e', so "1D3" gives 1000.
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        ascii += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            ascii += static_cast<char>(t[i++]);
        bool expDigits = false;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            ascii += static_cast<char>(t[i++]);
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    // Anything left over, such as "12abc", makes the whole text no number.
    if (i != t.size())
        return false;
    out = std::strtod(ascii.c_str(), nullptr);
    // A result too large for a double, such as "1e400", counts as no number.
    return std::isfinite(out);
}

std::u16string foldName(std::u16string_view name)
{
    std::u16string out(name);
    for (char16_t& c : out) {
        // Shifts ASCII A–Z and the Latin-1 capitals U+00C0–U+00DE, skipping the multiplication
        // sign U+00D7, down by 32; other letters stay as they are, unlike in foldText.
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            c = static_cast<char16_t>(c + 32);
    }
    return out;
}

bool sameName(std::u16string_view a, std::u16string_view b)
{
    // Texts of different lengths cannot match; the loop then compares folded units without
    // building new strings.
    if (a.size() != b.size())
        return false;
    auto fold = [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? static_cast<char16_t>(c + 32) : c;
    };
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

}  // namespace vbs
