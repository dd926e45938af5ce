// WeekPicture.h - a week plan as a picture: per day the entries as blocks of minutes, where
// they overlap, which time only the default action covers, and which ranges are suspect.
#pragma once

#include <string>
#include <vector>

#include "plan/PlanCalendar.h"
#include "plan/PlanModel.h"

struct WeekBlock {
  int day = 0;   // 1..7 Monday..Sunday
  int slot = 0;  // the entry's slot in the week table
  int begin = 0; // minutes from midnight
  int end = 0;   // exclusive; kMinutesPerDay for the day's end
  std::string beginText, endText, label;
  bool overlap = false; // shares time with another block of the day
  int lane = 0;         // column within the day, so that overlapping blocks stand side by side
};

// An entry that is not drawn as a block: its end is not after its begin, a time is not HH:MM,
// or its day is not 1..7. How the telephone system reads it is not ours to guess.
struct WeekSuspect {
  int day = 0;
  int slot = 0;
  std::string beginText, endText, label;
};

// Time of a day that no entry covers: the default action applies.
struct WeekGap {
  int day = 0;
  int begin = 0;
  int end = 0;
};

struct WeekPicture {
  std::vector<WeekBlock> blocks; // by day, then begin, then slot
  std::vector<WeekGap> gaps;     // by day, then begin
  std::vector<WeekSuspect> suspects;
  int lanes[8] = {1, 1, 1, 1, 1, 1, 1, 1}; // lanes per day (index 1..7)
  std::string defaultLabel;
};

// From the week table as the editor holds it (slot 0 the default line, used slots up to the
// first after slot 0 whose begin is empty).
WeekPicture BuildWeekPicture(const WeekEntry* entries, int slotCount);

// An entry's end as minutes from midnight, -1 when it is not HH:MM. The editor's hour lists
// stop at 23, so 23:59 stands for the day's end, and in a week plan so does 00:00.
int EndMinutes(const std::string& text, bool weekPlan);

// An action as a block's label: without the blanks around it.
std::string EntryLabel(const char* action);
