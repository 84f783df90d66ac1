#include "automation/vbscript/datetime.h"

#include "automation/vbscript/errors.h"
#include "automation/vbscript/value.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace vbs {
namespace {

// Days from 1970-01-01 for a proleptic Gregorian date; months outside 1..12 roll the year.
long long daysFromCivil(long long y, long long m, long long d)
{
    y += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    if (m < 1) {
        m += 12;
        --y;
    }
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr long long kEpochOffset = 25569;  // serial of 1970-01-01

}  // namespace

double dateSerial(int year, int month, int day)
{
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    return static_cast<double>(daysFromCivil(year, month, 1) + kEpochOffset + day - 1);
}

double timeSerial(int hour, int minute, int second)
{
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

CivilDate civil(double serial)
{
    if (!(serial >= kFirstDay && serial < kLastDay + 1))
        fail(err::Overflow);
    // Negative serials count the time backwards from midnight of the day (VBScript's rule).
    double days = std::trunc(serial);
    double frac = std::abs(serial - days);
    long long secs = std::llround(frac * 86400.0);
    if (secs >= 86400) {
        secs -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    long long z = static_cast<long long>(days) - kEpochOffset + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilDate c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
    c.hour = static_cast<int>(secs / 3600);
    c.minute = static_cast<int>(secs / 60 % 60);
    c.second = static_cast<int>(secs % 60);
    return c;
}

int weekday(double serial)
{
    if (!(serial >= kFirstDay && serial < kLastDay + 1))
        fail(err::Overflow);
    const long long d = static_cast<long long>(std::floor(serial));
    return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;  // serial 0 was a Saturday
}

double now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return dateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)
         + timeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

double secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    const double fraction = duration<double>(t.time_since_epoch()).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + (fraction - std::floor(fraction));
}

std::u16string formatDate(double serial)
{
    const CivilDate c = civil(serial);
    char buf[64];
    std::string out;
    const bool hasDate = std::trunc(serial) != 0;
    if (hasDate) {
        std::snprintf(buf, sizeof buf, "%d/%d/%d", c.month, c.day, c.year);
        out = buf;
    }
    if (serial != std::trunc(serial) || !hasDate) {
        const int h12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h12, c.minute, c.second, c.hour < 12 ? "AM" : "PM");
        if (!out.empty())
            out += ' ';
        out += buf;
    }
    return fromAscii(out);
}

}  // namespace vbs
