// YearPicture.cpp - the schedule plan's picture, computed once for every renderer.
#include "overview/YearPicture.h"

#include <algorithm>

#include "overview/Lanes.h"
#include "overview/WeekPicture.h"

YearPicture BuildYearPicture(const ScheduleEntry* entries, int slotCount, int firstYear,
                             int firstMonth, long long today) {
  YearPicture picture;
  picture.firstYear = firstYear;
  picture.firstMonth = firstMonth;
  // The window runs from the first of firstMonth to the day before that month a year later: March
  // 2024 gives 1 March 2024 to 28 February 2025.
  picture.firstDay = DaysFromCivil({firstYear, firstMonth, 1});
  picture.lastDay = DaysFromCivil({firstYear + 1, firstMonth, 1}) - 1;
  picture.today = today;
  if (slotCount > 0)
    picture.defaultLabel = EntryLabel(entries[0].action);
  for (int slot = 1; slot < slotCount && entries[slot].beginDate[0] != '\0'; ++slot) {
    const ScheduleEntry& e = entries[slot];
    std::string beginText = std::string(e.beginDate) + " " + e.beginTime;
    std::string endText = std::string(e.endDate) + " " + e.endTime;
    CivilDate beginDate{}, endDate{};
    int beginMinute = 0;
    // With weekPlan false, 00:00 stays 0; only 23:59 means the day's end.
    int endMinute = EndMinutes(e.endTime, false);
    bool readable = ParseDate(e.beginDate, beginDate) && ParseDate(e.endDate, endDate) &&
                    ParseTime(e.beginTime, beginMinute) && endMinute >= 0;
    long long first = readable ? DaysFromCivil(beginDate) : 0;
    long long last = readable ? DaysFromCivil(endDate) : 0;
    // A one-day entry must end after it begins on that day; later days may end at any time.
    if (!readable || last < first || (last == first && endMinute <= beginMinute)) {
      picture.suspects.push_back({slot, beginText, endText, EntryLabel(e.action)});
      continue;
    }
    // Entries wholly before or after the window are only counted.
    if (last < picture.firstDay || first > picture.lastDay) {
      ++picture.outside;
      continue;
    }
    YearBar bar;
    bar.slot = slot;
    // The drawn days are clipped to the window; the flags keep the fact that the entry runs on
    // past either end.
    bar.startsBefore = first < picture.firstDay;
    bar.endsAfter = last > picture.lastDay;
    bar.first = std::max(first, picture.firstDay);
    bar.last = std::min(last, picture.lastDay);
    // Compares the unclipped last day, so an entry ending today is not past.
    bar.past = last < today;
    bar.beginText = beginText;
    bar.endText = endText;
    bar.label = EntryLabel(e.action);
    picture.bars.push_back(bar);
  }
  // AssignLanes needs the bars ordered by begin; stable keeps slot order among bars with the same
  // first day.
  std::stable_sort(picture.bars.begin(), picture.bars.end(),
                   [](const YearBar& a, const YearBar& b) { return a.first < b.first; });
  std::vector<YearBar*> all;
  for (YearBar& bar : picture.bars)
    all.push_back(&bar);
  picture.lanes = AssignLanes(
      all, [](const YearBar& b) { return b.first; }, [](const YearBar& b) { return b.last + 1; });
  return picture;
}
