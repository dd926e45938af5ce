// PlanCalendar.h - dates and times of the plans, and calendar arithmetic (proleptic Gregorian)
// in whole days and minutes.
#pragma once

#include <string>

struct CivilDate {
  int year;
  int month; // 1..12
  int day;   // 1..31
};

// "DD.MM.YYYY" (day and month of one or two digits, a year of four): false for anything
// else, and for a date the calendar does not have (31.02.2026).
bool ParseDate(const std::string& text, CivilDate& date);
// "HH:MM" (hour of one or two digits, 0..23; minute 00..59) as minutes after midnight.
bool ParseTime(const std::string& text, int& minutes);
// "DD.MM.YYYY HH:MM" as minutes since 01.01.1970 00:00.
bool ParseMoment(const std::string& text, long long& moment);

// Days since 01.01.1970 (negative before), and back.
long long DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(long long days);
// 1 Monday .. 7 Sunday.
int Weekday(long long days);

// A moment (minutes since 1970) as its day (days since 1970, rounded down) and its minute of
// that day; and a minute of the day as "HH:MM".
void SplitMoment(long long moment, long long& days, int& minutes);
std::string TimeText(int minutes);

constexpr int kMinutesPerDay = 1440;
constexpr int kLastMinute = 23 * 60 + 59;

// Days of a month (1..12) of a year.
int DaysInMonth(int year, int month);
