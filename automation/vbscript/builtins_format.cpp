// Numbers formatted for people, Filter, GetRef, Escape and Unescape, and the locale.
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/runtime.h"
#include "automation/vbscript/textcase.h"

#include <cmath>
#include <cstdio>

namespace vbs {
namespace {

using Args = std::span<Value>;

// A tri-state argument: -2 (or left out) takes `fallback`.
bool option(Args a, size_t i, bool fallback)
{
    // A missing argument takes the fallback before anything is converted, so no conversion error
    // can come from an argument that was left out.
    if (!given(a, i))
        return fallback;
    const int32_t v = toLong(arg(a, i));
    // -2 picks the fallback; any other nonzero value, such as -1 or 1, means true, and 0 means
    // false.
    return v == -2 ? fallback : v != 0;
}

// US English: "1,234.57", "(1.00)" or "-1.00", ".50" without the leading digit.
std::u16string formatted(double v, Args a, bool parensByDefault)
{
    // Both a left-out count of digits and -1 mean two decimals, so FormatNumber(x) and
    // FormatNumber(x, -1) give the same text; after that only 0 to 99 is accepted.
    int32_t digits = given(a, 1) ? toLong(arg(a, 1)) : -1;
    if (digits == -1)
        digits = 2;
    if (digits < 0 || digits > 99)
        fail(err::InvalidCall);
    // The three tri-state options sit at argument positions 2, 3 and 4; only the default for
    // parentheses differs between callers.
    const bool leading = option(a, 2, true), parens = option(a, 3, parensByDefault), group = option(a, 4, true);
    // Infinity, NaN and any magnitude of at least 1e300 fail with Overflow before any text is
    // built.
    if (!std::isfinite(v) || std::fabs(v) >= 1e300)
        fail(err::Overflow);
    double magnitude = std::fabs(v);
    // Rounding by scaling is done only up to 15 digits and below 1e15. For example, 0.125 at 2
    // digits scales to 12.5, rounds to 13 and becomes 0.13. Larger cases are left to snprintf's
    // own rounding.
    if (digits <= 15 && magnitude < 1e15) {
        const double scale = std::pow(10.0, digits);
        magnitude = std::round(magnitude * scale) / scale;  // halves away from zero
    }
    // The first snprintf, given a null buffer, only measures the text; the +1 is room for the
    // terminator the second call writes, and pop_back removes that terminator again.
    std::string text(static_cast<size_t>(std::snprintf(nullptr, 0, "%.*f", digits, magnitude)) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", digits, magnitude);
    text.pop_back();
    const size_t point = text.find('.');
    // The fraction keeps its decimal point. It is empty when digits is 0, since no point is
    // printed.
    std::string whole = text.substr(0, point), fraction = point == std::string::npos ? "" : text.substr(point);
    if (group) {
        std::string grouped;
        for (size_t i = 0; i < whole.size(); ++i) {
            // A comma goes before each digit whose count of digits still to come is a multiple of
            // 3. For "1234567": i=1 leaves 6 and i=4 leaves 3, giving "1,234,567".
            if (i > 0 && (whole.size() - i) % 3 == 0)
                grouped += ',';
            grouped += whole[i];
        }
        whole = std::move(grouped);
    }
    // Only a lone "0" is dropped, and only when a fraction follows: 0.5 without a leading digit
    // gives ".50", but with 0 digits it stays "0".
    if (whole == "0" && !leading && !fraction.empty())
        whole.clear();
    std::u16string out = fromAscii(whole + fraction);
    // The sign comes from v but is shown only if the printed text has a nonzero digit. For
    // example, -0.001 at 2 digits prints "0.00" and gets no minus sign or brackets.
    const bool negative = v < 0 && text.find_first_not_of("0.") != std::string::npos;
    if (!negative)
        return out;
    return parens ? u"(" + out + u")" : u"-" + out;
}

double number(Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        fail(err::InvalidUseOfNull);
    return toDouble(v);
}

Value formatNumber(Runtime&, Args a)
{
    return Value::string(formatted(number(a), a, false));
}

Value formatCurrency(Runtime&, Args a)
{
    const double v = number(a);
    const std::u16string text = formatted(v, a, true);
    // The sign or the bracket of a negative amount stands before the currency symbol.
    const size_t segno = !text.empty() && (text[0] == u'(' || text[0] == u'-') ? 1 : 0;
    std::u16string valuta = text.substr(0, segno);
    valuta += u'$';
    // For example, "(1,234.50)" becomes "($1,234.50)" and "-5.00" becomes "-$5.00"; a positive
    // amount just gets "$" in front.
    valuta.append(text, segno);
    return Value::string(std::move(valuta));
}

Value formatPercent(Runtime&, Args a)
{
    // The value is multiplied before formatting, so the digits count places of the percentage:
    // 0.1234 gives 12.34 and then "12.34%".
    return Value::string(formatted(number(a) * 100, a, false) + u"%");
}

Value filter(Runtime&, Args a)
{
    // A left-out list is Empty, which is neither Null nor an array, so it ends in TypeMismatch;
    // only one-dimensional arrays pass.
    const Value list = given(a, 0) ? a[0] : Value();
    if (list.isNull())
        fail(err::InvalidUseOfNull);
    if (!list.isArray() || list.arr().upper.size() != 1)
        fail(err::TypeMismatch);
    const std::u16string what = toString(arg(a, 1));
    const bool include = given(a, 2) ? toBool(arg(a, 2)) : true;
    const int32_t mode = given(a, 3) ? toLong(arg(a, 3)) : 0;
    if (mode != 0 && mode != 1)
        fail(err::InvalidCall);
    // In text mode both the needle and each element are folded, but the element kept in the result
    // is the unfolded string.
    const std::u16string needle = mode ? foldText(what) : what;
    auto out = std::make_shared<Array>();
    for (const Value& v : list.arr().data) {
        // Each element is reduced by scalar and turned into text, so the result holds strings even
        // when the input held numbers.
        const std::u16string s = toString(scalar(v));
        const bool found = (mode ? foldText(s) : s).find(needle) != std::u16string::npos;
        if (found == include)
            out->data.push_back(Value::string(s));
    }
    // The upper bound is the match count minus one, so no matches gives an empty array with upper
    // bound -1.
    out->upper.push_back(static_cast<int32_t>(out->data.size()) - 1);
    return Value::array(std::move(out));
}

// GetRef's result: calling it (its default member) calls the procedure.
class ProcedureRef : public Object {
public:
    // Only a reference to the runtime is held, so the object must not outlive rt.
    ProcedureRef(Runtime& rt, std::u16string name) : rt_(rt), name_(std::move(name)) { }
    std::u16string typeName() const override { return u"Object"; }
    Value invoke(std::u16string_view name, Access access, std::span<Value> args) override
    {
        // Only the default member may be read or called; naming a member or assigning to it fails
        // with NoSuchMember.
        if (!name.empty() || access == Access::Put || access == Access::PutRef)
            fail(err::NoSuchMember);
        // The procedure is looked up by its stored name at each call, with the arguments copied
        // into a vector.
        return rt_.callByName(name_, std::vector<Value>(args.begin(), args.end()));
    }

private:
    Runtime& rt_;
    std::u16string name_;
};

Value getRef(Runtime& rt, Args a)
{
    const std::u16string name = toString(arg(a, 0));
    // Existence is checked with the folded name when GetRef runs, so an unknown name fails with
    // InvalidCall now; the script's own spelling is what gets stored.
    if (!rt.hasProcedure(foldName(name)))
        fail(err::InvalidCall);
    return Value::object(std::make_shared<ProcedureRef>(rt, name));
}

bool keptByEscape(char16_t c)
{
    // Letters, digits and the seven characters @*_+-./ pass through Escape unchanged.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
        std::u16string_view(u"@*_+-./").find(c) != std::u16string_view::npos;
}

Value escape(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    std::u16string out;
    // Eight bytes hold the longest form, "%uXXXX", plus its terminator.
    char buf[8];
    for (char16_t c : toString(v)) {
        if (keptByEscape(c)) {
            out += c;
            continue;
        }
        // Codes below 256 get two upper-case hex digits, so a space becomes "%20"; all others get
        // "%u" and four digits, so U+20AC becomes "%u20AC".
        std::snprintf(buf, sizeof buf, c < 256 ? "%%%02X" : "%%u%04X", static_cast<unsigned>(c));
        out += fromAscii(buf);
        // The length is checked after every escape, since the output can grow to six times the
        // input.
        checkStringLength(out.size());
    }
    return Value::string(std::move(out));
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The value of `count` hex digits at `at`, or -1.
int hexAt(const std::u16string& s, size_t at, size_t count)
{
    // The call fails when the digits would run past the end of the string.
    if (at + count > s.size())
        return -1;
    int v = 0;
    for (size_t i = 0; i < count; ++i) {
        const int d = hexDigit(s[at + i]);
        if (d < 0)
            return -1;
        // For example, "4A" gives 4, then 4*16+10 = 74.
        v = v * 16 + d;
    }
    return v;
}

Value unescape(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    const std::u16string s = toString(v);
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'%') {
            const bool wide = i + 1 < s.size() && s[i + 1] == u'u';
            // After "%u", exactly four hex digits are needed; otherwise two must follow the '%'.
            const int code = wide ? hexAt(s, i + 2, 4) : hexAt(s, i + 1, 2);
            // A bad or short sequence keeps the '%' as a literal and scanning goes on with the
            // next character, so "%zz" stays "%zz".
            if (code >= 0) {
                out += static_cast<char16_t>(code);
                // The loop's own ++i adds one more, so 6 characters are consumed for "%uXXXX" and
                // 3 for "%XX".
                i += wide ? 5 : 2;
                continue;
            }
        }
        out += s[i];
    }
    return Value::string(std::move(out));
}

// Formatting here is US English whatever locale a script asks for; the number it set is kept.
Value getLocale(Runtime& rt, Args)
{
    return Value::longValue(rt.locale());
}

Value setLocale(Runtime& rt, Args a)
{
    // The previous locale is returned whether or not a new one is set.
    const int32_t old = rt.locale();
    if (given(a, 0)) {
        const Value v = arg(a, 0);
        // A string argument is not parsed; it sets 1033, just as 0 does. Any other value must lie
        // between 0 and 0xFFFF.
        const int32_t lcid = v.isString() ? 1033 : toLong(v);
        if (lcid < 0 || lcid > 0xFFFF)
            fail(err::InvalidCall);
        rt.setLocale(lcid == 0 ? 1033 : lcid);
    }
    return Value::longValue(old);
}

}  // namespace

void addFormatBuiltins(BuiltinTable& t)
{
    // The two numbers match the fewest and the most arguments each function reads; FormatNumber,
    // for instance, reads indices 0 to 4.
    t[u"formatnumber"] = {formatNumber, 1, 5};
    t[u"formatcurrency"] = {formatCurrency, 1, 5};
    t[u"formatpercent"] = {formatPercent, 1, 5};
    t[u"filter"] = {filter, 2, 4};
    t[u"getref"] = {getRef, 1, 1};
    t[u"escape"] = {escape, 1, 1};
    t[u"unescape"] = {unescape, 1, 1};
    t[u"getlocale"] = {getLocale, 0, 0};
    t[u"setlocale"] = {setLocale, 0, 1};
}

}  // namespace vbs
