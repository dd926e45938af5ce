// PlanCalendar.cpp - calendar arithmetic (proleptic Gregorian) and the plans' dates and times.
#include "plan/PlanCalendar.h"

#include <cctype>
#include <cstdio>

namespace {

// Reads 1..maxDigits digits at text[pos] into value; false when there are none or more.
bool Digits(const std::string& text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits,
            int& value) {
  std::size_t start = pos;
  value = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) &&
         pos - start < maxDigits) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  std::size_t n = pos - start;
  // Stopping at maxDigits and refusing a digit right after it rejects longer runs: "123" with at
  // most two digits reads 12 and fails.
  return n >= minDigits && n <= maxDigits &&
         !(pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])));
}

bool Expect(const std::string& text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c)
    return false;
  ++pos;
  return true;
}

bool LeapYear(int year) {
  // 2024 and 2000 are leap years, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool ParseDateAt(const std::string& text, std::size_t& pos, CivilDate& date) {
  if (!Digits(text, pos, 1, 2, date.day) || !Expect(text, pos, '.') ||
      !Digits(text, pos, 1, 2, date.month) || !Expect(text, pos, '.') ||
      !Digits(text, pos, 4, 4, date.year))
    return false;
  // The form is checked first, then the calendar: 29.02.2024 passes and 29.02.2023 fails through
  // DaysInMonth, and a year 0000 fails on year >= 1.
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.year, date.month);
}

bool ParseTimeAt(const std::string& text, std::size_t& pos, int& minutes) {
  int hour = 0, minute = 0;
  // The hour may have one digit, but the minute needs two, so "8:3" fails.
  if (!Digits(text, pos, 1, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, 2, minute))
    return false;
  minutes = hour * 60 + minute;
  return hour <= 23 && minute <= 59;
}

} // namespace

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1..12, since it indexes the table directly.
  return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

bool ParseDate(const std::string& text, CivilDate& date) {
  std::size_t pos = 0;
  // Requiring pos at the end refuses trailing text such as "01.02.2026x".
  return ParseDateAt(text, pos, date) && pos == text.size();
}

bool ParseTime(const std::string& text, int& minutes) {
  std::size_t pos = 0;
  return ParseTimeAt(text, pos, minutes) && pos == text.size();
}

bool ParseMoment(const std::string& text, long long& moment) {
  std::size_t pos = 0;
  CivilDate date{};
  int minutes = 0;
  if (!ParseDateAt(text, pos, date) || !Expect(text, pos, ' ') ||
      !ParseTimeAt(text, pos, minutes) || pos != text.size())
    return false;
  // 02.01.1970 00:01 gives one day of 1440 minutes plus 1, which is 1441.
  moment = DaysFromCivil(date) * kMinutesPerDay + minutes;
  return true;
}

// The well-known days-from-civil count over 400-year eras.
long long DaysFromCivil(const CivilDate& date) {
  // January and February count to the year before, which puts the leap day last: 01.01.1970 gives
  // y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
  long long y = date.year - (date.month <= 2 ? 1 : 0);
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long mp = (date.month + 9) % 12;
  long long doy = (153 * mp + 2) / 5 + date.day - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(long long days) {
  days += 719468;
  // Subtracting 146096 first makes the division round down for negative days.
  long long era = (days >= 0 ? days : days - 146096) / 146097;
  long long doe = days - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // mp counts from March, so months 1 and 2 fall into the next year.
  int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int Weekday(long long days) {
  // 01.01.1970 was a Thursday (4).
  long long w = (days + 3) % 7;
  if (w < 0)
    w += 7;
  return static_cast<int>(w) + 1;
}

void SplitMoment(long long moment, long long& days, int& minutes) {
  days = moment / kMinutesPerDay;
  // Rounds down, not toward zero: moment -1 gives day -1 and minute 1439.
  if (moment < 0 && moment % kMinutesPerDay != 0)
    --days;
  minutes = static_cast<int>(moment - days * kMinutesPerDay);
}

std::string TimeText(int minutes) {
  char text[8];
  // Taking the hour modulo 100 keeps it two digits wide: 1500 minutes give "25:00".
  std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
  return text;
}
