// YearPicture.h - a schedule plan as a picture: twelve months from a first month, each entry
// as a run of days, with overlaps in lanes, entries already over marked as past.
#pragma once

#include <string>
#include <vector>

#include "plan/PlanCalendar.h"
#include "plan/PlanModel.h"

struct YearBar {
  int slot = 0;
  long long first = 0, last = 0; // days since 1970 of the drawn days, inside the window
  bool startsBefore = false, endsAfter = false; // runs on beyond the window
  bool past = false;                            // over before today
  bool overlap = false;                         // shares a day with another entry
  int lane = 0;
  std::string beginText, endText, label; // "DD.MM.YYYY HH:MM"
};

struct YearSuspect {
  int slot = 0;
  std::string beginText, endText, label;
};

struct YearPicture {
  int firstYear = 0, firstMonth = 1;   // the window: twelve months from here
  long long firstDay = 0, lastDay = 0; // its days since 1970
  long long today = 0;
  std::vector<YearBar> bars;         // entries with a day in the window, by first day
  std::vector<YearSuspect> suspects; // an end before its begin, or no real date
  int lanes = 1;
  int outside = 0; // entries wholly before or after the window
  std::string defaultLabel;
};

// From the schedule table as the editor holds it; the window starts with firstMonth of
// firstYear, today decides what is past.
YearPicture BuildYearPicture(const ScheduleEntry* entries, int slotCount, int firstYear,
                             int firstMonth, long long today);
