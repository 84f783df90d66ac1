/*
 * Converts between VBScript date serials and calendar fields, and reads and writes US English date
 * text. dateSerial counts days from 1970 through daysFromCivil and shifts the count by
 * kEpochOffset, and civil inverts that while splitting the fraction into whole seconds.
 * parseDateText tokenizes with splitPieces, then sorts the pieces into time parts, AM/PM, one
 * month word and up to three numbers. It chooses year, month and day by their shape, checks the
 * day with validDay, and joins day and time through combine. now and secondsSinceMidnight read the
 * local clock, and formatDate prints a serial as M/D/YYYY h:mm:ss AM/PM.
 */
#include "automation/vbscript/datetime.h"

#include "automation/vbscript/errors.h"
#include "automation/vbscript/value.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace vbs {
namespace {

// Days from 1970-01-01 for a proleptic Gregorian date; months outside 1..12 roll the year.
long long daysFromCivil(long long y, long long m, long long d)
{
    // Months roll into the year. m = 14 gives y + 1 and February, and m = 0 ends as December of y
    // - 1 through the m < 1 branch.
    y += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    if (m < 1) {
        m += 12;
        --y;
    }
    // Years are counted from March, so the leap day ends its year; January and February belong to
    // the year before.
    y -= m <= 2;
    // This is floor division into 400-year eras of 146097 days, kept correct for negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // This gives the day of a March-based year: March 1 gives 0, and April 1 gives (153 + 2) / 5 =
    // 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The count is shifted so that 1970-01-01 is day 0.
    return era * 146097 + doe - 719468;
}

constexpr long long kEpochOffset = 25569;  // serial of 1970-01-01

// Holds one token of date text, either up to four digits or a run of letters, together with the
// separator that follows it.
struct Piece {
    bool word = false;
    int number = 0;
    int digits = 0;
    std::u16string text;  // a word, folded to lower case
    char16_t after = 0;   // the separator that follows, 0 at the end
};

// Fails on a run of more than four digits, a character that is neither a letter, a digit, a blank
// nor a separator, more than 8 pieces, or blank text.
bool splitPieces(std::u16string_view t, std::vector<Piece>& out)
{
    size_t i = 0;
    auto blank = [&](char16_t c) { return c == u' ' || c == u'\t'; };
    while (i < t.size()) {
        while (i < t.size() && blank(t[i]))
            ++i;
        if (i >= t.size())
            break;
        Piece p;
        if (t[i] >= u'0' && t[i] <= u'9') {
            while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
                if (++p.digits > 4)
                    return false;
                p.number = p.number * 10 + (t[i++] - u'0');
            }
        } else {
            const size_t start = i;
            while (i < t.size() && ((t[i] >= u'a' && t[i] <= u'z') || (t[i] >= u'A' && t[i] <= u'Z')))
                ++i;
            if (i == start)
                return false;
            p.word = true;
            p.text = foldName(t.substr(start, i - start));
        }
        while (i < t.size() && blank(t[i]))
            ++i;
        // A number may run straight into letters or digits, so "10:30pm" splits into 10, 30 and
        // pm.
        if (i < t.size() && (t[i] == u'/' || t[i] == u'-' || t[i] == u':' || t[i] == u',')) {
            p.after = t[i++];
        } else if (i < t.size() && !(t[i] >= u'0' && t[i] <= u'9') && !p.word &&
                   !((t[i] >= u'a' && t[i] <= u'z') || (t[i] >= u'A' && t[i] <= u'Z'))) {
            return false;
        }
        out.push_back(std::move(p));
        if (out.size() > 8)
            return false;
    }
    return !out.empty();
}

int monthOfWord(const std::u16string& w)
{
    for (int m = 1; m <= 12; ++m) {
        const std::u16string name = foldName(monthName(m, false));
        // Matches the full name or its first three letters: "sep" and "september" give 9, but
        // "sept" gives 0.
        if (w == name || (w.size() == 3 && name.compare(0, 3, w) == 0))
            return m;
    }
    return 0;
}

int fullYear(const Piece& p)
{
    // Two-digit years pivot at 30, so 29 gives 2029 and 30 gives 1930. Three or four digits are
    // taken as written.
    return p.digits <= 2 ? (p.number < 30 ? 2000 + p.number : 1900 + p.number) : p.number;
}

bool validDay(int y, int m, int d)
{
    // Years below 100 are rejected here, because dateSerial would remap them.
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    // The round trip catches days past the month's end. 2/30/2023 lands on March 2, so the months
    // differ.
    return civil(dateSerial(y, m, d)).month == m;
}

}  // namespace

std::u16string monthName(int month, bool abbreviate)
{
    static constexpr const char16_t* names[] = {u"January",   u"February", u"March",    u"April",
                                                u"May",       u"June",     u"July",     u"August",
                                                u"September", u"October",  u"November", u"December"};
    const std::u16string full = names[month - 1];
    return abbreviate ? full.substr(0, 3) : full;
}

std::u16string weekdayName(int day, bool abbreviate)
{
    static constexpr const char16_t* names[] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                                u"Thursday", u"Friday", u"Saturday"};
    const std::u16string full = names[day - 1];
    return abbreviate ? full.substr(0, 3) : full;
}

double combine(double date, double time)
{
    // Before day 0 the time is subtracted, so day -1 at 6:00 is -1.25.
    return date < 0 ? date - time : date + time;
}

