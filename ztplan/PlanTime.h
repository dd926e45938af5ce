// PlanTime.h - dates, times and the stretch of time an entry covers, in whole minutes.
#pragma once

#include <string>

#include "ztplan/ToolPlan.h"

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

// The stretch an entry covers: from its begin minute up to, not including, its end minute; an
// end of 23:59 (and in a week plan one of 00:00) is the midnight that ends the day, since the
// editor's hour lists have no 24. Week entries count from Monday 00:00 of any week, schedule
// entries from 01.01.1970.
struct EntrySpan {
  enum class State { Ok, BadDate, BadTime, Empty };
  State state = State::Ok;
  std::string bad; // the field that is not a date or time
  long long begin = 0;
  long long end = 0;
};
EntrySpan SpanOf(const ToolPlan& plan, int slot);

// Whether an entry covers a moment (minutes since 01.01.1970).
bool Covers(const ToolPlan& plan, const EntrySpan& span, long long moment);
