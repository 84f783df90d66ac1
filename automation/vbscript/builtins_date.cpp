// Date conversions, calendar arithmetic and the names of months and days.
#include "automation/vbscript/builtins.h"
#include "automation/vbscript/datetime.h"
#include "automation/vbscript/errors.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vbs {
namespace {

using Args = std::span<Value>;

// Which part of a date an interval string names.
enum class Unit { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// The name is folded first, then compared exactly, so "WW" means weeks and "W" means weekday. Any
// other string fails with InvalidCall.
Unit unitOf(const Value& v)
{
    const std::u16string k = foldName(toString(v));
    static const std::pair<std::u16string_view, Unit> units[] = {
        {u"yyyy", Unit::Year}, {u"q", Unit::Quarter}, {u"m", Unit::Month}, {u"y", Unit::DayOfYear},
        {u"d", Unit::Day},     {u"w", Unit::Weekday}, {u"ww", Unit::Week}, {u"h", Unit::Hour},
        {u"n", Unit::Minute},  {u"s", Unit::Second},
    };
    for (const auto& [name, unit] : units) {
        if (k == name)
            return unit;
    }
    fail(err::InvalidCall);
}

// When left out the value is 1, and 0 is read as 1. Values outside 0..7 fail with InvalidCall.
int firstDayOfWeek(Args a, size_t i)
{
    const int32_t d = given(a, i) ? toLong(arg(a, i)) : 1;
    if (d < 0 || d > 7)
        fail(err::InvalidCall);
    return d == 0 ? 1 : d;  // the system's first day is Sunday
}

// Follows the same pattern with range 0..3: left out or 0 gives rule 1.
int firstWeekOfYear(Args a, size_t i)
{
    const int32_t w = given(a, i) ? toLong(arg(a, i)) : 1;
    if (w < 0 || w > 3)
        fail(err::InvalidCall);
    return w == 0 ? 1 : w;
}

// The negated comparison also rejects NaN, since every comparison with NaN is false.
double checkedDate(double serial)
{
    if (!(serial >= kFirstDay && serial < kLastDay + 1))
        fail(err::InvalidCall);
    return serial;
}

// Day of the week counted from `first` (1..7).
int dayInWeek(double serial, int first)
{
    // Rebases weekday onto `first`: with weekday 1 and first 2, (1-2+7)%7+1 gives 7.
    return (weekday(serial) - first + 7) % 7 + 1;
}

// Steps back to the day numbered 1 of the week that holds `day`.
double weekStart(double day, int first)
{
    return day - (dayInWeek(day, first) - 1);
}

// Rule 1 starts week 1 at the week holding Jan 1. Rule 2 moves it a week later when Jan 1's week
// has fewer than 4 days in the new year. Rule 3 moves it when that week is not whole. A day before
// week 1 is retried against the previous year. At year 100 or below the loop stops, and the result
// may be 0 or negative.
int weekOfYear(double day, int first, int rule)
{
    for (int year = civil(day).year;; --year) {
        const double jan1 = dateSerial(year, 1, 1);
        const int before = dayInWeek(jan1, first) - 1;  // days of Jan 1's week in the old year
        double week1 = jan1 - before;
        if ((rule == 2 && 7 - before < 4) || (rule == 3 && before > 0))
            week1 += 7;
        if (day >= week1 || year <= 100)
            return static_cast<int>(std::floor((day - week1) / 7)) + 1;
    }
}

// Seconds since serial 0 from the civil parts only, so any fraction of a second that civil does
// not report is lost.
long long totalSeconds(double serial)
{
    const CivilDate c = civil(serial);
    return static_cast<long long>(dateSerial(c.year, c.month, c.day)) * 86400LL + c.hour * 3600LL + c.minute * 60LL +
        c.second;
}

// Rebuilds the day from its civil date, which drops the time part.
double dayOnly(double serial)
{
    const CivilDate c = civil(serial);
    return dateSerial(c.year, c.month, c.day);
}

Value cDate(Runtime&, Args a)
{
    return Value::date(toDate(arg(a, 0)));
}

// A Date is true. A string is true only if it parses as date text. A number, or an object with no
// default value, is false.
Value isDate(Runtime&, Args a)
{
    const std::optional<Value> judged = judgedArg(a, 0);
    if (!judged)
        return Value::boolean(false);
    const Value& v = *judged;
    double serial = 0;
    if (v.type() == Type::Date)
        return Value::boolean(true);
    return Value::boolean(v.isString() && parseDateText(v.str(), serial));
}

// Null passes through; any other value is converted with toDate and its time part is cut off.
Value dateOfText(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    return Value::date(std::trunc(toDate(v)));
}

Value timeOfText(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    const CivilDate c = civil(toDate(v));
    return Value::date(timeSerial(c.hour, c.minute, c.second));
}

// The unit and the count are read before the Null check, so a bad interval still fails even when
// the date is Null.
Value dateAdd(Runtime&, Args a)
{
    const Unit unit = unitOf(arg(a, 0));
    const double n = std::trunc(toDouble(arg(a, 1)));
    if (arg(a, 2).isNull())
        return Value::null();
    const double serial = toDate(arg(a, 2));
    if (std::fabs(n) > 4e6)
        fail(err::InvalidCall);
    const CivilDate c = civil(serial);
    // The time of day is kept as a positive fraction and put back after the day arithmetic.
    const double time = std::fabs(serial - std::trunc(serial));
    auto months = [&](double count) {
        // Counts months from year 0. Jan 31 2023 plus one month gives y 2023, m 2; d then steps
        // down from 31 until it falls in February, giving Feb 28.
        const long long total = c.year * 12LL + (c.month - 1) + static_cast<long long>(count);
        const int y = static_cast<int>(total / 12), m = static_cast<int>(total % 12) + 1;
        if (y < 100 || y > 9999)
            fail(err::InvalidCall);
        int d = c.day;
        while (d > 28 && civil(dateSerial(y, m, d)).month != m)
            --d;  // the 31st of a shorter month is its last day
        return combine(dateSerial(y, m, d), time);
    };
    switch (unit) {
    case Unit::Year:
        return Value::date(checkedDate(months(n * 12)));
    case Unit::Quarter:
        return Value::date(checkedDate(months(n * 3)));
    case Unit::Month:
        return Value::date(checkedDate(months(n)));
    case Unit::Week:
        // Weeks and all day units add whole days and keep the time of day.
        return Value::date(checkedDate(combine(dayOnly(serial) + n * 7, time)));
    case Unit::DayOfYear:
    case Unit::Day:
    case Unit::Weekday:
        return Value::date(checkedDate(combine(dayOnly(serial) + n, time)));
    case Unit::Hour:
    case Unit::Minute:
    case Unit::Second: {
        // Works in whole seconds. Adding 2 hours to 23:30 gives 86400 more seconds past midnight,
        // which the floor turns into the next day at 01:30.
        const double scale = unit == Unit::Hour ? 3600 : unit == Unit::Minute ? 60 : 1;
        const double secs = static_cast<double>(totalSeconds(serial)) + n * scale;
        const double day = std::floor(secs / 86400);
        return Value::date(checkedDate(combine(day, (secs - day * 86400) / 86400)));
    }
    }
    fail(err::InvalidCall);
}

Value dateDiff(Runtime&, Args a)
{
    const Unit unit = unitOf(arg(a, 0));
    if (arg(a, 1).isNull() || arg(a, 2).isNull())
        return Value::null();
    const double d1 = toDate(arg(a, 1)), d2 = toDate(arg(a, 2));
    const int first = firstDayOfWeek(a, 3);
    // Only validated; no unit here depends on the week rule.
    firstWeekOfYear(a, 4);
    const CivilDate c1 = civil(d1), c2 = civil(d2);
    long long r = 0;
    switch (unit) {
    case Unit::Year:
        r = c2.year - c1.year;
        break;
    case Unit::Quarter:
        r = (c2.year * 4LL + (c2.month - 1) / 3) - (c1.year * 4LL + (c1.month - 1) / 3);
        break;
    case Unit::Month:
        // Counts calendar month boundaries and ignores days, so Jan 31 to Feb 1 gives 1.
        r = (c2.year * 12LL + c2.month) - (c1.year * 12LL + c1.month);
        break;
    case Unit::DayOfYear:
    case Unit::Day:
        r = static_cast<long long>(dayOnly(d2) - dayOnly(d1));
        break;
    case Unit::Weekday:
        // Divides whole days by 7, truncating toward zero, so 13 days gives 1 and -13 gives -1.
        r = static_cast<long long>(dayOnly(d2) - dayOnly(d1)) / 7;
        break;
    case Unit::Week:
        // Counts week starts crossed: both days move back to their week's first day before
        // dividing.
        r = static_cast<long long>(weekStart(dayOnly(d2), first) - weekStart(dayOnly(d1), first)) / 7;
        break;
    case Unit::Hour:
    case Unit::Minute:
    case Unit::Second: {
        const long long scale = unit == Unit::Hour ? 3600 : unit == Unit::Minute ? 60 : 1;
        // Floor division rounds toward negative infinity: -1 seconds over 60 gives -1 rather than
        // 0, so boundaries before serial 0 are counted the same way.
        auto floorDiv = [](long long x, long long y) { return x / y - (x % y != 0 && (x < 0) != (y < 0)); };
        r = floorDiv(totalSeconds(d2), scale) - floorDiv(totalSeconds(d1), scale);
        break;
    }
    }
    // The result must fit a Long, or the call fails with Overflow.
    if (r < INT32_MIN || r > INT32_MAX)
        fail(err::Overflow);
    return Value::longValue(static_cast<int32_t>(r));
}

Value datePartOf(Runtime&, Args a)
{
    const Unit unit = unitOf(arg(a, 0));
    if (arg(a, 1).isNull())
        return Value::null();
    const double serial = toDate(arg(a, 1));
    const int first = firstDayOfWeek(a, 2);
    const int rule = firstWeekOfYear(a, 3);
    const CivilDate c = civil(serial);
    int r = 0;
    switch (unit) {
    case Unit::Year:
        r = c.year;
        break;
    case Unit::Quarter:
        r = (c.month - 1) / 3 + 1;
        break;
    case Unit::Month:
        r = c.month;
        break;
    case Unit::DayOfYear:
        r = static_cast<int>(dayOnly(serial) - dateSerial(c.year, 1, 1)) + 1;
        break;
    case Unit::Day:
        r = c.day;
        break;
    case Unit::Weekday:
        r = dayInWeek(serial, first);
        break;
    case Unit::Week:
        r = weekOfYear(dayOnly(serial), first, rule);
        break;
    case Unit::Hour:
        r = c.hour;
        break;
    case Unit::Minute:
        r = c.minute;
        break;
    case Unit::Second:
        r = c.second;
        break;
    }
    // Every part fits in 16 bits, since years stop at 9999.
    return Value::integer(static_cast<int16_t>(r));
}

Value formatDateTime(Runtime&, Args a)
{
    const Value v = arg(a, 0);
    if (v.isNull())
        return Value::null();
    const double serial = toDate(v);
    const int32_t format = given(a, 1) ? toLong(arg(a, 1)) : 0;
    const CivilDate c = civil(serial);
    char buf[96];
    // 0 uses formatDate. 1 gives "Weekday, Month dd, yyyy", 2 gives m/d/yyyy, 3 a 12-hour time in
    // which hour 0 prints as 12, and 4 gives 24-hour hh:mm. Any other format fails.
    switch (format) {
    case 0:
        return Value::string(formatDate(serial));
    case 1: {
        const std::u16string day = weekdayName(weekday(serial), false);
        std::snprintf(buf, sizeof buf, " %02d, %d", c.day, c.year);
        return Value::string(day + u", " + monthName(c.month, false) + fromAscii(buf));
    }
    case 2:
        std::snprintf(buf, sizeof buf, "%d/%d/%d", c.month, c.day, c.year);
        return Value::string(fromAscii(buf));
    case 3:
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", c.hour % 12 == 0 ? 12 : c.hour % 12, c.minute, c.second,
                      c.hour < 12 ? "AM" : "PM");
        return Value::string(fromAscii(buf));
    case 4:
        std::snprintf(buf, sizeof buf, "%02d:%02d", c.hour, c.minute);
        return Value::string(fromAscii(buf));
    default:
        fail(err::InvalidCall);
    }
}

Value monthNameOf(Runtime&, Args a)
{
    const int32_t m = toLong(arg(a, 0));
    if (m < 1 || m > 12)
        fail(err::InvalidCall);
    // A true second argument selects the abbreviated name.
    return Value::string(monthName(m, given(a, 1) && toBool(arg(a, 1))));
}

Value weekdayNameOf(Runtime&, Args a)
{
    const int32_t d = toLong(arg(a, 0));
    const int first = firstDayOfWeek(a, 2);
    if (d < 1 || d > 7)
        fail(err::InvalidCall);
    // The first-day argument is checked before d. d counts from `first`: d 1 with first 2 gives
    // (0+1)%7+1 = 2.
    return Value::string(weekdayName((d - 1 + first - 1) % 7 + 1, given(a, 1) && toBool(arg(a, 1))));
}

}  // namespace