// Dates as the US English system writes and reads them: 1/15/2024, 2024-01-15, January 15, 2024,
// 15 Jan 2024, each with an optional time 10:30[:15] [AM|PM]; a time alone is on day 0.
bool parseDateText(std::u16string_view text, double& out)
{
    std::vector<Piece> pieces;
    if (!splitPieces(text, pieces))
        return false;
    std::vector<Piece> date;
    int month = 0;
    int hms[3] = {0, 0, 0};
    int timeParts = 0;
    int meridiem = 0;  // 1 AM, 2 PM
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.word) {
            if (p.text == u"am" || p.text == u"pm") {
                // AM or PM is accepted only after a time, and only once.
                if (timeParts == 0 || meridiem)
                    return false;
                meridiem = p.text == u"am" ? 1 : 2;
            } else {
                const int m = monthOfWord(p.text);
                if (!m || month)
                    return false;
                month = m;
            }
        } else if (p.after == u':' || (i > 0 && pieces[i - 1].after == u':')) {
            // A fourth time part is rejected, as is a second time such as the 11 in "10:30 11:00",
            // whose previous piece was not colon-joined.
            if (timeParts == 3 || (timeParts > 0 && pieces[i - 1].after != u':'))
                return false;
            hms[timeParts++] = p.number;
        } else {
            date.push_back(p);
        }
    }
    // A lone hour such as "10:" is rejected, and minutes and seconds stop at 59.
    if (timeParts == 1 || hms[1] > 59 || hms[2] > 59)
        return false;
    if (meridiem) {
        if (hms[0] < 1 || hms[0] > 12)
            return false;
        // 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes 13.
        hms[0] = hms[0] % 12 + (meridiem == 2 ? 12 : 0);
    } else if (hms[0] > 23) {
        return false;
    }
    int y = 0, m = 0, d = 0;
    if (month) {
        m = month;
        if (date.size() == 1) {
            d = date[0].number;
            y = civil(now()).year;
        } else if (date.size() == 2) {
            // A first number with three or more digits, or above 31, is the year: "2024 Jan 15"
            // and "Jan 15 2024" both work.
            const bool yearFirst = date[0].digits > 2 || date[0].number > 31;
            d = date[yearFirst ? 1 : 0].number;
            y = fullYear(date[yearFirst ? 0 : 1]);
        } else {
            return false;
        }
    } else if (date.size() == 3) {
        // A leading 3-4 digit number means year-month-day; otherwise the order is month/day/year.
        // A month above 12 with a day up to 12 is swapped, so 15/1/2024 is January 15.
        if (date[0].digits > 2) {
            y = date[0].number;
            m = date[1].number;
            d = date[2].number;
        } else {
            m = date[0].number;
            d = date[1].number;
            y = fullYear(date[2]);
            if (m > 12 && d <= 12)
                std::swap(m, d);
        }
    } else if (date.size() == 2) {
        m = date[0].number;
        d = date[1].number;
        y = civil(now()).year;
        if (m > 12 && d <= 12)
            std::swap(m, d);
    } else if (!date.empty() || timeParts == 0) {
        return false;
    }
    double day = 0;
    // m stays 0 only for a time alone, which then falls on day 0.
    if (m) {
        if (!validDay(y, m, d))
            return false;
        day = dateSerial(y, m, d);
    }
    out = combine(day, timeSerial(hms[0], hms[1], hms[2]));
    return true;
}

double dateSerial(int year, int month, int day)
{
    // 0..29 maps to the 2000s and 30..99 to the 1900s. The day is added as an offset, so day 32 of
    // January is February 1.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    return static_cast<double>(daysFromCivil(year, month, 1) + kEpochOffset + day - 1);
}

double timeSerial(int hour, int minute, int second)
{
    // The result is the fraction of a day, so 6:00:00 gives 0.25.
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

CivilDate civil(double serial)
{
    // The negated test also rejects NaN.
    if (!(serial >= kFirstDay && serial < kLastDay + 1))
        fail(err::Overflow);
    // Negative serials count the time backwards from midnight of the day (VBScript's rule).
    double days = std::trunc(serial);
    // For negative serials the fraction is taken as an absolute value: -1.25 gives day -1 at 6:00,
    // December 29, 1899.
    double frac = std::abs(serial - days);
    long long secs = std::llround(frac * 86400.0);
    // Rounding up to a full day carries one day further from zero, as at 23:59:59.6.
    if (secs >= 86400) {
        secs -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    // This undoes kEpochOffset and the 1970 shift to get a March-based day count again.
    long long z = static_cast<long long>(days) - kEpochOffset + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilDate c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the civil year after the March-based one.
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
    // Serial 0 gives (0 + 6) % 7 + 1 = 7, Saturday, and serial 1 gives 1, Sunday. The second
    // modulo keeps negative days within 0..6.
    return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;  // serial 0 was a Saturday
}

double now()
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return dateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
        timeSerial(local.tm_hour, local.tm_min, local.tm_sec);
}

double secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto t = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    const double fraction = duration<double>(t.time_since_epoch()).count();
    // The sub-second part comes from the clock's fraction, because tm holds only whole seconds.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + (fraction - std::floor(fraction));
}

std::u16string formatDate(double serial)
{
    const CivilDate c = civil(serial);
    char buf[64];
    std::string out;
    // A zero integer part means a time alone, so the date is left out.
    const bool hasDate = std::trunc(serial) != 0;
    if (hasDate) {
        std::snprintf(buf, sizeof buf, "%d/%d/%d", c.month, c.day, c.year);
        out = buf;
    }
    // The time prints when there is a fraction or no date, so serial 0 prints "12:00:00 AM".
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
