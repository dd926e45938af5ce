// PlanClosure.cpp - comparing two models of one plan.
#include "plan/PlanClosure.h"

#include <cstring>

namespace {

bool Same(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

bool SameEntry(const WeekEntry& a, const WeekEntry& b, bool defaultLine) {
  return a.day == b.day && Same(a.action, b.action) &&
         (defaultLine || (Same(a.begin, b.begin) && Same(a.end, b.end)));
}

bool SameEntry(const ScheduleEntry& a, const ScheduleEntry& b, bool defaultLine) {
  // Schedule entries have no day; all four date and time fields count except on the default line.
  return Same(a.action, b.action) &&
         (defaultLine || (Same(a.beginDate, b.beginDate) && Same(a.beginTime, b.beginTime) &&
                          Same(a.endDate, b.endDate) && Same(a.endTime, b.endTime)));
}

template <class Entry>
PlanDifference CompareEntries(const Entry* before, const Entry* after, int usedBefore,
                              int usedAfter) {
  int common = usedBefore < usedAfter ? usedBefore : usedAfter;
  // Slots 0 through the shorter used count are compared, slot 0 as the default line.
  for (int slot = 0; slot <= common; ++slot)
    if (!SameEntry(before[slot], after[slot], slot == 0))
      return {PlanDifference::Where::Entry, slot};
  // With 3 used slots before and 5 after and slots 0..3 alike, slot 4 is reported, the first slot
  // that only one side has.
  if (usedBefore != usedAfter)
    return {PlanDifference::Where::Entry, common + 1};
  return {};
}

} // namespace

int UsedEntries(const PlanModel& model, bool weekPlan) {
  int used = 0;
  if (weekPlan) {
    // A slot counts as used while its begin field is not empty; counting stops at the first empty
    // one, so entries past a gap are not counted.
    while (used + 1 < kWeekSlots && model.weekEntries[used + 1].begin[0] != '\0')
      ++used;
  } else {
    while (used + 1 < kScheduleSlots && model.scheduleEntries[used + 1].beginDate[0] != '\0')
      ++used;
  }
  return used;
}

PlanDifference ComparePlans(const PlanModel& before, const PlanModel& after, bool weekPlan) {
  using Where = PlanDifference::Where;
  // Excess in the read-back model is reported before any table, with index 0.
  if (after.excess.Any())
    return {Where::Excess, 0};
  if (!Same(before.actionTag, after.actionTag))
    return {Where::Tag, 0};
  for (int i = 0; i < kCommentSlots; ++i)
    if (!Same(before.commentLines[i], after.commentLines[i]))
      return {Where::Comment, i};
  int usedBefore = UsedEntries(before, weekPlan);
  int usedAfter = UsedEntries(after, weekPlan);
  if (weekPlan)
    return CompareEntries(before.weekEntries, after.weekEntries, usedBefore, usedAfter);
  return CompareEntries(before.scheduleEntries, after.scheduleEntries, usedBefore, usedAfter);
}
