// ScheduleOrder.h - the calendar side of schedule entries: the date key that orders them,
// and the date texts of the entry dialog (day items "5.", month numbers, year texts).
#pragma once

#include <string>

#include "plan/EntrySlots.h"
#include "plan/PlanModel.h"

// The integer YYYYMMDD of a stored date DD.MM.YYYY: split at the points into day, month and
// the rest, run together as rest, month, day and read as a leading integer. "05.03.2005"
// gives 20050305; the default line's "00.00.  00" gives 0.
int ScheduleDateKey(const char* date);

// The day of a day item without its point: "5." gives "5", "15." gives "15".
std::string ScheduleDayText(const std::string& dayItem);

// The date of the dialog, DD.MM.YYYY cut after 10 characters: the day text padded with "0"
// to two characters, the month number (0 when none is chosen) and the year text.
// "5.", 3, "2005" give "05.03.2005".
std::string ScheduleDate(const std::string& dayItem, int month, const std::string& year);

// The parts of a stored date in the forms of the dialog's lists: the day item ("05" gives
// "5.", "15" gives "15."), the month number of the fourth and fifth characters (0 when they
// hold none) and the year, the characters from the seventh on, at most five.
std::string ScheduleDayItem(const char* date);
int ScheduleDateMonth(const char* date);
std::string ScheduleDateYear(const char* date);

// The schedule table's slot rules: a slot without a begin date is free; entries are ordered
// by begin date, then begin time (the end plays no part).
struct ScheduleSlotRules {
  using Entry = ScheduleEntry;
  static constexpr int kSlots = kScheduleSlots;
  static bool IsFree(const Entry& entry) { return entry.beginDate[0] == '\0'; }
  static void MakeFree(Entry& entry) { entry = Entry{}; }
  static long GroupKey(const Entry& entry) { return ScheduleDateKey(entry.beginDate); }
  static long TimeKey(const Entry& entry);
};
using ScheduleSlots = EntrySlots<ScheduleSlotRules>;