// Text is tried as a date first, then as a number, and fails with TypeMismatch if neither works. A
// serial out of range fails with Overflow, unlike checkedDate's InvalidCall.
double toDate(const Value& v)
{
    double serial = 0;
    if (v.isString()) {
        if (!parseDateText(v.str(), serial) && !parseNumber(v.str(), serial))
            fail(err::TypeMismatch);
    } else {
        serial = toDouble(v);
    }
    if (!(serial >= kFirstDay && serial < kLastDay + 1))
        fail(err::Overflow);
    return serial;
}

// The numbers are the minimum and maximum argument counts; DateAdd takes exactly three, DateDiff
// three to five.
void addDateBuiltins(BuiltinTable& t)
{
    t[u"cdate"] = {cDate, 1, 1};
    t[u"isdate"] = {isDate, 1, 1};
    t[u"datevalue"] = {dateOfText, 1, 1};
    t[u"timevalue"] = {timeOfText, 1, 1};
    t[u"dateadd"] = {dateAdd, 3, 3};
    t[u"datediff"] = {dateDiff, 3, 5};
    t[u"datepart"] = {datePartOf, 2, 4};
    t[u"formatdatetime"] = {formatDateTime, 1, 2};
    t[u"monthname"] = {monthNameOf, 1, 2};
    t[u"weekdayname"] = {weekdayNameOf, 1, 3};
}

}  // namespace vbs
