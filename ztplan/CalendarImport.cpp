// CalendarImport.cpp - from events to entries. Times with a time zone are taken as the plans'
// own local times; UTC times are turned into this machine's local time.
#include "ztplan/CalendarImport.h"

#include <cstdio>
#include <ctime>

#include "platform/TextTools.h"
#include "ztplan/CodePage1252.h"

namespace {

constexpr int kLastPlanYear = 9999;

// Plan dates have four-digit years; an end at midnight is written on the day before.
bool WithinPlanYears(long long moment) {
  return moment >= DaysFromCivil({1, 1, 1}) * kMinutesPerDay &&
         moment <= DaysFromCivil({kLastPlanYear + 1, 1, 1}) * kMinutesPerDay;
}

// Minutes since 1970 of a calendar time, local.
long long LocalMoment(const CalendarTime& t) {
  long long moment = DaysFromCivil(t.date) * kMinutesPerDay + t.minutes;
  if (!t.utc)
    return moment;
  std::time_t seconds = static_cast<std::time_t>(moment * 60);
  const std::tm* local = std::localtime(&seconds);
  if (local == nullptr)
    return moment;
  CivilDate date{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
  return DaysFromCivil(date) * kMinutesPerDay + local->tm_hour * 60 + local->tm_min;
}

void SetDateTime(long long moment, char (&date)[kDateSize], char (&time)[kTimeSize]) {
  long long days = 0;
  int minutes = 0;
  SplitMoment(moment, days, minutes);
  CivilDate d = CivilFromDays(days);
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", d.day, d.month, d.year);
  CopyText(time, TimeText(minutes));
}

ScheduleEntry MakeEntry(long long begin, long long end, const std::string& action) {
  ScheduleEntry entry{};
  SetDateTime(begin, entry.beginDate, entry.beginTime);
  // An end at midnight is written as 23:59 of the day before, as the editor ends whole days.
  SetDateTime(end % kMinutesPerDay == 0 ? end - 1 : end, entry.endDate, entry.endTime);
  CopyText(entry.action, action);
  return entry;
}

} // namespace

std::string ActionProblem(const std::string& action) {
  if (action.find_first_not_of(' ') == std::string::npos)
    return "the action is empty";
  if (action.find_first_of(";\r\n") != std::string::npos)
    return "the action holds a \";\" or a line break, which a plan line cannot keep";
  if (action.size() >= static_cast<std::size_t>(kActionSize))
    return "the action is longer than 79 characters";
  return std::string();
}

bool EventsToEntries(const std::vector<CalendarEvent>& events, const ImportSettings& settings,
                     std::vector<ScheduleEntry>& entries, std::vector<std::string>& refusals) {
  entries.clear();
  refusals.clear();
  for (const CalendarEvent& event : events) {
    auto refuse = [&](const std::string& why) {
      refusals.push_back(EventName(event) + ": " + why);
    };
    if (!event.unsupported.empty()) {
      refuse(event.unsupported);
      continue;
    }
    std::string action = settings.action;
    if (!settings.useAction && !Utf8ToCodePage1252(event.summary, action)) {
      refuse("its summary holds characters the plans' code page (1252) lacks");
      continue;
    }
    if (std::string problem = ActionProblem(action); !problem.empty()) {
      refuse(settings.useAction ? problem : "as an action its summary will not do: " + problem);
      continue;
    }
    if (event.hasEnd && event.end.dateOnly != event.start.dateOnly) {
      refuse("its start and end are not both dates or both date-times");
      continue;
    }
    long long begin = LocalMoment(event.start);
    long long end = event.hasEnd           ? LocalMoment(event.end)
                    : event.hasDuration    ? begin + event.durationMinutes
                    : event.start.dateOnly ? begin + kMinutesPerDay
                                           : begin;
    if (end <= begin) {
      refuse(end == begin ? "it has no length" : "it ends before it begins");
      continue;
    }
    if (!WithinPlanYears(begin) || !WithinPlanYears(end)) {
      refuse("it lies outside the years 1 to 9999, which plan dates can hold");
      continue;
    }
    if (!event.yearly) {
      entries.push_back(MakeEntry(begin, end, action));
      continue;
    }
    // Yearly: the same day and time each year from the first; a 29 February only in leap
    // years; COUNT counts from the first occurrence, UNTIL bounds the begins.
    long long length = end - begin;
    long long until =
        event.hasUntil ? LocalMoment(event.until) + (event.until.dateOnly ? kMinutesPerDay - 1 : 0)
                       : 0;
    int last = settings.fromYear + settings.years - 1;
    for (int year = event.start.date.year; year <= last; ++year) {
      if (event.count > 0 && year - event.start.date.year >= event.count)
        break;
      if (year > kLastPlanYear)
        break;
      CivilDate date{year, event.start.date.month, event.start.date.day};
      if (CivilFromDays(DaysFromCivil(date)).day != date.day)
        continue;
      CalendarTime occurrence = event.start;
      occurrence.date = date;
      long long start = LocalMoment(occurrence);
      if (event.hasUntil && start > until)
        break;
      if (year >= settings.fromYear && WithinPlanYears(start) && WithinPlanYears(start + length))
        entries.push_back(MakeEntry(start, start + length, action));
    }
  }
  return refusals.empty();
}
