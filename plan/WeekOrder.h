// WeekOrder.h - the order of the week table: by weekday, and within a weekday by begin time.
#pragma once

#include <string>
#include <vector>

#include "plan/EntrySlots.h"
#include "plan/EntryTime.h"
#include "plan/PlanModel.h"

struct WeekSlotRules {
  using Entry = WeekEntry;
  static constexpr int kSlots = kWeekSlots;
  // As the reader and the writer tell them: a kept entry always has a begin time.
  static bool IsFree(const WeekEntry& entry) { return entry.begin[0] == '\0'; }
  static void MakeFree(WeekEntry& entry) {
    entry = WeekEntry{};
    entry.day = -1;
  }
  static long GroupKey(const WeekEntry& entry) { return entry.day; }
  static long TimeKey(const WeekEntry& entry) { return ::TimeKey(entry.begin); }
};

using WeekSlots = EntrySlots<WeekSlotRules>;

// 1 to 7 for the first of `names` (Monday to Sunday in the language in use) that equals
// `weekday` exactly; -1 when none does.
int WeekdayNumber(const std::string& weekday, const std::vector<std::string>& names);
