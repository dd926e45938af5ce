// PlanTime.h - the stretch of time an entry covers, in whole minutes.
#pragma once

#include <string>

#include "plan/PlanCalendar.h"
#include "ztplan/ToolPlan.h"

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
