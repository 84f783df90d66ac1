// Array, date and time, dialog and object functions.
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/datetime.h"
#include "automation/vbscript/dictionary.h"
#include "automation/vbscript/errobject.h"
#include "automation/vbscript/errors.h"
#include "automation/vbscript/runtime.h"

#include <cmath>

namespace vbs {
namespace {

using Args = std::span<Value>;

Value bound(Args a, bool upper)
{
    const Value v = given(a, 0) ? a[0] : Value();
    // A missing argument is Empty and fails here, just as any other value that is not an array
    // does.
    if (!v.isArray())
        fail(err::TypeMismatch);
    const Array& array = v.arr();
    const int32_t dim = given(a, 1) ? toLong(arg(a, 1)) : 1;
    // The dimension defaults to 1 and must lie from 1 to the number of dimensions; asking a 2-D
    // array for dimension 3 fails.
    if (dim < 1 || static_cast<size_t>(dim) > array.upper.size())
        fail(err::SubscriptOutOfRange);
    // The lower bound is always 0; the upper bound is read from the stored bounds.
    return Value::longValue(upper ? array.upper[static_cast<size_t>(dim) - 1] : 0);
}

Value uBound(Runtime&, Args a)
{
    return bound(a, true);
}

Value lBound(Runtime&, Args a)
{
    return bound(a, false);
}

Value makeArray(Runtime&, Args a)
{
    auto array = std::make_shared<Array>();
    // With no arguments the upper bound is -1, which gives an empty array.
    array->upper.push_back(static_cast<int32_t>(a.size()) - 1);
    for (const Value& v : a)
        array->data.push_back(v.detached());
    return Value::array(std::move(array));
}

double serial(Args a, size_t i)
{
    return toDate(arg(a, i));
}

template <int CivilDate::*Field>
Value datePart(Runtime&, Args a)
{
    if (arg(a, 0).isNull())
        return Value::null();
    // Null passes through; any other value is converted by toDate, split by civil, and the chosen
    // field is returned as an Integer.
    return Value::integer(static_cast<int16_t>(civil(serial(a, 0)).*Field));
}

Value weekdayOf(Runtime&, Args a)
{
    if (arg(a, 0).isNull())
        return Value::null();
    const int first = given(a, 1) ? toLong(arg(a, 1)) : 1;
    if (first < 0 || first > 7)
        fail(err::InvalidCall);
    const int day = weekday(serial(a, 0));
    // Day 0 is treated as day 1. For example, if weekday gives 1 and the first day is 2, then
    // (1-2+7)%7+1 = 7.
    return Value::integer(static_cast<int16_t>((day - (first == 0 ? 1 : first) + 7) % 7 + 1));
}

Value nowValue(Runtime&, Args)
{
    return Value::date(now());
}

Value dateValue(Runtime&, Args)
{
    // Date keeps only the day part of now(), while Time below keeps only the fraction; each calls
    // now() on its own.
    return Value::date(std::floor(now()));
}

Value timeValue(Runtime&, Args)
{
    const double n = now();
    return Value::date(n - std::floor(n));
}

Value timer(Runtime&, Args)
{
    return Value::single(secondsSinceMidnight());
}

Value scriptEngine(Runtime&, Args)
{
    return Value::string(u"VBScript");
}

// The version of the last engine of the language, 5.8.
Value scriptEngineMajorVersion(Runtime&, Args)
{
    return Value::longValue(5);
}

Value scriptEngineMinorVersion(Runtime&, Args)
{
    return Value::longValue(8);
}

Value scriptEngineBuildVersion(Runtime&, Args)
{
    return Value::longValue(16384);
}

Value makeDate(Runtime&, Args a)
{
    return Value::date(dateSerial(toInteger(arg(a, 0)), toInteger(arg(a, 1)), toInteger(arg(a, 2))));
}

Value makeTime(Runtime&, Args a)
{
    return Value::date(timeSerial(toInteger(arg(a, 0)), toInteger(arg(a, 1)), toInteger(arg(a, 2))));
}

Value msgBox(Runtime& rt, Args a)
{
    const std::u16string prompt = toStringOrEmpty(arg(a, 0));
    const int32_t buttons = given(a, 1) ? toLong(arg(a, 1)) : 0;
    const std::u16string title = given(a, 2) ? toStringOrEmpty(arg(a, 2)) : std::u16string(u"VBScript");
    // Without a host dialog, the answer is always 1.
    int answer = 1;
    if (rt.host().msgBox) {
        answer = rt.host().msgBox(prompt, buttons, title);
        // Once the host returns, the deadline is set again from the runtime's timeout.
        rt.setDeadline(rt.timeout());
    }
    return Value::integer(static_cast<int16_t>(answer));
}

Value inputBox(Runtime& rt, Args a)
{
    const std::u16string prompt = toStringOrEmpty(arg(a, 0));
    const std::u16string title = given(a, 1) ? toStringOrEmpty(arg(a, 1)) : std::u16string(u"VBScript");
    const std::u16string initial = given(a, 2) ? toStringOrEmpty(arg(a, 2)) : std::u16string();
    // Without a host input box, the initial text is returned; a host that returns no answer yields
    // an empty string.
    if (!rt.host().inputBox)
        return Value::string(initial);
    std::optional<std::u16string> answer = rt.host().inputBox(prompt, title, initial);
    rt.setDeadline(rt.timeout());
    return Value::string(answer ? std::move(*answer) : std::u16string());
}

Value createObject(Runtime& rt, Args a)
{
    const std::u16string progId = toString(arg(a, 0));
    // A dictionary is built locally, before the host is asked, whenever the name matches by
    // sameName.
    if (sameName(progId, u"Scripting.Dictionary"))
        return Value::object(std::make_shared<Dictionary>());
    std::shared_ptr<Object> object = rt.host().createObject ? rt.host().createObject(progId) : nullptr;
    // A missing host function and a null result both throw CannotCreateObject, and the message
    // carries the requested name.
    if (!object)
        throw ScriptException(err::CannotCreateObject, errorText(err::CannotCreateObject) + u": '" + progId + u"'");
    return Value::object(std::move(object));
}

Value errObject(Runtime& rt, Args)
{
    return Value::object(rt.errPtr());
}

Value rgb(Runtime&, Args a)
{
    int32_t c[3];
    for (size_t i = 0; i < 3; ++i) {
        c[i] = toLong(arg(a, i));
        if (c[i] < 0)
            fail(err::InvalidCall);
        // Negative parts fail with InvalidCall and parts above 255 are capped, so RGB(300,0,0) is
        // 255. RGB(1,2,3) gives 1 + 512 + 196608 = 197121.
        c[i] = std::min(c[i], 255);
    }
    return Value::longValue(c[0] + c[1] * 256 + c[2] * 65536);
}

}  // namespace

void addOtherBuiltins(BuiltinTable& t)
{
    t[u"ubound"] = {uBound, 1, 2};
    t[u"lbound"] = {lBound, 1, 2};
    // Array accepts up to 1024 arguments.
    t[u"array"] = {makeArray, 0, 1024};
    t[u"now"] = {nowValue, 0, 0};
    t[u"date"] = {dateValue, 0, 0};
    t[u"time"] = {timeValue, 0, 0};
    t[u"timer"] = {timer, 0, 0};
    t[u"scriptengine"] = {scriptEngine, 0, 0};
    t[u"scriptenginemajorversion"] = {scriptEngineMajorVersion, 0, 0};
    t[u"scriptengineminorversion"] = {scriptEngineMinorVersion, 0, 0};
    t[u"scriptenginebuildversion"] = {scriptEngineBuildVersion, 0, 0};
    t[u"year"] = {datePart<&CivilDate::year>, 1, 1};
    t[u"month"] = {datePart<&CivilDate::month>, 1, 1};
    t[u"day"] = {datePart<&CivilDate::day>, 1, 1};
    t[u"hour"] = {datePart<&CivilDate::hour>, 1, 1};
    t[u"minute"] = {datePart<&CivilDate::minute>, 1, 1};
    t[u"second"] = {datePart<&CivilDate::second>, 1, 1};
    t[u"weekday"] = {weekdayOf, 1, 2};
    t[u"dateserial"] = {makeDate, 3, 3};
    t[u"timeserial"] = {makeTime, 3, 3};
    t[u"msgbox"] = {msgBox, 1, 5};
    t[u"inputbox"] = {inputBox, 1, 7};
    t[u"createobject"] = {createObject, 1, 2};
    t[u"err"] = {errObject, 0, 0};
    t[u"rgb"] = {rgb, 3, 3};
}

}  // namespace vbs
