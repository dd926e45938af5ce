// PlanTime.cpp - the spans of entries.
#include "ztplan/PlanTime.h"

EntrySpan SpanOf(const ToolPlan& plan, int slot) {
  EntrySpan span;
  int begin = 0, end = 0;
  const char* beginTime = plan.weekPlan ? plan.Week(slot).begin : plan.Schedule(slot).beginTime;
  const char* endTime = plan.weekPlan ? plan.Week(slot).end : plan.Schedule(slot).endTime;
  // ParseTime runs again only to tell which field failed. If the begin parses, the end is named as
  // bad.
  if (!ParseTime(beginTime, begin) || !ParseTime(endTime, end)) {
    span.state = EntrySpan::State::BadTime;
    span.bad = ParseTime(beginTime, begin) ? endTime : beginTime;
    return span;
  }
  // The hour lists end at 23 and the editor ends whole days at 23:59: that end stands for the
  // midnight after it, and so does a week entry's end of 00:00.
  if (end == kLastMinute)
    end = kMinutesPerDay;
  if (plan.weekPlan) {
    int day = plan.Week(slot).day;
    if (day < 1 || day > 7) {
      span.state = EntrySpan::State::BadDate;
      span.bad = std::to_string(day);
      return span;
    }
    // Day 1 starts at minute 0 and day 3 at 2880. Day 2 at 08:00 is 1440 + 480 = 1920.
    long long dayStart = static_cast<long long>(day - 1) * kMinutesPerDay;
    span.begin = dayStart + begin;
    // Only week entries read an end of 00:00 as the midnight that ends their own day: on day 1,
    // 22:00-00:00 spans 1320-1440. In a schedule entry, 00:00 stays the start of the end date.
    span.end = dayStart + (end == 0 ? kMinutesPerDay : end);
  } else {
    const ScheduleEntry& e = plan.Schedule(slot);
    CivilDate beginDate{}, endDate{};
    if (!ParseDate(e.beginDate, beginDate) || !ParseDate(e.endDate, endDate)) {
      span.state = EntrySpan::State::BadDate;
      span.bad = ParseDate(e.beginDate, beginDate) ? e.endDate : e.beginDate;
      return span;
    }
    span.begin = DaysFromCivil(beginDate) * kMinutesPerDay + begin;
    span.end = DaysFromCivil(endDate) * kMinutesPerDay + end;
  }
  // For example, a schedule entry from 10:00 to 09:00 on the same date ends before it begins, so
  // its state is Empty.
  if (span.end <= span.begin)
    span.state = EntrySpan::State::Empty;
  return span;
}

bool Covers(const ToolPlan& plan, const EntrySpan& span, long long moment) {
  if (span.state != EntrySpan::State::Ok)
    return false;
  // A week span counts from day 1 of a reference week. The moment is moved to the same minute of
  // its weekday in that week, so both can be compared directly.
  if (plan.weekPlan) {
    long long days = 0;
    int minutes = 0;
    SplitMoment(moment, days, minutes);
    moment = static_cast<long long>(Weekday(days) - 1) * kMinutesPerDay + minutes;
  }
  // The end is exclusive: a moment equal to span.end is not covered.
  return span.begin <= moment && moment < span.end;
}
