// CalendarFuzzer.cpp - libFuzzer target over the iCalendar reader and the import of its
// events: reading never overruns, and every entry made from an event is one the plans can
// hold (dates and times that exist, an end after the begin).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ztplan/CalendarImport.h"
#include "ztplan/CalendarReader.h"
#include "ztplan/PlanTime.h"

namespace {

long long Moment(const char* date, const char* time) {
  CivilDate d{};
  int minutes = 0;
  if (!ParseDate(date, d) || !ParseTime(time, minutes))
    std::abort(); // an entry with a date or time that does not exist
  return DaysFromCivil(d) * kMinutesPerDay + (minutes == kLastMinute ? kMinutesPerDay : minutes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<CalendarEvent> events;
  std::string error;
  if (!ReadCalendar(text, events, error))
    return 0;
  ImportSettings settings;
  settings.fromYear = 2026;
  settings.years = 3;
  std::vector<ScheduleEntry> entries;
  std::vector<std::string> refusals;
  EventsToEntries(events, settings, entries, refusals);
  for (const ScheduleEntry& e : entries) {
    if (Moment(e.beginDate, e.beginTime) >= Moment(e.endDate, e.endTime))
      std::abort(); // an entry that ends before it begins
  }
  return 0;
}
