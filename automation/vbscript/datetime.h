#pragma once

#include <string>
#include <string_view>

// VBScript's dates: days since 30 December 1899, the time as the fraction of the day.
namespace vbs {

// 1 January 100 and 31 December 9999, the range of VBScript's dates.
inline constexpr double kFirstDay = -657434;
inline constexpr double kLastDay = 2958465;

struct CivilDate {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

double dateSerial(int year, int month, int day);
double timeSerial(int hour, int minute, int second);
CivilDate civil(double serial);  // error 6 outside the range
// 1 = Sunday; error 6 outside the range.
int weekday(double serial);
double now();
double secondsSinceMidnight();
// "12/14/2026 4:43:38 PM"; the date alone at midnight, the time alone on day 0.
std::u16string formatDate(double serial);

// Reads a date, a time or both as US English writes them; false when the text is none.
bool parseDateText(std::u16string_view text, double& out);
// The serial of a day and a time of day (the time counts backwards on days before 1900).
double combine(double date, double time);
std::u16string monthName(int month, bool abbreviate);  // 1..12
std::u16string weekdayName(int day, bool abbreviate);  // 1 = Sunday

}  // namespace vbs
